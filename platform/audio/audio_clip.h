#pragma once
// AudioClip: a sound asset: its name and length in seconds (and the sample format, for the window
// back-end). Headless there are no samples; the length is what playback timing reads. Clips are
// assets (Resources owns loaded ones, audio_assets.cpp reads them); sources hold a Ref.

#include <string>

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

  private:
    float length_;
    int frequency_;
    int channels_;
};

}  // namespace engine
