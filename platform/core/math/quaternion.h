#pragma once
// Unit quaternion rotations in the engine's left-handed, y-up space, angles in degrees.
// Euler(x, y, z) rotates about z first, then x, then y: Euler(x, y, z) == AngleAxis(y, up) *
// AngleAxis(x, right) * AngleAxis(z, forward). Positive angles turn clockwise as seen from the tip
// of the axis (the left-hand rule), so Euler(0, 90, 0) * forward == right and Euler(90, 0, 0) *
// forward == down. a * b applies b first, then a. eulerAngles() returns each
// angle in [0, 360), x taken in [0, 90] or [270, 360); at x = +-90 the z angle is 0.
//
// A default-constructed Quaternion is the identity. == compares rotations approximately (dot product
// above 1 - 1e-6); q and -q, the same rotation, compare unequal as the sign is kept.

#include <string>

#include "platform/core/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr float kEpsilon = 1e-6f;
    static const Quaternion identity;

    // Construction
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of angle degrees about axis (any length); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `upwards` as it can be.
    // Identity for a zero forward; when forward and upwards are parallel, the shortest turn from
    // Vector3::forward to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
    // Shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Reading back
    Vector3 eulerAngles() const;
    // angle in [0, 360] degrees; axis is unit length (right for the identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    std::string ToString() const;

    // Relations
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees of the rotation taking a to b, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    // Unit length; identity when q is (near) zero.
    static Quaternion Normalize(Quaternion q);

    // Interpolation along the shorter arc; t clamped to [0, 1] unless Unclamped
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: the result applies b, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}
// Rotates v; the quaternion must be unit length.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}

}  // namespace engine
