#pragma once
// BumperDetectionTrigger: the follow camera's obstacle detector, on the bumper object (a trigger
// sphere on a body that only its transform moves; CameraBumper makes it). It keeps the colliders
// that overlap it, as the trigger messages report them after each physics step (so it answers for
// where the bumper stood at the last step), and names the first that counts: not a
// trigger itself, not on or below an ignored transform, and not on an object that carries a
// component of an ignored type (registered type names, "VehCarController" say).

#include <string>
#include <vector>

#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"

namespace vehicle {

class BumperDetectionTrigger : public engine::MonoBehaviour {
  public:
    void SetIgnores(const std::vector<engine::Ref<engine::Transform>>& ignores,
                    const std::vector<std::string>& ignoreTypes);
    // The first overlapping collider that counts, or none.
    engine::Ref<engine::Collider> Detected() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    bool Ignored(const engine::Collider& collider) const;

    std::vector<engine::Ref<engine::Transform>> ignores_;
    std::vector<std::string> ignoreTypes_;
    engine::Fresh<std::vector<engine::Ref<engine::Collider>>> overlapping_;
};

}  // namespace vehicle
