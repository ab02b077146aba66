/*
 * Drives the follow camera. Each Update first lets the controls shift the limited values, then
 * Follow turns those values into a desired point, has the bumper correct it, moves the camera and
 * last turns it. Focus and Reframe write the same values from the target's rendered height, so the
 * next Follow picks up the new framing. The held instance behind the static members is found or
 * created on demand.
 */
#include "vehicle/smooth_camera_advanced.h"

#include <algorithm>
#include <optional>

#include "platform/camera/camera.h"
#include "platform/core/math/mathf.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"
#include "vehicle/props_scene_object.h"

namespace vehicle {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

const auto registration = engine::RegisterComponent<SmoothCameraAdvanced>("SmoothCameraAdvanced")
                              .Field("target", &SmoothCameraAdvanced::target)
                              .Field("bumper", &SmoothCameraAdvanced::bumper)
                              .Field("controls", &SmoothCameraAdvanced::controls)
                              .Field("lookAtOffset", &SmoothCameraAdvanced::lookAtOffset)
                              .Field("rotationType", &SmoothCameraAdvanced::rotationType)
                              .Field("translationType", &SmoothCameraAdvanced::translationType)
                              .Field("distance", &SmoothCameraAdvanced::distance)
                              .Field("height", &SmoothCameraAdvanced::height)
                              .Field("panX", &SmoothCameraAdvanced::panX)
                              .Field("panY", &SmoothCameraAdvanced::panY)
                              .Field("damping", &SmoothCameraAdvanced::damping)
                              .Field("rotationDamping", &SmoothCameraAdvanced::rotationDamping);

// Handed out by reference so that Instance can fill the held value in place.
engine::Ref<SmoothCameraAdvanced>& HeldInstance() {
    static engine::ProcessState<engine::Ref<SmoothCameraAdvanced>> held("SmoothCameraAdvanced");
    return *held;
}

// Closer than this (squared metres) the camera counts as at its desired point.
constexpr float kAtDesiredSqr = 9.9999994e-11f;

// The height of a framed object: its renderer's world box, when it has a PropsSceneObject with one.
std::optional<float> FramedHeight(const engine::Ref<engine::Transform>& target) {
    // Any missing link, be it target, component or renderer, gives no height, and the callers then
    // leave the framing as it is.
    if (!target) return std::nullopt;
    const auto props = target->GetComponent<PropsSceneObject>();
    const auto renderer = props ? props->renderer() : engine::Ref<engine::Renderer>();
    if (!renderer) return std::nullopt;
    return renderer->bounds().size().y;
}

}  // namespace

engine::Ref<SmoothCameraAdvanced> SmoothCameraAdvanced::Instance() {
    engine::Ref<SmoothCameraAdvanced>& held = HeldInstance();
    if (!held) held = FindObjectOfType<SmoothCameraAdvanced>();
    if (!held) {
        // With no main camera the held reference stays empty, so the next call searches again.
        if (engine::Camera* main = engine::Camera::main())
            held = &main->gameObject().AddComponent<SmoothCameraAdvanced>();
    }
    return held;
}

void SmoothCameraAdvanced::Awake() {
    // A target set in scene data goes through Focus too, which parents the camera and puts the
    // target on the ignore list.
    if (target) Focus(target);
}

void SmoothCameraAdvanced::Update() {
    ApplyControls();
    if (target) Follow(*target);
}

void SmoothCameraAdvanced::ChangeTarget(engine::Ref<engine::Transform> newTarget) {
    auto& ignores = bumper.ourIgnores;
    // Erasing before adding keeps a single entry when the same target is set again.
    if (target) std::erase(ignores, target);
    target = newTarget;
    if (newTarget) ignores.push_back(newTarget);
}

