#pragma once
// Behaviour: a component that can be switched on and off. Switching it while its object is active
// sends OnEnable/OnDisable at once; Start is never sent from here (it waits for the frame loop).
// Disabling a script does not stop its routines; deactivating its object does.

#include "platform/core/component.h"

namespace engine {

class Behaviour : public Component {
  public:
    bool enabled() const { return enabledFlag_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

}  // namespace engine
