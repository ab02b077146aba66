/*
 * Implements the Vector3 operations that need roots, trigonometry, formatting or an index check,
 * testing for tiny lengths before dividing by them. SignedAngle builds on Angle, and
 * ProjectOnPlane on Project. SmoothDamp carries its motion from one call to the next in the
 * caller's currentVelocity.
 */
#include "platform/core/math/vector3.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/core/math/mathf.h"

namespace engine {

namespace {
// Member pointers map an index to a field without treating x, y, z as an array.
constexpr float Vector3::*kComponents[] = {&Vector3::x, &Vector3::y, &Vector3::z};
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

float& Vector3::operator[](int index) {
    if (index < 0 || index > 2) throw std::out_of_range("Invalid Vector3 index!");
    return this->*kComponents[index];
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > kEpsilon ? *this / length : zero;
}

std::string Vector3::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return text;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the side of axis on which the cross product falls matters, not the length of axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero;
    // Dividing by the squared length allows an onNormal of any length: (3, 4, 0) onto (2, 0, 0)
    // scales it by 6 / 4, giving (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqr = delta.sqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A near-zero vector has no direction to turn, so the blend is straight.
    if (lengthA < kEpsilon || lengthB < kEpsilon) return Lerp(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    // Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3.
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    // Nearly parallel: the straight blend of the directions is as exact.
    if (cosine > 0.9995f) return Lerp(from, to, t).normalized() * length;
    // The unit direction perpendicular to `from` in the plane of the turn.
    Vector3 side = to - from * cosine;
    float sideLength = side.magnitude();
    // Near-parallel input has already returned, so a tiny side means opposite directions, where
    // any perpendicular will do. Crossing with right would vanish for a from along x, hence the
    // switch to up.
    if (sideLength < 1e-4f) {
        side = Cross(from, Mathf::Abs(from.x) < 0.9f ? right : up);
        sideLength = side.magnitude();
    }
    side /= sideLength;
    const float angle = std::acos(cosine) * t;
    return (from * std::cos(angle) + side * std::sin(angle)) * length;
}

// The scalar spring of Mathf::SmoothDamp on all three axes at once; only the speed cap and the
// overshoot test look at the vector as a whole.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Capping the gap caps the speed; target is then moved to match, while originalTarget keeps
    // the real goal for the overshoot test.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // temp must be computed first, as it needs the velocity from before this update.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive dot means output has passed the goal; it snaps there, and the zeroed velocity
    // stops the next call from carrying on past it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero;
    }
    return output;
}

}  // namespace engine
