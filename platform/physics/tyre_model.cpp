#include "platform/physics/tyre_model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::tyre {
namespace {

// Roots are placed within this share of the slip velocity being solved for.
constexpr float kRootTolerance = 1.0f / 16384.0f;
// The search halves its bracket at least every third step, so this is never reached on a bracket
// of finite width; it only bounds the loop on values that are not numbers.
constexpr int kMaxRootSteps = 64;

float SignOf(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

// |slip| when the tyre's slip velocity along `axis` is u (sign included).
float SlipMagnitude(Axis axis, float u, float forwardSpeed) {
    return std::fabs(axis == Axis::Forward ? ForwardSlip(u + forwardSpeed, forwardSpeed)
                                           : SidewaysSlip(u, forwardSpeed));
}

// The point where g turns non-negative on [lo, hi], given gLo = g(lo) < 0 <= gHi = g(hi), to within
// `tolerance`, returned on its non-negative side. g is piecewise smooth here (the curve's pieces, the
// slip's speed floors), so a bracketed secant (Illinois: an end kept twice has its value halved)
// needs far fewer evaluations than halving. A secant that has settled moves an end by less than the
// tolerance while the other end stays far off, so then the point just past it is tried to close the
// bracket. The first step halves (across the whole range the curve bends too much for a secant to
// land well), and so does any step after two that did not halve the bracket, so it always shrinks.
template <typename F>
float FindRise(float lo, float gLo, float hi, float gHi, float tolerance, F&& g) {
    if (gLo >= 0.0f) return lo;  // a curve with no rise grips from zero slip
    int kept = 0;                // > 0: lo kept that many times in a row, < 0: hi
    auto take = [&](float x) {
        const float gx = g(x);
        if (gx >= 0.0f) {
            hi = x;
            gHi = gx;
            kept = kept > 0 ? kept + 1 : 1;
            if (kept >= 2) gLo *= 0.5f;
        } else {
            lo = x;
            gLo = gx;
            kept = kept < 0 ? kept - 1 : -1;
            if (kept <= -2) gHi *= 0.5f;
        }
    };
    float x = hi, oneStepAgo = hi - lo, twoStepsAgo = oneStepAgo;
    for (int i = 0; i < kMaxRootSteps && hi - lo > tolerance; ++i) {
        const float previous = x, width = hi - lo;
        const bool halve = i == 0 || width > 0.5f * twoStepsAgo;
        twoStepsAgo = oneStepAgo;
        oneStepAgo = width;
        x = halve ? 0.5f * (lo + hi) : hi - gHi * (width / (gHi - gLo));
        if (!(x > lo && x < hi)) x = 0.5f * (lo + hi);
        take(x);
        if (hi - lo > tolerance && std::fabs(x - previous) <= tolerance) {
            const float past = x == hi ? x - 0.5f * tolerance : x + 0.5f * tolerance;
            if (past > lo && past < hi) take(past);
        }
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
    auto residual = [&](float x) { return x + mobility * grip(x) - total; };
    const float tolerance = kRootTolerance * total;
    auto pastExtremum = [&](float x) { return slip(x) - curve.extremumSlip; };
    const float slipAtTotal = pastExtremum(total);
    // At zero slip velocity the slip is zero.
    const float extremum = slipAtTotal <= 0.0f ? total
                                               : FindRise(0.0f, -curve.extremumSlip, total, slipAtTotal,
                                                          tolerance, pastExtremum);
    const float atExtremum = residual(extremum);
    const float x = atExtremum >= 0.0f
                        ? FindRise(0.0f, residual(0.0f), extremum, atExtremum, tolerance, residual)
                        : FindRise(extremum, atExtremum, total, residual(total), tolerance, residual);
    return {sign * grip(x), sign * x};
}

float StepFreeSpin(const WheelState& wheel, float dt) {
    const float inertia = std::max(wheel.inertia, 1e-4f);
    float spin = (wheel.spin + dt * wheel.motorTorque / inertia) /
                 (1.0f + dt * std::max(wheel.dampingRate, 0.0f) / inertia);
    const float brake = std::fabs(wheel.brakeTorque) * dt / inertia;
    spin = std::fabs(spin) <= brake ? 0.0f : spin - SignOf(spin) * brake;
    return spin;
}

namespace {

// What every way the brake can go shares within one step.
struct Step {
    float dt;
    float inertia, radius, mass, load;
    const ContactState& contact;
    float forwardPeak, sidewaysPeak;
    bool slow;  // slow enough for the tyre to stick

    // The spin (rad/s) a forward tyre force takes off the wheel in the step.
    float Reaction(float forwardForce) const { return forwardForce * radius * dt / inertia; }
    // How far a force pair is into the friction circle of the peak grips (1 on it).
    float Circle(float fx, float fy) const {
        const float nx = forwardPeak > 0.0f ? fx / forwardPeak : (fx != 0.0f ? INFINITY : 0.0f);
        const float ny = sidewaysPeak > 0.0f ? fy / sidewaysPeak : (fy != 0.0f ? INFINITY : 0.0f);
        return std::sqrt(nx * nx + ny * ny);
    }
};

// The tyre's forces with the wheel either turning from `spin` (whatever the brake takes already
// taken off) or, when `held`, kept still by the brake so that it moves with the body.
WheelResult SolveTyre(const Step& step, float spin, bool held) {
    const float dt = step.dt;
    const float wheelSpin = held ? 0.0f : spin;
    const float forwardMobility =
        held ? dt / step.mass : dt * (step.radius * step.radius / step.inertia + 1.0f / step.mass);
    const float sidewaysMobility = dt / step.mass;
    const float forwardU0 = wheelSpin * step.radius - step.contact.forwardSpeed;
    const float sidewaysU0 = step.contact.sidewaysSpeed;

    WheelResult result;
    float fx = forwardU0 / forwardMobility;
    float fy = sidewaysU0 / sidewaysMobility;
    if (step.slow && step.Circle(fx, fy) <= 1.0f) {
        result.sticking = true;
    } else {
        fx = SolveSlidingAxis(Axis::Forward, forwardU0, step.contact.forwardSpeed, forwardMobility, step.load,
                              step.contact.forward)
                 .force;
        fy = SolveSlidingAxis(Axis::Sideways, sidewaysU0, step.contact.forwardSpeed, sidewaysMobility,
                              step.load, step.contact.sideways)
                 .force;
        const float combined = step.Circle(fx, fy);
        if (combined > 1.0f) {
            fx /= combined;
            fy /= combined;
        }
    }
    result.spin = held ? 0.0f : wheelSpin - step.Reaction(fx);
    result.forwardForce = fx;
    result.sidewaysForce = -fy;
    return result;
}

// Slips of the step's end state.
WheelResult WithSlips(const Step& step, WheelResult result) {
    if (result.sticking) return result;
    const float groundEnd = step.contact.forwardSpeed + result.forwardForce * step.dt / step.mass;
    result.forwardSlip = ForwardSlip(result.spin * step.radius, groundEnd);
    result.sidewaysSlip =
        SidewaysSlip(step.contact.sidewaysSpeed + result.sidewaysForce * step.dt / step.mass, groundEnd);
    return result;
}

}  // namespace

WheelResult StepWheel(const WheelState& wheel, const ContactState& contact, float dt) {
    const float inertia = std::max(wheel.inertia, 1e-4f);
    const float radius = std::max(wheel.radius, 1e-3f);
    const float load = std::max(contact.load, 0.0f);

    // Motor and damping first (damping implicit, so any rate is stable).
    const float spin = (wheel.spin + dt * wheel.motorTorque / inertia) /
                       (1.0f + dt * std::max(wheel.dampingRate, 0.0f) / inertia);
    const bool slow = std::max({std::fabs(contact.forwardSpeed), std::fabs(spin * radius),
                                std::fabs(contact.sidewaysSpeed)}) < kStickSpeed;
    const Step step{dt,
                    inertia,
                    radius,
                    std::max(contact.massShare, 1e-3f),
                    load,
                    contact,
                    contact.forward.Peak() * load,
                    contact.sideways.Peak() * load,
                    slow};
    const float brake = std::fabs(wheel.brakeTorque) * dt / inertia;  // spin it can take off in the step
    if (!(brake > 0.0f)) return WithSlips(step, SolveTyre(step, spin, false));

    // The brake, the tyre's reaction and the wheel's inertia act together: the brake either holds the
    // wheel still, passing on whatever the tyre asks up to its torque, or slips and takes its whole
    // torque off the way the wheel ends up turning. Only one of these is consistent with the tyre's
    // force while the grip rises with slip; they are tried in turn, the way the wheel turns first.
    const float way = spin > 0.0f ? 1.0f : (spin < 0.0f ? -1.0f : 0.0f);
    if (way != 0.0f) {
        const WheelResult turning = SolveTyre(step, spin - way * brake, false);
        if (turning.spin * way > 0.0f) return WithSlips(step, turning);
    }
    WheelResult held = SolveTyre(step, 0.0f, true);
    const float asked = spin - step.Reaction(held.forwardForce);  // what the brake must take off
    const float perSpin = inertia / (radius * dt);                // forward force per rad/s of reaction
    if (std::fabs(asked) <= brake) {
        if (held.sticking) {
            held.held = true;
            const float fy = -held.sidewaysForce;
            const float share = step.sidewaysPeak > 0.0f ? fy / step.sidewaysPeak : 0.0f;
            const float grip = step.forwardPeak * std::sqrt(std::max(1.0f - share * share, 0.0f));
            held.holdLow = std::max((spin - brake) * perSpin, -grip);
            held.holdHigh = std::min((spin + brake) * perSpin, grip);
        }
        return WithSlips(step, held);
    }
    const float slipWay = SignOf(asked);
    if (slipWay != way) {
        const WheelResult turning = SolveTyre(step, spin - slipWay * brake, false);
        if (turning.spin * slipWay > 0.0f) return WithSlips(step, turning);
    }
    // Past its grip peak a tyre can ask more of a locked wheel than of a turning one, leaving no
    // consistent state within the step: the wheel then stays locked and passes on what its brake holds.
    held.forwardForce = std::clamp(held.forwardForce, (spin - brake) * perSpin, (spin + brake) * perSpin);
    held.sticking = false;
    return WithSlips(step, held);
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
