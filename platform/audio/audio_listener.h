#pragma once
// AudioListener: the ears of the scene (a component on the camera) and the master controls every
// Part reaches for: `volume` (0..1, scales everything heard; 0 silences but stops nothing) and
// `pause` (holds every source where it is until unpaused). Both are process-wide, reset to 1 and
// false by an engine reset, and changes go to the audio journal.
//
// Audio time: playback advances with game time (frozen at time scale 0), less any time the
// listener was paused. Sources read it through AudioListener::AudioTime().

#include "platform/core/behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
  public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);

    // Game seconds during which the listener was not paused.
    static float AudioTime();
};

}  // namespace engine
