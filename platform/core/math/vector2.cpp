/*
 * Implements the Vector2 operations that need a root, trigonometry, text formatting or an index
 * check. Limits are compared as squared lengths, so a root is taken only when a vector must be
 * rescaled.
 */
#include "platform/core/math/vector2.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/core/math/mathf.h"

namespace engine {

namespace {
constexpr float Vector2::*kComponents[] = {&Vector2::x, &Vector2::y};
}

float Vector2::operator[](int index) const {
    // Reuses the index check of the other overload; the reference is only read, so a const vector
    // stays unchanged.
    return const_cast<Vector2&>(*this)[index];
}

float& Vector2::operator[](int index) {
    if (index < 0 || index > 1) throw std::out_of_range("Invalid Vector2 index!");
    return this->*kComponents[index];
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > kEpsilon ? *this / length : zero;
}

std::string Vector2::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // Expects a unit inNormal: (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqr = delta.sqrMagnitude();
    // Squaring drops the sign, so a negative delta is kept out here and steps away from target
    // instead; equal points return before the division by zero length.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

}  // namespace engine
