#pragma once
// The AI driver's route data: the waypoints it drives through and the zones where it brakes, as
// lists of scene transforms. They only hold the lists; no run-time code reads them yet.

#include <vector>

#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"

namespace vehicle {

class VehAIWaypointsContainer : public engine::MonoBehaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> waypoints;
};

class VehAIBrakeZonesContainer : public engine::MonoBehaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> brakeZones;
};

}  // namespace vehicle
