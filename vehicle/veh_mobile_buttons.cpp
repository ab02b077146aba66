#include "vehicle/veh_mobile_buttons.h"

#include "platform/scene/reflection.h"

namespace vehicle {
namespace {
const auto registration = engine::RegisterComponent<VehMobileButtons>("VehMobileButtons")
                              .Field("gasButton", &VehMobileButtons::gasButton)
                              .Field("brakeButton", &VehMobileButtons::brakeButton)
                              .Field("leftButton", &VehMobileButtons::leftButton)
                              .Field("rightButton", &VehMobileButtons::rightButton)
                              .Field("handbrakeButton", &VehMobileButtons::handbrakeButton)
                              .Field("boostButton", &VehMobileButtons::boostButton);
}  // namespace
}  // namespace vehicle
