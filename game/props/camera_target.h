#pragma once
// CameraTarget: keeps its object looking at `m_TargetOffset`, after every other per-frame update
// has moved things. Without a target the frame's turn stops with an error in the log.

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace game {

class CameraTarget : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Transform> m_TargetOffset;

  protected:
    void LateUpdate() override;
};

}  // namespace game
