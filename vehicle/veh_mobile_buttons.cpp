/*
 * Makes the button panel known to the scene system by name and passes camera changes on to the
 * scene's camera manager.
 */
#include "vehicle/veh_mobile_buttons.h"

#include "platform/scene/reflection.h"
#include "vehicle/veh_cam_manager.h"

namespace vehicle {
namespace {
// These strings are the names under which the fields and ChangeCamera are registered, so renaming
// a member does not change them.
const auto registration = engine::RegisterComponent<VehMobileButtons>("VehMobileButtons")
                              .Field("gasButton", &VehMobileButtons::gasButton)
                              .Field("brakeButton", &VehMobileButtons::brakeButton)
                              .Field("leftButton", &VehMobileButtons::leftButton)
                              .Field("rightButton", &VehMobileButtons::rightButton)
                              .Field("handbrakeButton", &VehMobileButtons::handbrakeButton)
                              .Field("boostButton", &VehMobileButtons::boostButton)
                              .Method("ChangeCamera", &VehMobileButtons::ChangeCamera);
}  // namespace

void VehMobileButtons::ChangeCamera() {
    // The manager is looked up on every call, so no reference is kept that could go stale.
    if (const auto manager = FindObjectOfType<VehCamManager>()) manager->ChangeCamera();
}
}  // namespace vehicle
