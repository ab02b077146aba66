#pragma once
// Needlepress: the pedal buttons' needle animation switch. pres sets the animator bool "needle" on
// `nedl`'s object (pedal pressed), unpres clears it.

#include "platform/anim/animator.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

class Needlepress : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Animator> nedl;

    void pres();
    void unpres();

  private:
    void SetNeedle(bool pressed) const;
};

}  // namespace vehicle
