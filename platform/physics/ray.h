#pragma once
// A ray: an origin and a direction, normalised on construction (a zero direction stays zero).

#include "platform/core/math/vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vector3::forward;
};

}  // namespace engine
