#pragma once
// SmoothCameraAdvanced: the follow camera, on a camera object. Each frame it first applies its
// controls (each CameraControl's value, when not 0, moves its limited value within its limits),
// then, with a target, moves the camera towards the target's local point (panX, height,
// -distance), corrected by the bumper, and turns it to look at the target's local point
// lookAtOffset + (panX, panY, 0) with the target's up as up. Position and rotation follow by
// translationType and rotationType: at once, by a straight blend or along an arc, at rates
// `damping` and `rotationDamping` per second. A camera already at the desired point (within 1e-5)
// is left as it is, rotation included. Without a target only the controls apply: a follow camera
// waiting for its target (one added to the main camera at run time, say) is no fault.
//
// The camera is a process-wide singleton: the static members act on Instance(), the first such
// component of the loaded scenes, or one added to the main camera's object when there is none.
// Without either, Instance() is empty and the static members throw MissingReferenceException,
// which the engine logs at the callback boundary.
//
// FocusOn(target) follows a new target, makes the camera its child and, when the target has a
// PropsSceneObject with a renderer of height s, frames it: look-at offset (0, s, 0), height s + 0.5,
// distance s + 1, both pans 0. ResetPosition() frames the current target the same way, but sets only
// the look-at offset and panX. A new target replaces the old one in the bumper's ignore list; the
// camera's own transform joins the list when the camera first moves.

#include <vector>

#include "platform/core/copy_rules.h"
#include "platform/core/enum_names.h"
#include "platform/core/math/vector3.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"
#include "vehicle/camera_bumper.h"
#include "vehicle/camera_control.h"
#include "vehicle/limited_value.h"

namespace vehicle {

ENGINE_ENUM(InterpolationType, int, Instant = 0, LinearInterpolation = 1, SphericalLinearInterpolation = 2);

class SmoothCameraAdvanced : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> target;
    CameraBumper bumper;
    std::vector<CameraControl> controls;
    engine::Vector3 lookAtOffset;  // in the target's local space
    InterpolationType rotationType = InterpolationType::SphericalLinearInterpolation;
    InterpolationType translationType = InterpolationType::SphericalLinearInterpolation;
    LimitedFloat distance{3.0f, 1.0f, 10.0f};
    LimitedFloat height{1.0f, 1.0f, 5.0f};
    LimitedFloat panX{0.0f, -1.0f, 1.0f};
    LimitedFloat panY{0.0f, 0.0f, 2.0f};
    float damping = 5.0f;
    float rotationDamping = 10.0f;

    // The one camera
    static engine::Ref<SmoothCameraAdvanced> Instance();

    // Its settings
    static engine::Ref<engine::Transform> Target() { return Instance()->target; }
    static void SetTarget(engine::Ref<engine::Transform> value) { Instance()->ChangeTarget(value); }
    static engine::Vector3 LookAtOffset() { return Instance()->lookAtOffset; }
    static void SetLookAtOffset(engine::Vector3 value) { Instance()->lookAtOffset = value; }
    static LimitedFloat Height() { return Instance()->height; }
    static void SetHeight(LimitedFloat value) { Instance()->height = value; }
    static LimitedFloat Distance() { return Instance()->distance; }
    static void SetDistance(LimitedFloat value) { Instance()->distance = value; }
    static LimitedFloat PanX() { return Instance()->panX; }
    static void SetPanX(LimitedFloat value) { Instance()->panX = value; }
    static LimitedFloat PanY() { return Instance()->panY; }
    static void SetPanY(LimitedFloat value) { Instance()->panY = value; }
    static float Damping() { return Instance()->damping; }
    static void SetDamping(float value) { Instance()->damping = value; }
    static float RotationDamping() { return Instance()->rotationDamping; }
    static void SetRotationDamping(float value) { Instance()->rotationDamping = value; }
    static InterpolationType TranslationType() { return Instance()->translationType; }
    static void SetTranslationType(InterpolationType value) { Instance()->translationType = value; }
    static CameraBumper& Bumper() { return Instance()->bumper; }
    static void SetBumper(CameraBumper value) { Instance()->bumper = std::move(value); }
    static std::vector<CameraControl>& Controls() { return Instance()->controls; }
    static void SetControls(std::vector<CameraControl> value) { Instance()->controls = std::move(value); }

    // Framing
    static void FocusOn(engine::Ref<engine::Transform> newTarget) { Instance()->Focus(newTarget); }
    static void ResetPosition() { Instance()->Reframe(); }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ChangeTarget(engine::Ref<engine::Transform> newTarget);
    void Focus(engine::Ref<engine::Transform> newTarget);
    void Reframe();
    void ApplyControls();
    void Follow(const engine::Transform& followed);
    // The camera's transform; the first call puts it on the bumper's ignore list.
    engine::Transform& CameraTransform();

    engine::Fresh<engine::Ref<engine::Transform>> cameraTransform_;
};

}  // namespace vehicle
