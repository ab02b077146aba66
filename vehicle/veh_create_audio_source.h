#pragma once
// VehCreateAudioSource: the one way the vehicle makes its sounds. NewAudioSource puts a child
// object called `name` under `owner` (at the owner's position and rotation) with a fully spatial
// source of the given settings; a one-shot source removes its object once its clip has played
// (at the end of the frame when there is no clip).

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace vehicle {

class VehCreateAudioSource {
  public:
    VehCreateAudioSource() = delete;

    static engine::AudioSource& NewAudioSource(engine::GameObject& owner, std::string name, float minDistance,
                                               float volume, engine::Ref<engine::AudioClip> clip, bool loop,
                                               bool playNow, bool destroyAfterFinished);
};

}  // namespace vehicle