void SmoothCameraAdvanced::Focus(engine::Ref<engine::Transform> newTarget) {
    ChangeTarget(newTarget);
    // Only Focus changes the parent; SetTarget runs ChangeTarget alone. Focusing on an empty
    // target leaves the camera under its present parent.
    if (newTarget) CameraTransform().SetParent(newTarget.get());
    const auto size = FramedHeight(newTarget);
    if (!size) return;
    lookAtOffset = Vector3::up * *size;
    // A target 2 high gives height 2.5 and distance 3. Both are clamped to their limits while the
    // look-at offset is not: with the default limits, a target 6 high gets height 5 instead of
    // 6.5, distance 7 and an offset of 6.
    height.SetCurrent(*size + 0.5f);
    distance.SetCurrent(*size + 1.0f);
    panY.SetCurrent(0.0f);
    panX.SetCurrent(0.0f);
}

void SmoothCameraAdvanced::Reframe() {
    const auto size = FramedHeight(target);
    if (!size) return;
    lookAtOffset = Vector3::up * *size;
    panX.SetCurrent(0.0f);
}

void SmoothCameraAdvanced::ApplyControls() {
    for (const CameraControl& control : controls) {
        const float value = control.Value();
        // Added clamps even for a zero delta, so this skip also leaves a value stored outside its
        // limits untouched until a control really moves it.
        if (value == 0.0f) continue;
        switch (control.target) {
            case ControlTarget::Height:
                // Clamped after each control, so several controls on one value add up in list
                // order. Height 4.8 moved by 0.5 stops at a maximum of 5.
                height = LimitedFloat::Added(height, value);
                break;
            case ControlTarget::Distance:
                distance = LimitedFloat::Added(distance, value);
                break;
            case ControlTarget::PanX:
                panX = LimitedFloat::Added(panX, value);
                break;
            case ControlTarget::PanY:
                panY = LimitedFloat::Added(panY, value);
                break;
            case ControlTarget::Pivot:
                break;
        }
    }
}

void SmoothCameraAdvanced::Follow(const engine::Transform& followed) {
    const float dt = engine::Time::deltaTime();
    const float t = dt * damping;
    const float r = dt * rotationDamping;
    // Fetched before the bumper runs, so the camera's own transform is on the ignore list by the
    // first correction.
    engine::Transform& camera = CameraTransform();

    // Distance is negated to put the camera on the target's negative z side; the default values
    // give local (0, 1, -3).
    Vector3 desired = followed.TransformPoint({panX.current(), height.current(), -distance.current()});
    // Tested against the uncorrected point, so a camera that the bumper holds elsewhere still goes
    // through the correction each frame.
    if ((desired - camera.position()).sqrMagnitude() < kAtDesiredSqr) return;
    desired = bumper.Correct(followed, desired, t);

    const Vector3 position = camera.position();
    switch (translationType) {
        case InterpolationType::Instant:
            camera.SetPosition(desired);
            break;
        case InterpolationType::LinearInterpolation:
            // With damping 5 and a frame of 0.02 s, t is 0.1 and the camera covers a tenth of the
            // gap. Frames longer than 0.2 s would push t past 1; the clamp stops the camera at the
            // desired point instead of beyond it.
            camera.SetPosition(position + (desired - position) * Mathf::Clamp01(t));
            break;
        case InterpolationType::SphericalLinearInterpolation:
            camera.SetPosition(Vector3::Slerp(position, desired, t));
            break;
    }

    const Vector3 lookAt =
        followed.TransformPoint(lookAtOffset + Vector3{panX.current(), panY.current(), 0.0f});
    // Reads the camera's position again after the move, so the goal is aimed from where the camera
    // now stands. Turning first would aim from last frame's place.
    const Quaternion goal = Quaternion::LookRotation(lookAt - camera.position(), followed.up());
    switch (rotationType) {
        case InterpolationType::Instant:
            camera.SetRotation(goal);
            break;
        case InterpolationType::LinearInterpolation:
            camera.SetRotation(Quaternion::Lerp(camera.rotation(), goal, r));
            break;
        case InterpolationType::SphericalLinearInterpolation:
            camera.SetRotation(Quaternion::Slerp(camera.rotation(), goal, r));
            break;
    }
}

engine::Transform& SmoothCameraAdvanced::CameraTransform() {
    if (!*cameraTransform_) {
        *cameraTransform_ = transform();
        bumper.ourIgnores.push_back(transform());
    }
    return **cameraTransform_;
}

}  // namespace vehicle
