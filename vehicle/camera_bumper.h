#pragma once
// CameraBumper: keeps the follow camera from ending up behind an obstacle. Correct() takes the
// camera's desired point behind the target and, when an obstacle stands behind the target, gives
// the obstacle's point instead, raised by `newCameraHeight` and eased towards the desired height:
//   Raycast: a ray from the target's local point `offset` straight back, at most `distanceCheck`
//     long; anything but the target itself is an obstacle.
//   Collider: the bumper object (created on first use, named "Bumper") is placed at the target's
//     position + `offset`, one metre behind the target; a collider its detector reports is an
//     obstacle. The point comes from a fresh ray from the target's local point `offset` through the
//     bumper, on that collider alone; when the ray misses it (the collider only grazes the bumper,
//     or the ray starts inside it) the desired point stands that frame.
//   None: no obstacle.
// `hit` holds the ray of this frame's test (empty when it found nothing), in both ray modes.

#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/math/vector3.h"
#include "platform/core/transform.h"
#include "platform/physics/raycast_hit.h"
#include "vehicle/bumper_detection_trigger.h"

namespace vehicle {

ENGINE_ENUM(BumperCollisionType, int, None = 0, Raycast = 1, Collider = 2);

class CameraBumper {
  public:
    engine::RaycastHit hit;
    bool isColliderHit = false;  // the detector's last answer (Collider mode)
    engine::Ref<engine::GameObject> ourBumper;
    engine::Ref<BumperDetectionTrigger> ourDetectionTrigger;
    BumperCollisionType collisionType = BumperCollisionType::Raycast;
    float distanceCheck = 2.5f;
    float newCameraHeight = 1.0f;
    engine::Vector3 offset;  // in the target's local space
    std::vector<engine::Ref<engine::Transform>> ourIgnores;
    std::vector<std::string> ourIgnoreTypes;  // registered component type names

    // The bumper object and its detector, made on first use.
    engine::GameObject& Bumper();
    BumperDetectionTrigger& DetectionTrigger();

    // `desired` corrected for an obstacle behind `target`; `t` eases the height.
    engine::Vector3 Correct(const engine::Transform& target, engine::Vector3 desired, float t);

    static constexpr float kBumperRadius = 0.5f;

  private:
    // The obstacle's point this frame, if there is one.
    bool RaycastObstacle(const engine::Transform& target);
    bool ColliderObstacle(const engine::Transform& target);
};

}  // namespace vehicle
