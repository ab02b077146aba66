#pragma once
// SdlAudioOutput: the window's sound: SDL2's default output device, fed by the mixer
// (audio_mixer.h) from the device's own thread, with what the scene sounds like handed over once a
// frame (Update, after the frame ran). The listener's pause holds every voice where it is. Open
// fails (nothing, with the reason) where there is no sound device; the game then plays silent.
// Main thread only, but for the device's callback.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_voices.h"

namespace engine {

class SdlAudioOutput {
  public:
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Update();
    int rate() const { return rate_; }
    const AudioMixer& mixer() const { return *mixer_; }

  private:
    SdlAudioOutput(std::uint32_t device, int rate);
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_;
    int rate_;
    std::unique_ptr<AudioMixer> mixer_;
    AudioVoices voices_;
};

}  // namespace engine
