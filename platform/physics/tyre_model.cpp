#include "platform/physics/tyre_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::tyre {
namespace {

// Enough halvings to place a root within 1/16384 of the slip velocity.
constexpr int kBisections = 14;

float SignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// |slip| when the tyre's slip velocity along `axis` is u (sign included).
float SlipMagnitude(Axis axis, float u, float forwardSpeed) {
    return std::fabs(axis == Axis::Forward ? ForwardSlip(u + forwardSpeed, forwardSpeed)
                                           : SidewaysSlip(u, forwardSpeed));
}

template <typename F>
float Bisect(float lo, float hi, F&& positiveAtOrAbove) {
    for (int i = 0; i < kBisections; ++i) {
        const float mid = 0.5f * (lo + hi);
        (positiveAtOrAbove(mid) ? hi : lo) = mid;
    }
    return hi;
}

// Solves the symmetric 3x3 system m * x = r by Cramer's rule; false when it is (near) singular.
bool Solve3(const std::array<std::array<double, 3>, 3>& m, const std::array<double, 3>& r,
            std::array<double, 3>& x) {
    auto det = [](const std::array<std::array<double, 3>, 3>& a) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    double scale = 0.0;
    for (const auto& row : m)
        for (double v : row) scale = std::max(scale, std::fabs(v));
    if (std::fabs(d) <= 1e-9 * scale * scale * scale) return false;
    for (int c = 0; c < 3; ++c) {
        auto mc = m;
        for (int row = 0; row < 3; ++row) mc[row][c] = r[row];
        x[c] = det(mc) / d;
    }
    return true;
}

}  // namespace

float ForwardSlip(float surfaceSpeed, float groundSpeed) {
    const float scale = std::max({std::fabs(groundSpeed), std::fabs(surfaceSpeed), kSlipSpeedFloor});
    return std::clamp((surfaceSpeed - groundSpeed) / scale, -1.0f, 1.0f);
}

float SidewaysSlip(float sidewaysSpeed, float forwardSpeed) {
    const float speed = std::sqrt(forwardSpeed * forwardSpeed + sidewaysSpeed * sidewaysSpeed);
    return sidewaysSpeed / std::max(speed, kSlipSpeedFloor);
}

AxisResult SolveSlidingAxis(Axis axis, float u0, float forwardSpeed, float mobility, float load,
                            const WheelFrictionCurve& curve) {
    if (u0 == 0.0f || load <= 0.0f || mobility <= 0.0f) return {0.0f, u0};
    const float sign = SignOf(u0);
    const float total = std::fabs(u0);
    auto slip = [&](float x) { return SlipMagnitude(axis, sign * x, forwardSpeed); };
    auto grip = [&](float x) { return load * curve.Evaluate(slip(x)); };
    // The slip velocity x left after the step satisfies x + mobility * grip(x) = total. Below the
    // curve's extremum that is monotonic; past it there may be a second root, and the tyre keeps
    // the grip side when it can reach it in this step.
    auto left = [&](float x) { return x + mobility * grip(x) - total >= 0.0f; };
    const float extremum =
        slip(total) <= curve.extremumSlip ? total
                                          : Bisect(0.0f, total, [&](float x) { return slip(x) >= curve.extremumSlip; });
    const float x = left(extremum) ? Bisect(0.0f, extremum, left) : Bisect(extremum, total, left);
    return {sign * grip(x), sign * x};
}

float StepFreeSpin(const WheelState& wheel, float dt) {
    const float inertia = std::max(wheel.inertia, 1e-4f);
    float spin = (wheel.spin + dt * wheel.motorTorque / inertia) / (1.0f + dt * std::max(wheel.dampingRate, 0.0f) / inertia);
    const float brake = std::fabs(wheel.brakeTorque) * dt / inertia;
    spin = std::fabs(spin) <= brake ? 0.0f : spin - SignOf(spin) * brake;
    return spin;
}

