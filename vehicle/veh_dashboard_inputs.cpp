/*
 * Prepares the dashboard's needles for the controller. GetNeedles reads the dashboard type and
 * fills the matching pair of references, so type and needles must be set before it is called.
 */
#include "vehicle/veh_dashboard_inputs.h"

#include "platform/scene/reflection.h"

namespace vehicle {

namespace {
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::GameObject>& needle) {
    // A needle that is not set gives an empty reference.
    if (!needle) return {};
    return engine::Ref<engine::Transform>(needle->transform()).As<engine::RectTransform>();
}
}  // namespace

void VehDashboardInputs::GetNeedles() {
    // Only the pair for the current type is written; the other stays as it was.
    if (_UIType == DashboardUIType::NGUI) {
        RPMNeedleNGUI = RPMNeedle;
        KMHNeedleNGUI = KMHNeedle;
    } else {
        RPMNeedleUI = RectOf(RPMNeedle);
        KMHNeedleUI = RectOf(KMHNeedle);
    }
}

namespace {
// Runs at program start-up. The four references that GetNeedles fills are not registered, as they
// are derived from the two needle fields.
const auto registration = engine::RegisterComponent<VehDashboardInputs>("VehDashboardInputs")
                              .Field("_UIType", &VehDashboardInputs::_UIType)
                              .Field("RPMNeedle", &VehDashboardInputs::RPMNeedle)
                              .Field("KMHNeedle", &VehDashboardInputs::KMHNeedle)
                              .Field("RPM", &VehDashboardInputs::RPM)
                              .Field("KMH", &VehDashboardInputs::KMH)
                              .Field("Gear", &VehDashboardInputs::Gear)
                              .Method("GetNeedles", &VehDashboardInputs::GetNeedles);
}  // namespace

}  // namespace vehicle
