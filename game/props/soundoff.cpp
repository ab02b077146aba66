/*
 * Mutes from Update rather than Start, so a volume set elsewhere lasts only until the next Update.
 */
#include "game/props/soundoff.h"

#include "platform/audio/audio_listener.h"
#include "platform/scene/reflection.h"

namespace game {

void soundoff::Update() {
    engine::AudioListener::SetVolume(0.0f);
}

namespace {
const auto registration = engine::RegisterComponent<soundoff>("soundoff");
}  // namespace

}  // namespace game
