#pragma once
// Steermove: a drag handle. When the primary pointer button goes down over its own collider (a
// ray from the main camera through the pointer, hitting within 100 units), the object jumps to the
// point 100 units along that ray, not to the hit point. Without a main camera or a collider a
// press does nothing (missing_reference_log.h).

#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/physics/collider.h"
#include "vehicle/missing_reference_log.h"

namespace vehicle {

class Steermove : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Collider> coll;  // its own, cached at start

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Fresh<MissingReferenceLog> missing_;
};

}  // namespace vehicle
