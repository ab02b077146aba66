/*
 * Stages figures and cameras by switching scene objects on and off, mostly from coroutines started
 * in Start, in a trigger callback or by a waypoint event. The two standing components share
 * StandRoutine, and the two zones share the camera sequence of BoardingZone, adding only their
 * tags and figures. The objects' active flags are the only state, so overlapping routines act on
 * the same flags and the last write counts.
 */
#include "game/passengers.h"

#include <vector>

#include "platform/core/math/quaternion.h"
#include "platform/scene/reflection.h"

namespace game {
namespace {

using engine::WaitForSeconds;

using Objects = std::vector<const ObjectRef*>;

// Takes the addresses of reference fields, so each reference is read when the loop reaches it, not
// when the list was made.
void SetActive(const Objects& objects, bool active) {
    for (const ObjectRef* object : objects) (*object)->SetActive(active);
}

// The standing components' routine: the walking figures give way to the standing ones. The fields
// are read at each step (the routine lives no longer than its component).
engine::Routine StandRoutine(const ObjectRef* part, Objects standing, Objects walking) {
    // The second wait begins when the first ends: started at t = 0, `part` is hidden at t = 1 and
    // the figures swap at t = 11.
    co_await WaitForSeconds{1.0f};
    (*part)->SetActive(false);
    co_await WaitForSeconds{10.0f};
    // No wait separates the two calls, so the standing figures appear in the same step in which
    // the walking ones go.
    SetActive(standing, true);
    SetActive(walking, false);
}

}  // namespace

void passenger::Start() {
    StartCoroutine(passengerHideRoutine());
}

// One wait covers all four figures, so they vanish together. The fields are read after the wait,
// so a reference changed meanwhile is the one hidden.
engine::Routine passenger::passengerHideRoutine() {
    co_await WaitForSeconds{10.0f};
    SetActive({&p1, &p2, &p3, &p4}, false);
}

// The braced lists are temporaries. StandRoutine takes them by value, which keeps them in the
// coroutine's frame; held by reference they would be gone after the first wait.
void Standingpasenger::Start() {
    StartCoroutine(StandRoutine(&part, {&s1, &s2}, {&p1, &p2}));
}

void Standingpassengerall::Start() {
    StartCoroutine(StandRoutine(&part, {&s1, &s2, &s3, &s4}, {&p1, &p2, &p3, &p4}));
}

// Swaps the figures at once and leaves the cameras to a routine, so the trigger callback does not
// wait. Both parameters are used before any wait, so passing them by reference is enough.
void BoardingZone::BoardFirst(const ObjectRef& civilian, const ObjectRef& figure) {
    civilian->SetActive(false);
    figure->SetActive(true);
    StartCoroutine(endcamOnRoutine());
}

// Starts no timer. Within this class frontcam is switched off again by camerasOffRoutine, which is
// reached through BoardFirst.
void BoardingZone::BoardSecond(const ObjectRef& civilian, const ObjectRef& figure) {
    civilian->SetActive(false);
    figure->SetActive(true);
    frontcam->SetActive(true);
}

engine::Routine BoardingZone::endcamOnRoutine() {
    co_await WaitForSeconds{1.0f};
    endcam->SetActive(true);
    // The off step is a routine of its own with its own wait: counted from BoardFirst, endcam goes
    // on at 1 s and both cameras go off at 1.5 s.
    StartCoroutine(camerasOffRoutine());
}

engine::Routine BoardingZone::camerasOffRoutine() {
    co_await WaitForSeconds{0.5f};
    endcam->SetActive(false);
    // Also ends a frontcam view that BoardSecond opened during the sequence: opened at 1.2 s, it
    // closes at 1.5 s.
    frontcam->SetActive(false);
}

// The tag is read from the entering collider's own object, not from its rigid body. The string
// names who enters, while the field p1 is the figure to show; the two are set separately.
void Animenable::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("p1")) {
        BoardFirst(civilian1, p1);
    } else if (other.gameObject().CompareTag("p2")) {
        BoardSecond(civilian2, p2);
    }
}

