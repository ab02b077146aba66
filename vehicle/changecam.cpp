/*
 * Toggles between two camera rigs according to which one is active when ChangeCamera is called.
 * The state lives in the rigs themselves, so switching them elsewhere changes what the next call
 * does.
 */
#include "vehicle/changecam.h"

#include "platform/core/log.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterComponent<changecam>("changecam")
                              .Field("veh1", &changecam::veh1)
                              .Field("veh2", &changecam::veh2)
                              .Method("ChangeCamera", &changecam::ChangeCamera);

// An empty reference counts as inactive.
bool IsActive(const engine::Ref<engine::GameObject>& rig) {
    return rig && rig->activeSelf();
}

void SetActive(const engine::Ref<engine::GameObject>& rig, bool active) {
    if (rig) rig->SetActive(active);
}

}  // namespace

void changecam::ChangeCamera() {
    if (IsActive(veh2)) {
        // With both rigs active, this leaves veh1 showing and hides veh2.
        SetActive(veh1, true);
        SetActive(veh2, false);
        engine::Debug::Log("haha");
    } else if (IsActive(veh1)) {
        engine::Debug::Log("hehe");
        SetActive(veh2, true);
        SetActive(veh1, false);
    }
}

}  // namespace vehicle
