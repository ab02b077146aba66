#pragma once
// PhysicMaterial: a named surface (friction and bounciness), shared by the colliders that name it.
// Where two surfaces touch, the averages of their friction and bounciness apply, as the original
// engine combines them by default. A collider's `material()` is its own copy, named
// "<name> (Instance)", made at first use, which is the name scripts compare against.

#include <string>

#include "platform/core/object.h"

namespace engine {

class PhysicMaterial final : public Object {
  public:
    explicit PhysicMaterial(std::string name = {}) : Object(std::move(name)) {}
    PhysicMaterial(const PhysicMaterial& other) = default;

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
};

}  // namespace engine
