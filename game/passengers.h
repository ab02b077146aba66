#pragma once
// The passengers' staging around the mission flow (endpoint.h): small components that swap the
// walking, standing and seated figures and the cut-scene cameras on timers (game time), on trigger
// zones the walking figures reach, and on waypoint events of the path followers. They keep no game
// state and report nothing; each acts only on the objects it references, and a missing one stops
// that step with an error in the log.
//
//   passenger             10 s after the scene starts, hides p1-p4
//   Standingpasenger      enabled by a "drop"/"dropp" stop: 1 s later hides `part`, 10 s after
//                         that shows the standing s1-s2 and hides the walking p1-p2
//   Standingpassengerall  the same for four figures ("dropall")
//   Animenable            a zone: a figure tagged "p1" boards (civilian1 hidden, p1 shown, then
//                         the end camera for 0.5 s from 1 s on); "p2" boards and shows frontcam
//   animenable2           the same for "p3" and "p4"
//   Waypointend           Waypoint(), bound to a waypoint event: the two walkers turn to yaw -30
//                         and stop, and 0.3 s later sit (seated figures shown, walkers hidden)
// Every firing starts new routines, which may overlap.

#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace game {

using ObjectRef = engine::Ref<engine::GameObject>;

class passenger : public engine::MonoBehaviour {
  public:
    ObjectRef p1, p2, p3, p4;

  protected:
    void Start() override;

  private:
    engine::Routine passengerHideRoutine();
};

class Standingpasenger : public engine::MonoBehaviour {
  public:
    ObjectRef p1, p2;  // walking
    ObjectRef s1, s2;  // standing
    ObjectRef part;

  protected:
    void Start() override;
};

class Standingpassengerall : public engine::MonoBehaviour {
  public:
    ObjectRef p1, p2, p3, p4;  // walking
    ObjectRef s1, s2, s3, s4;  // standing
    ObjectRef part;

  protected:
    void Start() override;
};

// What Animenable and animenable2 share: the two cameras and their timed sequence.
class BoardingZone : public engine::MonoBehaviour {
  public:
    ObjectRef frontcam, endcam;

  protected:
    // The first figure of the pair boards and the end camera follows; the second shows frontcam.
    void BoardFirst(const ObjectRef& civilian, const ObjectRef& figure);
    void BoardSecond(const ObjectRef& civilian, const ObjectRef& figure);

  private:
    engine::Routine endcamOnRoutine();
    engine::Routine camerasOffRoutine();
};

class Animenable : public BoardingZone {
  public:
    ObjectRef p1, p2, civilian1, civilian2;

    void OnTriggerEnter(engine::Collider& other) override;
};

class animenable2 : public BoardingZone {
  public:
    ObjectRef civilian3, civilian4, p3, p4;

    void OnTriggerEnter(engine::Collider& other) override;
};

class Waypointend : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Animator> anim1, anim2;  // the walkers ("walk")
    ObjectRef sitperson1, sitperson2, person1, person2;

    void Waypoint();

  private:
    engine::Routine sitRoutine();
};

}  // namespace game