// The inherited camera fields and routines belong to this instance, so its sequence runs
// independently of the one in an Animenable zone.
void animenable2::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("p3")) {
        BoardFirst(civilian3, p3);
    } else if (other.gameObject().CompareTag("p4")) {
        BoardSecond(civilian4, p4);
    }
}

// Sets an absolute rotation, so the walkers end at yaw -30 with no tilt whatever heading they
// arrived with; calling it again does not turn them further.
void Waypointend::Waypoint() {
    for (const engine::Ref<engine::Animator>* walker : {&anim1, &anim2}) {
        (*walker)->transform().SetRotation(engine::Quaternion::Euler(0.0f, -30.0f, 0.0f));
        (*walker)->SetBool("walk", false);
    }
    StartCoroutine(sitRoutine());
}

// The short wait comes after "walk" is cleared, so the walkers stay visible for 0.3 s before the
// seated figures replace them.
engine::Routine Waypointend::sitRoutine() {
    co_await WaitForSeconds{0.3f};
    SetActive({&sitperson1, &sitperson2}, true);
    SetActive({&person1, &person2}, false);
}

namespace {
// These constants exist for the effect of their initialisers. The quoted names are what scene data
// refers to, so renaming a C++ class or field must leave its string as it is.
const auto passengerType = engine::RegisterComponent<passenger>("passenger")
                               .Field("p1", &passenger::p1)
                               .Field("p2", &passenger::p2)
                               .Field("p3", &passenger::p3)
                               .Field("p4", &passenger::p4);
const auto standing = engine::RegisterComponent<Standingpasenger>("Standingpasenger")
                          .Field("p1", &Standingpasenger::p1)
                          .Field("p2", &Standingpasenger::p2)
                          .Field("s1", &Standingpasenger::s1)
                          .Field("s2", &Standingpasenger::s2)
                          .Field("part", &Standingpasenger::part);
const auto standingAll = engine::RegisterComponent<Standingpassengerall>("Standingpassengerall")
                             .Field("p1", &Standingpassengerall::p1)
                             .Field("p2", &Standingpassengerall::p2)
                             .Field("p3", &Standingpassengerall::p3)
                             .Field("p4", &Standingpassengerall::p4)
                             .Field("s1", &Standingpassengerall::s1)
                             .Field("s2", &Standingpassengerall::s2)
                             .Field("s3", &Standingpassengerall::s3)
                             .Field("s4", &Standingpassengerall::s4)
                             .Field("part", &Standingpassengerall::part);
const auto boarding = engine::RegisterComponent<Animenable>("Animenable")
                          .Field("p1", &Animenable::p1)
                          .Field("p2", &Animenable::p2)
                          .Field("civilian1", &Animenable::civilian1)
                          .Field("civilian2", &Animenable::civilian2)
                          .Field("frontcam", &Animenable::frontcam)
                          .Field("endcam", &Animenable::endcam);
const auto boarding2 = engine::RegisterComponent<animenable2>("animenable2")
                           .Field("civilian3", &animenable2::civilian3)
                           .Field("civilian4", &animenable2::civilian4)
                           .Field("p3", &animenable2::p3)
                           .Field("p4", &animenable2::p4)
                           .Field("frontcam", &animenable2::frontcam)
                           .Field("endcam", &animenable2::endcam);
// Waypoint is registered as a method as well, so that a waypoint event can be bound to it by name.
const auto waypointEnd = engine::RegisterComponent<Waypointend>("Waypointend")
                             .Field("anim1", &Waypointend::anim1)
                             .Field("anim2", &Waypointend::anim2)
                             .Field("sitperson1", &Waypointend::sitperson1)
                             .Field("sitperson2", &Waypointend::sitperson2)
                             .Field("person1", &Waypointend::person1)
                             .Field("person2", &Waypointend::person2)
                             .Method("Waypoint", &Waypointend::Waypoint);
}  // namespace

}  // namespace game
