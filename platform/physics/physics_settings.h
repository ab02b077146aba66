#pragma once
// Internal: the world-wide settings behind Physics::gravity and Physics::queriesHitTriggers. They
// outlive any one Bullet world and are process state (process_state.h): the defaults below again
// after Engine::Reset, whether or not a world was ever made.

#include "platform/core/math/vector3.h"

namespace engine::detail {

struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

    static PhysicsSettings& Current();
};

}  // namespace engine::detail
