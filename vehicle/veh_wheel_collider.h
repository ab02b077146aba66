#pragma once
// VehWheelCollider: sits on each wheel-collider object of a vehicle. Every physics step it lays
// this wheel's skidmark strip while the wheel slips (when the scene has a VehSkidmarks), and moves
// the wheel's forward and sideways stiffness towards the authored values divided by the grip
// factor of the ground under it (asphalt 1, sand 2, grass 3), over about half a second. It reads
// the controller's UseTerrainSplatMapForGroundPhysic; it writes only its own wheel's friction.

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/physics/wheel_friction_curve.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_skidmarks.h"

namespace vehicle {

class VehWheelCollider : public engine::MonoBehaviour {
  public:
    // Moves both stiffnesses towards the authored ones / factor by clamp(5 x step, 0, 1) and writes
    // the curves to the wheel. A factor that is not a positive number changes nothing.
    void SetWheelStiffnessByGroundPhysic(float factor);

    // Found or loaded at start
    engine::Ref<VehCarController> carController;
    engine::Ref<engine::Rigidbody> carRigid;
    engine::Ref<VehSkidmarks> skidmarks;
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::PhysicMaterial> grassPhysicsMaterial, sandPhysicsMaterial;

    // Tuning (scene)
    float skidThreshold = 0.25f;  // sideways slip that starts a mark

    // State
    int lastSkidmark = -1;  // this wheel's previous mark section, -1 while the strip is broken
    float sidewaysSlip = 0.0f;
    float forwardSlip = 0.0f;
    engine::WheelFrictionCurve forwardFrictionCurve;
    engine::WheelFrictionCurve sidewaysFrictionCurve;
    float orgForwardStiffness = 1.0f;
    float orgSidewaysStiffness = 1.0f;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void LaySkidmark();
    void GripByGround();
};

}  // namespace vehicle
