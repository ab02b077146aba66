#include "platform/audio/audio_clip.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : Object(std::move(name)),
      length_(length > 0.0f ? length : 0.0f),
      frequency_(frequency),
      channels_(channels) {
}

}  // namespace engine
