/*
 * Cleans up the length on construction, works out the sample count on demand and holds decoded
 * samples in a shared, read-only buffer.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <limits>

namespace engine {

// The comparison turns a NaN length into 0 as well as a negative one.
AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : Object(std::move(name)),
      length_(length > 0.0f ? length : 0.0f),
      frequency_(frequency),
      channels_(channels) {
}

int AudioClip::samples() const {
    constexpr double kMost = std::numeric_limits<int>::max();
    const double count = static_cast<double>(length_) * static_cast<double>(frequency_);
    // Capped before the cast, since converting a double beyond int's range is undefined. 1.5
    // seconds at 44100 Hz give 66150.
    return count > 0.0 ? static_cast<int>(std::min(count, kMost)) : 0;
}

void AudioClip::SetSampleData(std::vector<float> interleaved) {
    // Installs a new buffer; whoever still holds the previous pointer keeps the old samples
    // unchanged.
    sampleData_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
}

}  // namespace engine
