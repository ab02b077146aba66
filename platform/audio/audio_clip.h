#pragma once
// AudioClip: a sound asset: its name, length in seconds and sample format, and what a window
// back-end plays: the decoded samples of a WAV file, or, for a clip that has none (a JSON
// descriptor, one made by code), a tone generated from its description. Headless only the length
// matters (playback timing). Clips are assets (Resources owns loaded ones, audio_assets.cpp reads
// them); sources hold a Ref.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/tone.h"
#include "platform/core/object.h"

namespace engine {

class AudioClip final : public Object {
  public:
    explicit AudioClip(std::string name = {}, float length = 0.0f, int frequency = 44100, int channels = 2);

    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Samples per channel; a clip made by code with more than an int holds reads the most.
    int samples() const;

    // Interleaved samples in -1..1 at frequency() and channels(); null when the clip has none.
    const std::shared_ptr<const std::vector<float>>& sampleData() const { return sampleData_; }
    void SetSampleData(std::vector<float> interleaved);
    // What sounds in place of samples.
    const Tone& tone() const { return tone_; }
    void SetTone(Tone tone) { tone_ = tone; }

  private:
    float length_;
    int frequency_;
    int channels_;
    std::shared_ptr<const std::vector<float>> sampleData_;
    Tone tone_;
};

}  // namespace engine
