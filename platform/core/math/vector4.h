/*
 * Component-wise arithmetic on four floats, with w treated like x, y and z in sums, scaling, Dot
 * and comparison.
 */
#pragma once
// Four-component float vector: homogeneous points and matrix columns. Value type; == is approximate
// (difference shorter than 1e-5), like the other vectors.

#include "platform/core/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // A direction (w 0) or, with w 1, a point.
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it, so (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    explicit constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr float kEpsilon = 1e-5f;
    // Declared here and defined below the struct, because a constexpr member of type Vector4 needs
    // the complete type.
    static const Vector4 zero, one;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float d) {
    return {v.x * d, v.y * d, v.z * d, v.w * d};
}
constexpr Vector4 operator*(float d, Vector4 v) {
    return v * d;
}
constexpr Vector4 operator/(Vector4 v, float d) {
    return {v.x / d, v.y / d, v.z / d, v.w / d};
}
// Compares squared lengths, which avoids a square root. The whole difference counts, not each
// component: 6e-6 in all four gives 1.44e-10, above the 1e-10 limit, so those vectors are unequal.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
