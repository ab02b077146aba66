/*
 * Runs one wheel's skidmarks and ground grip from the physics step. Start finds the objects
 * involved and records the authored stiffness, which the later steps rely on. Each step first
 * extends or breaks the mark strip from the contact slip, then casts a ray to the ground and eases
 * the friction towards a target for it. The last mark index and both friction curves persist
 * between steps, so each step continues from the one before.
 */
#include "vehicle/veh_wheel_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/reflection.h"
#include "vehicle/ground_material.h"

namespace vehicle {
namespace {

[[maybe_unused]] const auto registration =
    engine::RegisterComponent<VehWheelCollider>("VehWheelCollider")
        .Field("carController", &VehWheelCollider::carController)
        .Field("carRigid", &VehWheelCollider::carRigid)
        .Field("skidThreshold", &VehWheelCollider::skidThreshold)
        .Field("skidmarks", &VehWheelCollider::skidmarks)
        .Field("lastSkidmark", &VehWheelCollider::lastSkidmark)
        .Field("wheelCollider", &VehWheelCollider::wheelCollider)
        .Field("sidewaysSlip", &VehWheelCollider::sidewaysSlip)
        .Field("forwardSlip", &VehWheelCollider::forwardSlip)
        .Field("grassPhysicsMaterial", &VehWheelCollider::grassPhysicsMaterial)
        .Field("sandPhysicsMaterial", &VehWheelCollider::sandPhysicsMaterial)
        .Field("forwardFrictionCurve", &VehWheelCollider::forwardFrictionCurve)
        .Field("sidewaysFrictionCurve", &VehWheelCollider::sidewaysFrictionCurve)
        .Field("orgForwardStiffness", &VehWheelCollider::orgForwardStiffness)
        .Field("orgSidewaysStiffness", &VehWheelCollider::orgSidewaysStiffness);

}  // namespace

void VehWheelCollider::Start() {
    wheelCollider = GetComponent<engine::WheelCollider>();
    // Searches from the top of the hierarchy, so the wheel may sit at any depth below the
    // controller's object.
    carController = transform().root().gameObject().GetComponent<VehCarController>();
    // A wheel without a controller still grips by ground, on the body it is attached to.
    carRigid =
        carController ? carController->GetComponent<engine::Rigidbody>() : wheelCollider->attachedRigidbody();

    skidmarks = engine::Object::FindObjectOfType<VehSkidmarks>();
    if (!skidmarks) {
        engine::Debug::Log(
            "No skidmarks object found. Skidmarks will not be drawn. Drag ''VehSkidmarksManager'' from "
            "Prefabs "
            "folder, and drop on to your existing scene...");
    }

    grassPhysicsMaterial = LoadGrassPhysicsMaterial();
    sandPhysicsMaterial = LoadSandPhysicsMaterial();

    forwardFrictionCurve = wheelCollider->forwardFriction();
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction();
    // Taken once, before any easing. Targets are always computed from these values, so dividing by
    // the grip factor does not compound from step to step.
    orgForwardStiffness = forwardFrictionCurve.stiffness;
    orgSidewaysStiffness = sidewaysFrictionCurve.stiffness;
}

void VehWheelCollider::FixedUpdate() {
    // The slip fields are refreshed only in this call, so they stay unchanged when there is no
    // skidmark manager.
    if (skidmarks) LaySkidmark();
    GripByGround();
}

void VehWheelCollider::LaySkidmark() {
    engine::WheelHit hit;
    const bool grounded = wheelCollider->GetGroundHit(hit);
    // Zero slip in the air fails both tests below, given a skidThreshold of zero or more, so the
    // strip breaks and the unfilled hit is not used.
    sidewaysSlip = grounded ? std::abs(hit.sidewaysSlip) : 0.0f;
    forwardSlip = grounded ? std::abs(hit.forwardSlip) : 0.0f;

    const engine::Vector3 velocity = carRigid ? carRigid->velocity() : engine::Vector3::zero;
    if ((sidewaysSlip > skidThreshold || forwardSlip > 0.5f) && velocity.magnitude() > 1.0f) {
        const float step = engine::Time::fixedDeltaTime();
        // The mark is placed two steps ahead along the velocity: at 10 m/s with a 0.02 s step, 0.4
        // m. Forward slip 0.5 and sideways slip 0.3 give intensity 0.2 + 0.15 = 0.35.
        lastSkidmark = skidmarks->AddSkidMark(hit.point + velocity * (2.0f * step), hit.normal,
                                              forwardSlip / 2.5f + sidewaysSlip * 0.5f, lastSkidmark);
    } else {
        // The next mark then opens a new strip, so no quad bridges the gap.
        lastSkidmark = -1;
    }
}

void VehWheelCollider::GripByGround() {
    engine::RaycastHit hit;
    const engine::Transform& wheel = transform();
    // The ray follows the wheel's own down direction, tilting with it. A miss keeps the last
    // stiffness.
    if (!engine::Physics::Raycast(wheel.position(), -wheel.up(), hit)) return;
    const bool splatMap = carController && carController->UseTerrainSplatMapForGroundPhysic;
    const auto ground =
        GroundUnder(hit, splatMap, wheel.position(), grassPhysicsMaterial, sandPhysicsMaterial);
    if (ground) SetWheelStiffnessByGroundPhysic(GripFactor(*ground));
}

void VehWheelCollider::SetWheelStiffnessByGroundPhysic(float factor) {
    // Zero would divide by zero, and infinity would pull the stiffness to nothing.
    if (!(factor > 0.0f) || !std::isfinite(factor)) return;
    // A 0.02 s step closes a tenth of the remaining gap; the clamp stops steps longer than 0.2 s
    // from overshooting.
    const float k = engine::Mathf::Clamp01(5.0f * engine::Time::fixedDeltaTime());
    // With authored stiffness 1 and factor 2 the target is 0.5, so steps of 0.02 s give 0.95, then
    // 0.905.
    forwardFrictionCurve.stiffness += (orgForwardStiffness / factor - forwardFrictionCurve.stiffness) * k;
    sidewaysFrictionCurve.stiffness += (orgSidewaysStiffness / factor - sidewaysFrictionCurve.stiffness) * k;
    wheelCollider->SetForwardFriction(forwardFrictionCurve);
    wheelCollider->SetSidewaysFriction(sidewaysFrictionCurve);
}

}  // namespace vehicle
