/*
 * Turns each tagged trigger the bus enters into a stop or a crash, then plays it out over time.
 * OnTriggerEnter picks a handler by tag; the handler does the immediate work and starts a
 * coroutine for the timed rest. Routines await BoardingShot, AlightingShot and CloseDoorsLater for
 * the stretches they share, so those waits add to their own. FreezeDoors switches the door
 * animators off, so a routine that goes on to close the doors calls OpenDoors or ResumeDoors
 * first. Parking, crashes and completed levels go through LevelOutcome::Claim, which lets one
 * ending win.
 */
#include "game/endpoint.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "game/levels.h"
#include "game/passengers.h"
#include "game/timer.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/reflection.h"
#include "vehicle/veh_car_controller.h"

namespace game {
namespace {

using engine::WaitForSeconds;

// Reads the level number at the moment of the call, so a routine that asks after its waits gets
// the level current then. With {4, 14} it is true at level 14 and false at level 5; an empty list
// gives false.
bool LevelIsOneOf(std::initializer_list<int> levels) {
    for (const int level : levels) {
        if (Levels::levelnum() == level) return true;
    }
    return false;
}

// Takes any iterable of object handles. The arrays passed in hold copies of the handles, but the
// switch acts on the objects they point to.
template <class List>
void SetActive(const List& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

// The result refers to the animator component on the door, not to the local handle, so it stays
// usable after the handle is gone.
engine::Animator& DoorAnimator(const Endpoint::Object& door) {
    auto animator = door->GetComponent<engine::Animator>();
    return *animator;
}

// The walk-in follower (0) or the walk-out follower (1) of a passenger.
engine::PathFollower& Follower(const engine::Ref<engine::Animator>& walker, std::size_t which) {
    // The order in which GetComponents lists the followers decides which is which. The vector
    // holds pointers, so the returned follower outlives it.
    const std::vector<engine::PathFollower*> followers = walker->GetComponents<engine::PathFollower>();
    // With a single follower, index 0 passes (1 <= 0 is false) and index 1 throws (1 <= 1), which
    // ends the calling handler or routine at that step.
    if (followers.size() <= which) {
        throw std::runtime_error("Endpoint: the passenger " + walker->gameObject().name() +
                                 " needs two path followers (walk in, walk out)");
    }
    return *followers[which];
}

// Drop zones are switched off rather than destroyed, because the standing-passenger component just
// enabled on them has to stay. With its box disabled the zone no longer triggers the stop.
void DisableZone(engine::Collider& zone) {
    auto box = zone.GetComponent<engine::BoxCollider>();
    box->SetEnabled(false);
}

}  // namespace

void Endpoint::Start() {
    for (const Object& door : Doors()) DoorAnimator(door).SetBool("Buss", false);
    // Both level-end routines set the listener volume to 0, so a freshly started level has to
    // raise it again.
    engine::AudioListener::SetVolume(1.0f);
}

// Shared steps

void Endpoint::OpenDoors() {
    for (const Object& door : Doors()) {
        engine::Animator& animator = DoorAnimator(door);
        animator.SetBool("Buss", true);
        animator.SetEnabled(true);
    }
}

// Stops the door animators without touching "Buss", so the doors keep their pose and their open or
// closed state for later.
void Endpoint::FreezeDoors() {
    for (const Object& door : Doors()) DoorAnimator(door).SetEnabled(false);
}

// Undoes FreezeDoors only: the animators go on with whatever "Buss" value they hold, whereas
// OpenDoors also sets it to true.
void Endpoint::ResumeDoors() {
    for (const Object& door : Doors()) DoorAnimator(door).SetEnabled(true);
}

// Changes the flag but does not enable the animators, so after FreezeDoors it needs ResumeDoors or
// OpenDoors to have run first.
void Endpoint::CloseDoors() {
    for (const Object& door : Doors()) DoorAnimator(door).SetBool("Buss", false);
}

// Sets up the passenger's first follower; `passenger` counts from 1. The "walk" flag is separate,
// so callers pair this with SetWalk.
void Endpoint::WalkIn(int passenger, int startPoint) {
    engine::PathFollower& follower = Follower(Walker(passenger), 0);
    follower.reverse = true;
    follower.moveToPath = true;
    follower.onStart = true;
    follower.SetEnabled(true);
    follower.startPoint = startPoint;
}

// Clears the three flags WalkIn set and disables the follower. The start point keeps its last
// value, which the next WalkIn overwrites.
void Endpoint::StopWalkIn(int passenger) {
    engine::PathFollower& follower = Follower(Walker(passenger), 0);
    follower.reverse = false;
    follower.moveToPath = false;
    follower.onStart = false;
    follower.SetEnabled(false);
}

// Switches the animation flag and the second follower together, so the same call with false ends
// the walk it began.
void Endpoint::WalkOut(const std::vector<int>& passengers, bool walking) {
    for (const int passenger : passengers) {
        Walker(passenger)->SetBool("walk", walking);
        Follower(Walker(passenger), 1).SetEnabled(walking);
    }
}

void Endpoint::SetWalk(std::initializer_list<int> passengers, bool walking) {
    for (const int passenger : passengers) Walker(passenger)->SetBool("walk", walking);
}

// Clears only the "walk" flags. Followers keep running, so the pick-up routines that need them
// stopped also call StopWalkIn.
void Endpoint::AllStop() {
    SetWalk({1, 2, 3, 4}, false);
}

// A kinematic body is not moved by forces, which keeps the bus in place. Routines that let the bus
// drive on call this with false; those that complete the level leave it held.
void Endpoint::Hold(bool held) {
    rb->SetIsKinematic(held);
}

// Maps passengers 1 to 4 to indexes 0 to 3. The array stores addresses, so the result refers to
// the member itself and not to a local copy. Passenger 0 wraps to a huge index and 5 gives index
// 4; at() throws std::out_of_range for both.
const engine::Ref<engine::Animator>& Endpoint::Walker(int passenger) const {
    const std::array<const Ref<engine::Animator>*, 4> walkers{&anim1, &anim2, &anim3, &anim4};
    return *walkers.at(static_cast<std::size_t>(passenger - 1));
}

// Same numbering and range check as Walker, for the seated figures: passenger 3 gives index 2,
// sitp3.
const Endpoint::Object& Endpoint::Seated(int passenger) const {
    const std::array<const Object*, 4> seated{&sitp1, &sitp2, &sitp3, &sitp4};
    return *seated.at(static_cast<std::size_t>(passenger - 1));
}

vehicle::VehCarController& Endpoint::Car() const {
    auto controller = GetComponent<vehicle::VehCarController>();
    return *controller;
}

// The dispatch

void Endpoint::OnTriggerEnter(engine::Collider& other) {
    // Runs before the dispatch, so that CarCrash can show the button again for a new crash. A zone
    // with none of the tags below has no other effect.
    reviveBtn->SetActive(false);
    const engine::GameObject& zone = other.gameObject();
    if (zone.CompareTag("pick")) {
        PickStop(other);
    } else if (zone.CompareTag("drop")) {
        DropStop(other);
    } else if (zone.CompareTag("park")) {
        ParkStop(other);
    } else if (zone.CompareTag("pickp")) {
        PickPairStop(other);
    } else if (zone.CompareTag("dropp")) {
        DropPairStop(other);
    } else if (zone.CompareTag("dropall")) {
        DropAllStop(other);
    } else if (zone.CompareTag("pickall")) {
        PickAllStop(other);
    } else if (zone.CompareTag("car")) {
        CarCrash(other);
    } else if (zone.CompareTag("water")) {
        WaterCrash();
    }
}

void Endpoint::PickStop(engine::Collider& zone) {
    // Pick-up zones are destroyed on entry, so each serves one stop; nothing below uses the zone
    // again.
    Destroy(zone.gameObject());
    Hold(true);
    SetActive(Boarding(), true);
    OpenDoors();
    SetActive(CutCameras(), true);
    SetActive(std::array{Anim1, Anim2}, true);
    SetWalk({1, 2}, true);
    // The second argument is the follower's start point, chosen for each passenger: 9, 7, 7 and 6
    // for passengers 1 to 4, the same in the pair and all-four stops.
    WalkIn(1, 9);
    WalkIn(2, 7);
    (LevelIsOneOf({4, 14}) ? picklittle : pick)->Play();
    StartCoroutine(PickRoutine());
}

void Endpoint::DropStop(engine::Collider& zone) {
    // The component sits on the zone object, which is why this handler ends with DisableZone
    // instead of destroying the zone.
    zone.GetComponent<Standingpasenger>()->SetEnabled(true);
    OpenDoors();
    Hold(true);
    endcam->SetActive(true);
    SetActive(std::array{Anim1, Anim2}, true);
    SetActive(Boarding(), false);
    DisableZone(zone);
    StartCoroutine(DropRoutine());
}

// A level that already ends (a crash being failed) keeps its end point for after a revive.
void Endpoint::ParkStop(engine::Collider& zone) {
    if (!LevelOutcome::Claim(gameObject().scene(), LevelEnd::complete)) return;
    Destroy(zone.gameObject());
    Hold(true);
    parkmetro->Play();
    StartCoroutine(ParkRoutine());
}

void Endpoint::PickPairStop(engine::Collider& zone) {
    Destroy(zone.gameObject());
    OpenDoors();
    Hold(true);
    SetActive(CutCameras(), true);
    SetActive(std::array{Anim3, Anim4}, true);
    SetWalk({3, 4}, true);
    WalkIn(3, 7);
    WalkIn(4, 6);
    SetActive(Boarding(), true);
    pick->Play();
    StartCoroutine(PickPairRoutine());
}

void Endpoint::DropPairStop(engine::Collider& zone) {
    zone.GetComponent<Standingpasenger>()->SetEnabled(true);
    OpenDoors();
    Hold(true);
    SetActive(std::array{Anim3, Anim4}, true);
    endcam->SetActive(true);
    SetActive(Boarding(), false);
    DisableZone(zone);
    StartCoroutine(DropPairRoutine());
}

void Endpoint::DropAllStop(engine::Collider& zone) {
    // The all-four zone carries a different component type from the "drop" and "dropp" zones, so
    // the handlers are not interchangeable.
    zone.GetComponent<Standingpassengerall>()->SetEnabled(true);
    OpenDoors();
    Hold(true);
    SetActive(std::array{Anim1, Anim2, Anim3, Anim4}, true);
    endcam->SetActive(true);
    SetActive(Boarding(), false);
    DisableZone(zone);
    StartCoroutine(DropAllRoutine());
}

void Endpoint::PickAllStop(engine::Collider& zone) {
    Destroy(zone.gameObject());
    OpenDoors();
    Hold(true);
    SetActive(CutCameras(), true);
    SetActive(std::array{Anim1, Anim2, Anim3, Anim4}, true);
    SetWalk({1, 2, 3, 4}, true);
    WalkIn(1, 9);
    WalkIn(2, 7);
    WalkIn(3, 7);
    WalkIn(4, 6);
    SetActive(Boarding(), true);
    pick->Play();
    StartCoroutine(PickAllRoutine());
}

// After the level has ended another way the car is still hit (hidden), but nothing fails.
void Endpoint::CarCrash(engine::Collider& zone) {
    zone.transform().parent()->gameObject().SetActive(false);
    const std::optional<LevelOutcome::Ending> crash =
        LevelOutcome::Claim(gameObject().scene(), LevelEnd::fail);
    // No claim means the level is already ending: no sound, no button, and `revivable_` keeps the
    // value it had.
    if (!crash) return;
    *revivable_ = crash;
    // Stays paused until onReviveRewarded sets the state back to start.
    Timer::gameState() = GameState::pause;
    fail->Play();
    reviveBtn->SetActive(true);
    // The routine gets its own copy of the ending and compares it after each wait, so a revive in
    // between stops it.
    StartCoroutine(CrashFailRoutine(*crash));
}

// Unlike CarCrash this neither records the crash in `revivable_` nor shows the button, so a water
// crash offers no revive.
void Endpoint::WaterCrash() {
    const std::optional<LevelOutcome::Ending> crash =
        LevelOutcome::Claim(gameObject().scene(), LevelEnd::fail);
    if (!crash) return;
    fail->Play();
    StartCoroutine(CrashFailRoutine(*crash));
}

// The stop routines

engine::Routine Endpoint::PickRoutine() {
    co_await WaitForSeconds{4.0f};
    FreezeDoors();
    SetActive(CutCameras(), false);
    backcam->SetActive(true);
    co_await WaitForSeconds{5.0f};
    backcam->SetActive(false);
    endcam->SetActive(false);
    co_await WaitForSeconds{2.0f};
    frontcam->SetActive(false);
    // Reached 11 s after arrival (4 + 5 + 2). At the other levels the bus is still held when the
    // level completes.
    if (!LevelIsOneOf({1, 7, 9, 11, 17, 19})) {
        StartLevelComplete();
        co_return;
    }
    Hold(false);
    co_await WaitForSeconds{3.0f};
    // The animators have been off since the 4 s mark. This turns them on again so that the closing
    // flag set 5 s later, at 19 s, takes effect.
    OpenDoors();
    co_await CloseDoorsLater(true);
}

engine::Routine Endpoint::DropRoutine() {
    co_await WaitForSeconds{3.0f};
    WalkOut({1, 2}, true);
    FreezeDoors();
    // The seated figures vanish in the same step in which the walk-out starts.
    SetActive(std::array{sitp1, sitp2}, false);
    dropp->Play();
    co_await WaitForSeconds{2.0f};
    SetActive(CutCameras(), true);
    endcam->SetActive(false);
    frontcam->SetActive(false);
    co_await WaitForSeconds{4.0f};
    SetActive(CutCameras(), false);
    endcam->SetActive(true);
    co_await WaitForSeconds{1.0f};
    WalkOut({1, 2}, false);
    // Reached 10 s after arrival (3 + 2 + 4 + 1), with the door animators still frozen; the branch
    // that drives on revives them with OpenDoors.
    if (!LevelIsOneOf({10, 20})) {
        StartLevelComplete();
        co_return;
    }
    Hold(false);
    OpenDoors();
    metrostation->Play();
    co_await WaitForSeconds{1.0f};
    endcam->SetActive(false);
    co_await CloseDoorsLater(false);
}

engine::Routine Endpoint::PickPairRoutine() {
    co_await BoardingShot();
    // The bus is released at 9 s, while the passengers' walk-in runs on until 16 s (2 + 5 more).
    Hold(false);
    backcam->SetActive(false);
    endcam->SetActive(true);
    co_await WaitForSeconds{2.0f};
    frontcam->SetActive(false);
    co_await WaitForSeconds{5.0f};
    ResumeDoors();
    SetWalk({3, 4}, false);
    StopWalkIn(3);
    StopWalkIn(4);
    // These levels finish at 17 s without CloseDoorsLater, so this routine leaves "Buss" set.
    if (LevelIsOneOf({4, 7, 9, 14, 17, 19})) {
        co_await WaitForSeconds{1.0f};
        endcam->SetActive(false);
        co_return;
    }
    co_await WaitForSeconds{2.0f};
    drop->Play();
    endcam->SetActive(false);
    // Passes false because the drop sound has just been played above.
    co_await CloseDoorsLater(false);
}

engine::Routine Endpoint::DropPairRoutine() {
    co_await AlightingShot(3, 4);
    if (LevelIsOneOf({5, 13})) {
        StartLevelComplete();
        co_return;
    }
    // Here the bus is released at 11 s, directly after the shot, and the routine ends without
    // closing the doors. The remaining levels wait one second more and close them at 17 s.
    if (LevelIsOneOf({6, 16})) {
        Hold(false);
        metrostation->Play();
        co_await WaitForSeconds{1.0f};
        endcam->SetActive(false);
        co_return;
    }
    co_await WaitForSeconds{1.0f};
    Hold(false);
    endcam->SetActive(false);
    co_await CloseDoorsLater(false);
}

engine::Routine Endpoint::PickAllRoutine() {
    co_await BoardingShot();
    backcam->SetActive(false);
    endcam->SetActive(true);
    co_await WaitForSeconds{7.0f};
    // At 16 s (9 + 7) the bus is freed in the same step in which the doors resume and the walking
    // ends, later than the 9 s of the pair stop.
    Hold(false);
    ResumeDoors();
    AllStop();
    for (const int passenger : {1, 2, 3, 4}) StopWalkIn(passenger);
    co_await WaitForSeconds{1.0f};
    frontcam->SetActive(false);
    endcam->SetActive(false);
    co_await CloseDoorsLater(true);
}

engine::Routine Endpoint::DropAllRoutine() {
    // Takes 11 s in all, so the doors of a bus that drives on close at 17 s (11 + 1 + 5).
    co_await AlightingShot(1, 4);
    if (LevelIsOneOf({7, 17})) {
        StartLevelComplete();
        co_return;
    }
    Hold(false);
    engine::Debug::Log("kmkm");
    metrostation->Play();
    co_await WaitForSeconds{1.0f};
    endcam->SetActive(false);
    co_await CloseDoorsLater(false);
}

// The shared stretches of the stop routines

// After a pick-up of a pair or of all four: 4 s, then the back camera over the frozen doors for 5 s.
engine::Routine Endpoint::BoardingShot() {
    co_await WaitForSeconds{4.0f};
    SetActive(CutCameras(), false);
    backcam->SetActive(true);
    FreezeDoors();
    co_await WaitForSeconds{5.0f};
}

// After a drop-off of a pair (3-4) or of all four (1-4): 4 s, the passengers walk out under the
// cut-scene cameras for 6 s, the end camera for 1 s, and their walk stops.
engine::Routine Endpoint::AlightingShot(int first, int last) {
    // Built from the inclusive range: (3, 4) gives {3, 4} and (1, 4) gives all four. It is a local
    // of the coroutine, so it survives the waits until the final WalkOut.
    std::vector<int> passengers;
    for (int passenger = first; passenger <= last; ++passenger) passengers.push_back(passenger);
    co_await WaitForSeconds{4.0f};
    FreezeDoors();
    WalkOut(passengers, true);
    for (const int passenger : passengers) Seated(passenger)->SetActive(false);
    dropp->Play();
    co_await WaitForSeconds{1.0f};
    SetActive(CutCameras(), true);
    endcam->SetActive(false);
    co_await WaitForSeconds{5.0f};
    // The doors were frozen from 4 s to 10 s. Resuming them here lets callers go straight on to
    // CloseDoorsLater.
    ResumeDoors();
    SetActive(CutCameras(), false);
    endcam->SetActive(true);
    co_await WaitForSeconds{1.0f};
    WalkOut(passengers, false);
}

// The end of a stop the bus drives on from: 5 s later the doors close (after the drop sound when
// `dropSound`) and the passengers stand still.
engine::Routine Endpoint::CloseDoorsLater(bool dropSound) {
    co_await WaitForSeconds{5.0f};
    if (dropSound) drop->Play();
    CloseDoors();
    AllStop();
}

// The win was claimed on arrival.
engine::Routine Endpoint::ParkRoutine() {
    co_await WaitForSeconds{2.0f};
    // Started directly, because StartLevelComplete would try to claim the ending a second time, be
    // refused and never run the routine.
    StartCoroutine(LevelCompleteRoutine());
}

namespace {
using E = Endpoint;
// Runs during static initialization. The compiler checks the member pointers but not the strings,
// so a renamed member needs its string looked at by hand.
const auto registration = engine::RegisterComponent<Endpoint>("Endpoint")
                              .Field("levelcomplete", &E::levelcomplete)
                              .Field("levelfail", &E::levelfail)
                              .Field("reviveBtn", &E::reviveBtn)
                              .Field("rb", &E::rb)
                              .Field("Anim1", &E::Anim1)
                              .Field("Anim2", &E::Anim2)
                              .Field("Anim3", &E::Anim3)
                              .Field("Anim4", &E::Anim4)
                              .Field("anim1", &E::anim1)
                              .Field("anim2", &E::anim2)
                              .Field("anim3", &E::anim3)
                              .Field("anim4", &E::anim4)
                              .Field("busanim1", &E::busanim1)
                              .Field("busanim2", &E::busanim2)
                              .Field("busanim3", &E::busanim3)
                              .Field("animenable1", &E::animenable1)
                              .Field("animenable2", &E::animenable2)
                              .Field("animenable3", &E::animenable3)
                              .Field("animenable4", &E::animenable4)
                              .Field("sitp1", &E::sitp1)
                              .Field("sitp2", &E::sitp2)
                              .Field("sitp3", &E::sitp3)
                              .Field("sitp4", &E::sitp4)
                              .Field("camrotation1", &E::camrotation1)
                              .Field("camrotation2", &E::camrotation2)
                              .Field("camrotation3", &E::camrotation3)
                              .Field("backcam", &E::backcam)
                              .Field("endcam", &E::endcam)
                              .Field("frontcam", &E::frontcam)
                              .Field("loading", &E::loading)
                              .Field("drop", &E::drop)
                              .Field("pick", &E::pick)
                              .Field("metrostation", &E::metrostation)
                              .Field("fail", &E::fail)
                              .Field("dropp", &E::dropp)
                              .Field("parkmetro", &E::parkmetro)
                              .Field("complete", &E::complete)
                              .Field("picklittle", &E::picklittle)
                              .Method("Revive", &E::Revive)
                              .Method("onReviveRewarded", &E::onReviveRewarded);
}  // namespace

}  // namespace game
