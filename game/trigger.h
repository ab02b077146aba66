#pragma once
// trigger: the crash triggers and hints on the player's bus, beside Endpoint. By what the bus meets:
//   an obstacle tagged "hit"  (first contact of a collision) one of `hitsLeft` allowed contacts is
//                             used: the device vibrates and `hittext` shows what is left; at
//                             exactly 0 the level fails ("OHH NO...Be carefull next time...")
//   a zone tagged "hit1"      fails the level at once ("OHH NO...Be careful next time...")
//   a zone tagged "text"      shows the hint text `cubetext` for 4 s
//   a zone tagged "park"      shows `park` instead of `park1` until the bus leaves any zone
// A fail shows the crash message, hides the driving controls and, 5 s later (game time), shows the
// fail panel and the banner, reports the failure and freezes the game; there is no revive. The
// steering stays on and the countdown runs on until the time scale is 0.
//
// A level ends once (LevelOutcome): a fail here claims it, and a fail trigger met while the level
// already ends (a running fail, or the win) does nothing, so a failure is reported once and a won
// level cannot fail; the hit counter still counts.

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/ui/text.h"

namespace game {

class trigger : public engine::MonoBehaviour {
  public:
    template <class T>
    using Ref = engine::Ref<T>;

    Ref<engine::GameObject> levelcomplete, levelfail;
    Ref<engine::GameObject> cantrol;  // the on-screen driving controls
    Ref<engine::GameObject> crash;
    Ref<engine::AudioSource> crashh;
    Ref<engine::GameObject> message;
    Ref<engine::Text> fwtext;
    Ref<engine::GameObject> park, park1;
    Ref<engine::Text> hittext;
    Ref<engine::Text> cubetext;
    int hitsLeft = 2;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

  private:
    // The crash message, the controls hidden and the fail 5 s later.
    void Fail(const char* text);
    engine::Routine hideCubeTextRoutine();
    engine::Routine hitFailRoutine();
};

}  // namespace game
