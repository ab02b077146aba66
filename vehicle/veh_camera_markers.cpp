/*
 * Turns the fixed camera's object towards its player once a frame, after checking that one is set;
 * the two marker types have no behaviour and are only registered by name.
 */
#include "vehicle/veh_camera_markers.h"

#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto cockpitType = engine::RegisterComponent<VehCockpitCamera>("VehCockpitCamera");
const auto wheelType = engine::RegisterComponent<VehWheelCamera>("VehWheelCamera");
const auto fixedType = engine::RegisterComponent<VehChildFixedCam>("VehChildFixedCam")
                           .Field("player", &VehChildFixedCam::player);

}  // namespace

void VehChildFixedCam::Update() {
    if (!missing_->AllPresent(*this, player ? "" : "player to look at")) return;
    transform().LookAt(*player);
}

}  // namespace vehicle
