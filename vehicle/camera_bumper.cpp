#include "vehicle/camera_bumper.h"

#include "platform/core/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/ray.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterStruct<CameraBumper>("CameraBumper")
                              .Field("isColliderHit", &CameraBumper::isColliderHit)
                              .Field("ourBumper", &CameraBumper::ourBumper)
                              .Field("ourDetectionTrigger", &CameraBumper::ourDetectionTrigger)
                              .Field("collisionType", &CameraBumper::collisionType)
                              .Field("distanceCheck", &CameraBumper::distanceCheck)
                              .Field("newCameraHeight", &CameraBumper::newCameraHeight)
                              .Field("offset", &CameraBumper::offset)
                              .Field("ourIgnores", &CameraBumper::ourIgnores)
                              .Field("ourIgnoreTypes", &CameraBumper::ourIgnoreTypes);

// The bumper stays out of everyone's ray casts (the wheels', the Raycast mode's).
constexpr int kIgnoreRaycastLayer = 2;

}  // namespace

engine::GameObject& CameraBumper::Bumper() {
    if (!ourBumper) {
        engine::GameObject& bumper = engine::GameObject::Create("Bumper");
        bumper.SetLayer(kIgnoreRaycastLayer);
        // A trigger hears of static obstacles only when it has a body, and a kinematic body's own
        // trigger is paired with other bodies only, so the body is a free one that nothing pushes:
        // no gravity, every axis frozen, moved by its transform alone.
        auto& body = bumper.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        auto& sphere = bumper.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(kBumperRadius);
        ourBumper = bumper;
    }
    return *ourBumper;
}

BumperDetectionTrigger& CameraBumper::DetectionTrigger() {
    if (!ourDetectionTrigger) {
        engine::GameObject& bumper = Bumper();
        ourDetectionTrigger = bumper.GetComponent<BumperDetectionTrigger>();
        if (!ourDetectionTrigger) ourDetectionTrigger = &bumper.AddComponent<BumperDetectionTrigger>();
    }
    return *ourDetectionTrigger;
}

engine::Vector3 CameraBumper::Correct(const engine::Transform& target, engine::Vector3 desired, float t) {
    hit = engine::RaycastHit{};  // the tests below write it only when they find something
    bool obstacle = false;
    switch (collisionType) {
        case BumperCollisionType::Raycast:
            obstacle = RaycastObstacle(target);
            break;
        case BumperCollisionType::Collider:
            obstacle = ColliderObstacle(target);
            break;
        case BumperCollisionType::None:
            break;
    }
    if (!obstacle) return desired;
    const float raised = hit.point.y + newCameraHeight;
    return {hit.point.x, raised + (desired.y - raised) * engine::Mathf::Clamp01(t), hit.point.z};
}

bool CameraBumper::RaycastObstacle(const engine::Transform& target) {
    return engine::Physics::Raycast(target.TransformPoint(offset), -target.forward(), hit, distanceCheck) &&
           hit.transform().get() != &target;
}

bool CameraBumper::ColliderObstacle(const engine::Transform& target) {
    BumperDetectionTrigger& detector = DetectionTrigger();
    engine::Transform& bumper = Bumper().transform();
    bumper.SetPosition(target.position() + offset - target.forward());
    detector.SetIgnores(ourIgnores, ourIgnoreTypes);
    const engine::Ref<engine::Collider> detected = detector.Detected();
    isColliderHit = static_cast<bool>(detected);
    if (!detected) return false;
    // A fresh point on the detected collider, on the line from the target through the bumper.
    const engine::Vector3 origin = target.TransformPoint(offset);
    const engine::Vector3 through = bumper.position() - origin;
    return detected->Raycast(engine::Ray(origin, through), hit, through.magnitude() + kBumperRadius);
}

}  // namespace vehicle
