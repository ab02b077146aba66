#pragma once
// Three-component float vector in the engine's left-handed space: x right, y up, z forward.
// Value type; == is approximate: two vectors are equal when their difference is shorter than 1e-5.
// normalized() of a vector shorter than 1e-5 is zero. Angles in degrees. Cross follows the usual
// formula, which in a left-handed space gives Cross(up, forward) == right.

#include <string>

#include "platform/core/math/vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr float kEpsilon = 1e-5f;
    static const Vector3 zero, one, up, down, left, right, forward, back;

    // Components by index 0..2; throws std::out_of_range otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    // Length and direction
    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    // Products and distances
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b);
    static constexpr Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Unsigned angle in [0, 180]; 0 if either vector is (near) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle from -> to in [-180, 180], positive when the turn is clockwise seen from the tip of axis
    // (as Quaternion::AngleAxis turns): SignedAngle(forward, right, up) == 90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    // Projections; a (near) zero normal projects to zero
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // inNormal must be unit length.
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);

    // Motion
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns a towards b at an even angular rate while the length goes straight from |a| to |b|, t
    // clamped to [0, 1]. With either one (near) zero it is Lerp; opposite vectors turn about some
    // axis perpendicular to a.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Critically damped spring, as Mathf::SmoothDamp, with maxSpeed capping the speed's length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float d) {
    return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator*(float d, Vector3 v) {
    return {v.x * d, v.y * d, v.z * d};
}
constexpr Vector3 operator/(Vector3 v, float d) {
    return {v.x / d, v.y / d, v.z / d};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& v, float d) {
    return v = v * d;
}
constexpr Vector3& operator/=(Vector3& v, float d) {
    return v = v / d;
}
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
constexpr Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}
constexpr Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

}  // namespace engine
