#pragma once
// Internal: the world-wide settings behind Physics::gravity and Physics::queriesHitTriggers. They
// outlive any one Bullet world and return to the defaults at Engine::Reset.

#include "platform/core/math/vector3.h"

namespace engine::detail {

struct PhysicsSettings {
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline bool queriesHitTriggers = true;

    static void Reset() {
        gravity = {0.0f, -9.81f, 0.0f};
        queriesHitTriggers = true;
    }
};

}  // namespace engine::detail
