/*
 * Re-aims the object once per frame and keeps nothing between frames, so a reassigned
 * `m_TargetOffset` takes effect at the next LateUpdate.
 */
#include "game/props/camera_target.h"

#include "platform/scene/reflection.h"

namespace game {

void CameraTarget::LateUpdate() {
    transform().LookAt(*m_TargetOffset);
}

namespace {
const auto registration = engine::RegisterComponent<CameraTarget>("CameraTarget")
                              .Field("m_TargetOffset", &CameraTarget::m_TargetOffset);
}  // namespace

}  // namespace game
