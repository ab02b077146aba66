/*
 * Builds a sound source on a child object of its own, so each sound can have its own settings and
 * be removed without touching the owner.
 */
#include "vehicle/veh_create_audio_source.h"

#include "platform/core/transform.h"

namespace vehicle {

engine::AudioSource& VehCreateAudioSource::NewAudioSource(engine::GameObject& owner, std::string name,
                                                          float minDistance, float volume,
                                                          engine::Ref<engine::AudioClip> clip, bool loop,
                                                          bool playNow, bool destroyAfterFinished) {
    engine::GameObject& holder = engine::GameObject::Create(std::move(name));
    holder.transform().SetPositionAndRotation(owner.transform().position(), owner.transform().rotation());
    holder.transform().SetParent(&owner.transform());
    auto& source = holder.AddComponent<engine::AudioSource>();
    // Leaves playNow as the one thing here that starts the sound.
    source.SetPlayOnAwake(false);
    source.SetMinDistance(minDistance);
    source.SetVolume(volume);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.SetSpatialBlend(1.0f);
    if (playNow) source.Play();
    // The delay counts from this call, so it suits a clip started now; a looping source would be
    // cut off after one pass.
    if (destroyAfterFinished) engine::Object::Destroy(holder, clip ? clip->length() : 0.0f);
    return source;
}

}  // namespace vehicle
