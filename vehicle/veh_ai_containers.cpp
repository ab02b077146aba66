/*
 * Registers the two route containers with the component registry during static initialisation,
 * each under its class name and with its one list of transforms as a field.
 */
#include "vehicle/veh_ai_containers.h"

#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto waypointsType = engine::RegisterComponent<VehAIWaypointsContainer>("VehAIWaypointsContainer")
                               .Field("waypoints", &VehAIWaypointsContainer::waypoints);
const auto brakeZonesType = engine::RegisterComponent<VehAIBrakeZonesContainer>("VehAIBrakeZonesContainer")
                                .Field("brakeZones", &VehAIBrakeZonesContainer::brakeZones);

}  // namespace
}  // namespace vehicle
