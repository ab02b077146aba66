/*
 * Switches one camera object between five modes by enabling or disabling the chase and orbit
 * components beside it and by changing its parent. Start gathers those components. ChangeCamera
 * checks the references, refreshes the settings from the target, then tries the modes in turn
 * until TryMode accepts one, going on from the mode held in cameraMode.
 */
#include "vehicle/veh_cam_manager.h"

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterComponent<VehCamManager>("VehCamManager")
                              .Field("carCamera", &VehCamManager::carCamera)
                              .Field("orbitCamera", &VehCamManager::orbitCamera)
                              .Field("cockpitCamera", &VehCamManager::cockpitCamera)
                              .Field("wheelCamera", &VehCamManager::wheelCamera)
                              .Field("useOrbitCamera", &VehCamManager::useOrbitCamera)
                              .Field("useFixedCamera", &VehCamManager::useFixedCamera)
                              .Field("dist", &VehCamManager::dist)
                              .Field("height", &VehCamManager::height)
                              .Field("cameraMode", &VehCamManager::cameraMode)
                              .Field("target", &VehCamManager::target)
                              .Method("ChangeCamera", &VehCamManager::ChangeCamera);

// The values are both the cycling order and what cameraMode stores, so they must run without gaps
// from 0 to kModeCount - 1.
enum Mode { kChase = 0, kOrbit = 1, kFixed = 2, kCockpit = 3, kWheel = 4 };
constexpr float kMarkerFieldOfView = 60.0f;

}  // namespace

void VehCamManager::Start() {
    cameraMode = kChase;
    carCamera = GetComponent<VehCarCamera>();
    // May still be empty here if the chase camera has not started yet; its own Start then hands
    // the vehicle it finds to this manager.
    if (carCamera) target = carCamera->playerCar;
    orbitCamera = GetComponent<VehCameraOrbit>();
    if (!orbitCamera) orbitCamera = &gameObject().AddComponent<VehCameraOrbit>();
}

void VehCamManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) ChangeCamera();
}

void VehCamManager::ChangeCamera() {
    const char* missing = !target                           ? "target"
                          : !carCamera                      ? "VehCarCamera"
                          : !orbitCamera                    ? "VehCameraOrbit"
                          : !GetComponent<engine::Camera>() ? "Camera"
                                                            : "";
    // Past this check the code below, TryMode and TryMarker use the target, both camera components
    // and the Camera without testing them again.
    if (!missing_->AllPresent(*this, missing)) return;

    if (const auto config = target->GetComponent<VehCarCameraConfig>()) {
        dist = config->distance;
        height = config->height;
        carCamera->distance = dist;
        carCamera->height = height;
    }
    if (useOrbitCamera) {
        orbitCamera->target = target;
        orbitCamera->distance = dist;
    }
    if (const auto cockpit = target->GetComponentInChildren<VehCockpitCamera>()) cockpitCamera = cockpit;
    if (const auto wheel = target->GetComponentInChildren<VehWheelCamera>()) wheelCamera = wheel;

    // The chase mode can always be used, so this ends there at the latest.
    do {
        // From chase, with both flags off and only a wheel marker, modes 1, 2 and 3 are refused
        // and 4 is taken; the next change wraps to 0, as does a stored value outside 0..4.
        cameraMode = cameraMode >= 0 && cameraMode < kModeCount - 1 ? cameraMode + 1 : 0;
    } while (!TryMode(cameraMode));
}

bool VehCamManager::TryMode(int mode) {
    switch (mode) {
        case kChase:
            orbitCamera->SetEnabled(false);
            carCamera->SetEnabled(true);
            // Undoes the parenting of the cockpit and wheel modes; still a child, the camera would
            // be carried along by the vehicle.
            transform().SetParent(nullptr);
            return true;
        case kOrbit:
        case kFixed:
            // The refusal comes before anything is changed, so a skipped mode leaves the camera as
            // it was.
            if (!(mode == kOrbit ? useOrbitCamera : useFixedCamera)) return false;
            orbitCamera->SetEnabled(mode == kOrbit);
            carCamera->SetEnabled(false);
            transform().SetParent(nullptr);
            return true;
        case kCockpit:
            return TryMarker(cockpitCamera ? &cockpitCamera->transform() : nullptr);
        case kWheel:
            return TryMarker(wheelCamera ? &wheelCamera->transform() : nullptr);
        default:
            return false;
    }
}

bool VehCamManager::TryMarker(const engine::Transform* marker) {
    if (marker == nullptr) return false;
    orbitCamera->SetEnabled(false);
    carCamera->SetEnabled(false);
    engine::Transform& self = transform();
    self.SetParent(target.get(), false);
    self.SetLocalPosition(marker->localPosition());
    self.SetLocalRotation(marker->localRotation());
    // The chase camera rewrites the field of view each frame while it runs, so this value lasts
    // only because that component was disabled above.
    GetComponent<engine::Camera>()->SetFieldOfView(kMarkerFieldOfView);
    return true;
}

}  // namespace vehicle