WheelResult StepWheel(const WheelState& wheel, const ContactState& contact, float dt) {
    const float inertia = std::max(wheel.inertia, 1e-4f);
    const float radius = std::max(wheel.radius, 1e-3f);
    const float mass = std::max(contact.massShare, 1e-3f);
    const float load = std::max(contact.load, 0.0f);

    // Motor and damping first (damping implicit, so any rate is stable), then the brake, which
    // can hold the wheel at zero but never turn it backwards.
    float spin = (wheel.spin + dt * wheel.motorTorque / inertia) / (1.0f + dt * std::max(wheel.dampingRate, 0.0f) / inertia);
    const float brake = std::fabs(wheel.brakeTorque) * dt / inertia;
    const bool locked = std::fabs(spin) <= brake;
    const float brakeLeft = locked ? brake - std::fabs(spin) : 0.0f;
    spin = locked ? 0.0f : spin - SignOf(spin) * brake;

    // A locked wheel is part of the body; a free one lets the tyre spin it as well.
    const float forwardMobility = locked ? dt / mass : dt * (radius * radius / inertia + 1.0f / mass);
    const float sidewaysMobility = dt / mass;
    const float forwardU0 = spin * radius - contact.forwardSpeed;
    const float sidewaysU0 = contact.sidewaysSpeed;
    const float forwardPeak = contact.forward.Peak() * load;
    const float sidewaysPeak = contact.sideways.Peak() * load;
    auto circle = [&](float fx, float fy) {
        const float nx = forwardPeak > 0.0f ? fx / forwardPeak : (fx != 0.0f ? INFINITY : 0.0f);
        const float ny = sidewaysPeak > 0.0f ? fy / sidewaysPeak : (fy != 0.0f ? INFINITY : 0.0f);
        return std::sqrt(nx * nx + ny * ny);
    };

    WheelResult result;
    const bool slow = std::max({std::fabs(contact.forwardSpeed), std::fabs(spin * radius),
                                std::fabs(contact.sidewaysSpeed)}) < kStickSpeed;
    float fx = forwardU0 / forwardMobility;
    float fy = sidewaysU0 / sidewaysMobility;
    if (slow && circle(fx, fy) <= 1.0f) {
        result.sticking = true;
    } else {
        fx = SolveSlidingAxis(Axis::Forward, forwardU0, contact.forwardSpeed, forwardMobility, load, contact.forward).force;
        fy = SolveSlidingAxis(Axis::Sideways, sidewaysU0, contact.forwardSpeed, sidewaysMobility, load, contact.sideways).force;
        const float combined = circle(fx, fy);
        if (combined > 1.0f) {
            fx /= combined;
            fy /= combined;
        }
    }

    // The tyre's reaction turns the wheel; a locked wheel turns only once it beats the brake.
    const float reaction = fx * radius * dt / inertia;
    if (locked)
        spin = std::fabs(reaction) <= brakeLeft ? 0.0f : -SignOf(reaction) * (std::fabs(reaction) - brakeLeft);
    else
        spin -= reaction;

    const float groundEnd = contact.forwardSpeed + fx * dt / mass;
    result.spin = spin;
    result.forwardForce = fx;
    result.sidewaysForce = -fy;
    result.forwardSlip = result.sticking ? 0.0f : ForwardSlip(spin * radius, groundEnd);
    result.sidewaysSlip = result.sticking ? 0.0f : SidewaysSlip(contact.sidewaysSpeed - fy * dt / mass, groundEnd);
    return result;
}

void SprungMasses(std::span<const float> x, std::span<const float> z, float mass, std::span<float> out) {
    const std::size_t n = std::min({x.size(), z.size(), out.size()});
    if (n == 0) return;
    const double even = static_cast<double>(mass) / static_cast<double>(n);
    // Least change from an even split that sums to the mass and has no moment about the centre:
    // shares = even + A^T lambda with (A A^T) lambda = residual, A's rows being 1, x and z.
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += x[i];
        sz += z[i];
        sxx += double(x[i]) * x[i];
        szz += double(z[i]) * z[i];
        sxz += double(x[i]) * z[i];
    }
    std::array<double, 3> lambda{0, 0, 0};
    const std::array<std::array<double, 3>, 3> full{{{double(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}}};
    if (!Solve3(full, {0.0, -even * sx, -even * sz}, lambda)) {
        // Wheels in a line: balance along the line that has spread, or split evenly.
        lambda = {0, 0, 0};
        const bool alongZ = szz * n - sz * sz >= sxx * n - sx * sx;
        const double s = alongZ ? sz : sx, ss = alongZ ? szz : sxx;
        const double det = n * ss - s * s;
        if (det > 1e-9 * std::max(1.0, ss * n)) {
            const double l1 = (-even * s) * n / det;
            const double l0 = -s * l1 / n;
            lambda = {l0, alongZ ? 0.0 : l1, alongZ ? l1 : 0.0};
        }
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double share = even + lambda[0] + lambda[1] * x[i] + lambda[2] * z[i];
        out[i] = static_cast<float>(std::max(share, 0.01 * even));
        sum += out[i];
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<float>(out[i] * (mass / sum));
}

}  // namespace engine::tyre
