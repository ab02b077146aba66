#pragma once
// soundoff: keeps the whole game silent while it is active: every frame it sets the listener's
// master volume to 0, whatever else set it since.

#include "platform/core/mono_behaviour.h"

namespace game {

class soundoff : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

}  // namespace game
