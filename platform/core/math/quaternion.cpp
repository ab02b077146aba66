#include "platform/core/math/quaternion.h"

#include <cmath>
#include <cstdio>

#include "platform/core/math/mathf.h"

namespace engine {

namespace {

// Unit quaternion from an orthonormal basis (the rotated right, up and forward), picking the
// largest of w, x, y, z to divide by so that no branch loses precision.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Degrees in [0, 360); the float rounding of 359.9999... must not leave 360 behind.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const auto wrapped = static_cast<float>(degrees);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.magnitude();
    if (length < kEpsilon) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    const float d = Vector3::Dot(f, t);
    if (d < -1.0f + kEpsilon) {
        // Opposite directions: any axis square to them will do; take one that is not degenerate.
        Vector3 axis = Vector3::Cross(Vector3::right, f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
        return AngleAxis(180.0f, axis);
    }
    // The half-way quaternion: (from x to, 1 + from . to) normalised is the rotation by the angle
    // between them, without a trigonometric call.
    const Vector3 c = Vector3::Cross(f, t);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// With q = qy * qx * qz, the rotation matrix R = Ry Rx Rz has R12 = -sin x, (R02, R22) = cos x *
// (sin y, cos y). At the lock (cos x ~ 0) those vanish and y is read from R with z taken as 0.
// z is then read from Ry^T R = Rx Rz, whose first row is (cos z, -sin z, 0), so it always fits the
// y chosen: reading z straight from R would break the lock case. Double precision throughout, so a
// float quaternion reads back to the float angles it came from.
Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length == 0.0) return Vector3::zero;
    qx /= length, qy /= length, qz /= length, qw /= length;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy), m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy), m21 = 2.0 * (qy * qz + qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosX = std::hypot(m02, m22);
    const double ex = std::atan2(-m12, cosX);
    const double ey = cosX < 1e-6 ? std::atan2(-m20, m00) : std::atan2(m02, m22);
    const double sy = std::sin(ey), cy = std::cos(ey);
    const double ez = std::atan2(sy * m21 - cy * m01, cy * m00 - sy * m20);
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    axis = s < 1e-6f ? Vector3::right : Vector3{q.x / s, q.y / s, q.z / s}.normalized();
}

std::string Quaternion::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return text;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - kEpsilon ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr == 0.0f) return identity;
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) return identity;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Nearly parallel: sin(theta) vanishes and the straight blend is as exact.
    if (cosTheta > 0.9995f) return LerpUnclamped(a, b, t);
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float sb = Dot(a, b) < 0.0f ? -t : t;
    const float sa = 1.0f - t;
    return Normalize({a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
