#pragma once
// VehResetScene: releasing the key R reloads the active scene by its build index (at the end of
// the frame, as every scene change).

#include "platform/core/mono_behaviour.h"

namespace vehicle {

class VehResetScene : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

}  // namespace vehicle
