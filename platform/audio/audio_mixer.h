#pragma once
// AudioMixer: mixes what should sound into one stereo stream. Once a frame the game's side says
// what should sound now (SetVoices: each voice's samples, place in them, speed, loop and gains);
// the sound device's side pulls samples (Mix) and carries each voice on smoothly in between:
//   - a voice keeps its own play position unless the one given is more than kResyncSeconds away
//     from it (a restart or a seek), and it follows a new speed at once; one that has run out
//     stays silent while it is still given near its end;
//   - gains glide to their new values over one mix, so a volume change does not click;
//   - a voice no longer given fades out over kFadeSeconds, and one given anew starts where given;
//   - while paused nothing advances and the output is silent.
// Voices are told apart by `key` from call to call. Samples are shared, never copied. SetVoices
// and Mix may be called from any thread, each from one thread at a time.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

inline constexpr double kResyncSeconds = 0.15;
inline constexpr double kFadeSeconds = 0.01;

struct VoiceTarget {
    std::uint64_t key = 0;
    std::shared_ptr<const std::vector<float>> samples;  // interleaved, `channels` per frame
    int rate = 44100;
    int channels = 1;
    double position = 0.0;  // seconds into the samples
    float speed = 1.0f;     // played seconds per second
    bool loop = false;
    float left = 1.0f;
    float right = 1.0f;
};

class AudioMixer {
  public:
    explicit AudioMixer(int outputRate);

    void SetVoices(std::vector<VoiceTarget> voices, bool paused);
    // Writes `frames` stereo frames (left, right interleaved), replacing what `out` held.
    void Mix(float* out, int frames);
    // Voices sounding or fading at the last mix.
    int voiceCount() const;

  private:
    struct Voice {
        VoiceTarget target;
        double position = 0.0;
        float left = 0.0f;
        float right = 0.0f;
        bool fading = false;
        bool ended = false;
    };

    void Reconcile();
    void MixVoice(Voice& voice, float* out, int frames) const;

    const int outputRate_;
    mutable std::mutex mutex_;  // guards the pending targets and the count
    std::vector<VoiceTarget> pending_;
    bool pendingPaused_ = false;
    bool fresh_ = false;
    int voiceCount_ = 0;
    // Touched only inside Mix, on the device's thread.
    std::map<std::uint64_t, Voice> voices_;
    bool paused_ = false;
};

}  // namespace engine
