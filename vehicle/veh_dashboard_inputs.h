#pragma once
// VehDashboardInputs: the scene's dashboard. The car controller writes the display values (RPM,
// KMH, Gear) and turns the needles that GetNeedles collected: the two needle objects themselves
// for an NGUI dashboard, their rect transforms for a UI one.

#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/ui/rect_transform.h"

namespace vehicle {

ENGINE_ENUM(DashboardUIType, int, UI = 0, NGUI = 1);

class VehDashboardInputs : public engine::MonoBehaviour {
  public:
    DashboardUIType _UIType = DashboardUIType::UI;
    engine::Ref<engine::GameObject> RPMNeedle;
    engine::Ref<engine::GameObject> KMHNeedle;

    // Filled by GetNeedles
    engine::Ref<engine::RectTransform> RPMNeedleUI;
    engine::Ref<engine::RectTransform> KMHNeedleUI;
    engine::Ref<engine::GameObject> RPMNeedleNGUI;
    engine::Ref<engine::GameObject> KMHNeedleNGUI;

    // Display values, written by the controller
    float RPM = 0.0f;
    float KMH = 0.0f;
    float Gear = 0.0f;

    void GetNeedles();
};

}  // namespace vehicle
