/*
 * Connects the game's voices to an SDL device. Open() builds the object in a fixed order, so that
 * the callback finds a mixer on its first run. From then on Update() pushes voices on the main
 * thread and Fill() pulls samples on the device's thread, meeting only inside the mixer.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include "platform/audio/audio_listener.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    // Created before the device because the callback needs its address.
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(0, 0));
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = output.get();
    SDL_AudioSpec got{};
    // Only the frequency may differ from the request, so the mixer is built with the rate
    // obtained; SDL converts format and channels itself.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        return nullptr;  // the output's destructor lets go of SDL's audio
    }
    output->device_ = device;
    output->rate_ = got.freq;
    output->mixer_ = std::make_unique<AudioMixer>(got.freq);
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(std::uint32_t device, int rate) : device_(device), rate_(rate) {
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends its callbacks while `mixer_` still exists, as members are destroyed
    // after this body.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    // The device starts paused and is let go only once the mixer is there.
    auto* output = static_cast<SdlAudioOutput*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    output->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::Update() {
    mixer_->SetVoices(voices_.Collect(), AudioListener::pause());
}

}  // namespace engine
