#pragma once
// Endpoint: the mission flow on the player's bus (beside its rigid body and car controller). It
// reacts to the trigger zones the bus enters, by the zone's tag:
//   "pick", "pickp", "pickall"   pick-up stops (passengers 1-2, 3-4, all four): the bus is held,
//                                the doors open, the passengers walk in, cut-scene cameras show
//   "drop", "dropp", "dropall"   drop-off stops: the passengers walk out
//   "park"                       the end point
//   "car", "water"               crashes (a car hit offers a revive)
// Each stop runs its own timed routine (game time), which by the current level either releases
// the bus to drive on or ends the level with LevelCompleteRoutine:
//   stop      drives on at levels               completes the level at
//   pick      1, 7, 9, 11, 17, 19               every other level
//   drop      10, 20                            every other level
//   pickp     every level                       none
//   dropp     every level but 5 and 13          5, 13
//   pickall   every level                       none
//   dropall   every level but 7 and 17          7, 17
//   park      none                              every level (2 s after parking)
// Routines are not tracked: several may run at once, each to its end (or the scene's).
//
// A level ends once (LevelOutcome): parking or the level-complete routine claims the win, a crash
// claims the fail, and whatever ends the level second does nothing: a crash after the win has
// begun only hides the car it hit, a park zone reached while the level fails stays for later.
// The revive reward opens the level again after the crash it was offered for: it hides the revive
// button (one crash, one revive) and, when it comes before the crash routine has shown the fail
// panel, that routine stops where it is. The reward callback is bound to this component, so one
// that arrives after the scene has gone does nothing.
//
// Each passenger's animator sits on an object with two path followers: the first walks it in at
// a pick-up, the second walks it out at a drop-off. A "drop" or "dropp" zone carries a disabled
// Standingpasenger and a box collider, a "dropall" zone a disabled Standingpassengerall and a box
// collider (switched off once entered); a "car" zone's parent is the car. A missing scene
// reference stops the handler or routine at that step with an error in the log.

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/level_outcome.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/copy_rules.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/paths/path_follower.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vehicle {
class VehCarController;
}

namespace game {

class Endpoint : public engine::MonoBehaviour {
  public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::GameObject>;

    // Level end (panels, revive button, loading cover)
    Object levelcomplete, levelfail, reviveBtn;
    Ref<engine::Rigidbody> rb;  // the bus's body, kinematic while it is held at a stop
    // Passengers: the four figures and their animators ("walk")
    Object Anim1, Anim2, Anim3, Anim4;
    Ref<engine::Animator> anim1, anim2, anim3, anim4;
    // The three doors, each with an animator ("Buss": open)
    Object busanim1, busanim2, busanim3;
    Object animenable1, animenable2, animenable3, animenable4;
    Object sitp1, sitp2, sitp3, sitp4;  // the seated figures
    // Cut-scene cameras
    Object camrotation1, camrotation2, camrotation3;
    Object backcam, endcam, frontcam;
    Object loading;
    Ref<engine::AudioSource> drop, pick, metrostation, fail, dropp, parkmetro, complete, picklittle;

    // The revive button: a rewarded ad "Revive" with onReviveRewarded as its reward.
    void Revive();
    void onReviveRewarded();

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Start() override;

  private:
    // Shared steps of the stops
    void OpenDoors();
    void FreezeDoors();
    void ResumeDoors();
    void CloseDoors();
    void WalkIn(int passenger, int startPoint);
    void StopWalkIn(int passenger);
    // Walk out (walking) or stop the walk-out of the passengers
    void WalkOut(const std::vector<int>& passengers, bool walking);
    void AllStop();
    void SetWalk(std::initializer_list<int> passengers, bool walking);
    void Hold(bool held);
    std::array<Object, 3> Doors() const { return {busanim1, busanim2, busanim3}; }
    std::array<Object, 3> CutCameras() const { return {camrotation1, camrotation2, camrotation3}; }
    std::array<Object, 4> Boarding() const { return {animenable1, animenable2, animenable3, animenable4}; }
    const Ref<engine::Animator>& Walker(int passenger) const;
    const Object& Seated(int passenger) const;
    vehicle::VehCarController& Car() const;

    // The stops, by tag: the arrival's steps, then the stop's routine
    void PickStop(engine::Collider& zone);
    void DropStop(engine::Collider& zone);
    void ParkStop(engine::Collider& zone);
    void PickPairStop(engine::Collider& zone);
    void DropPairStop(engine::Collider& zone);
    void DropAllStop(engine::Collider& zone);
    void PickAllStop(engine::Collider& zone);
    void CarCrash(engine::Collider& zone);
    void WaterCrash();

    engine::Routine PickRoutine();
    engine::Routine DropRoutine();
    engine::Routine PickPairRoutine();
    engine::Routine DropPairRoutine();
    engine::Routine PickAllRoutine();
    engine::Routine DropAllRoutine();
    engine::Routine ParkRoutine();
    // Their shared stretches
    engine::Routine BoardingShot();
    engine::Routine AlightingShot(int first, int last);
    engine::Routine CloseDoorsLater(bool dropSound);

    // Level end (endpoint_level_end.cpp)
    void StartLevelComplete();  // claims the win, then runs LevelCompleteRoutine
    engine::Routine LevelCompleteRoutine();
    engine::Routine CrashFailRoutine(LevelOutcome::Ending crash);

    // The car crash the revive button is offered for.
    engine::Fresh<std::optional<LevelOutcome::Ending>> revivable_;
};

}  // namespace game
