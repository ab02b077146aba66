/*
 * Defines a 2D vector passed by value, with its plain arithmetic inline and constexpr. Compound
 * assignments are built on the binary operators and Lerp on LerpUnclamped. The lerp bodies follow
 * the free operators because they call them.
 */
#pragma once
// Two-component float vector (screen points, UI, planar maths). Value type; == is approximate: two
// vectors are equal when their difference is shorter than 1e-5. normalized() of a vector shorter
// than 1e-5 is zero. Angles in degrees.

#include <string>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // A length, shared by == and normalized(); == squares it to match sqrMagnitude().
    static constexpr float kEpsilon = 1e-5f;
    // Only declared here, since Vector2 is incomplete until its closing brace; the constexpr
    // values follow the struct.
    static const Vector2 zero, one, up, down, left, right;

    // Components by index 0..1; throws std::out_of_range otherwise.
    float operator[](int index) const;
    float& operator[](int index);

    // Length and direction
    float magnitude() const;
    // Skips the root, which is enough for comparing lengths: (3, 4) gives 25, to be tested against
    // a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    // Products and distances
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b);
    static constexpr Vector2 Max(Vector2 a, Vector2 b);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // Keeps the direction and shortens only vectors longer than maxLength; others come back
    // unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in [0, 180]; 0 if either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive counter-clockwise, in [-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);

    // Motion
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Returns target itself once it is within reach, so repeated calls end exactly on it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float d) {
    return {v.x * d, v.y * d};
}
constexpr Vector2 operator*(float d, Vector2 v) {
    return {v.x * d, v.y * d};
}
// d is not tested for zero; normalized() checks the length before dividing.
constexpr Vector2 operator/(Vector2 v, float d) {
    return {v.x / d, v.y / d};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float d) {
    return v = v * d;
}
constexpr Vector2& operator/=(Vector2& v, float d) {
    return v = v / d;
}
// Not transitive: with x at 0, 0.000008 and 0.000016, neighbours are equal but the two ends are
// not.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

// Chosen per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
constexpr Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
// t outside [0, 1] extrapolates: from 2 to 6 at t = 1.5 gives 8.
constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

}  // namespace engine
