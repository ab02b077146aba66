#pragma once
// Small numeric helpers of the car controller. The vehicle smoothing rule "x moves towards t by
// f" is MoveBy(x, t, Rate(k)) with f = clamp(k x frame time, 0, 1). Ratio and ClampSafe keep a
// zero tuning value (a gear speed, a radius, a suspension travel) from turning into NaN or infinity
// that the physics would then spread: a ratio over zero is 0, and NaN clamps to the lower bound.

namespace vehicle::detail {

// Clamps, reading NaN as `lo`.
constexpr float ClampSafe(float value, float lo, float hi) {
    return value >= lo ? (value <= hi ? value : hi) : lo;
}
constexpr float Clamp01Safe(float value) {
    return ClampSafe(value, 0.0f, 1.0f);
}

// num / den, or 0 when den is 0.
constexpr float Ratio(float num, float den) {
    return den != 0.0f ? num / den : 0.0f;
}

// The smoothing factor of rate k (per second) over dt seconds.
constexpr float Rate(float k, float dt) {
    return ClampSafe(k * dt, 0.0f, 1.0f);
}

// x moved towards t by the factor f.
constexpr float MoveBy(float x, float t, float f) {
    return x + (t - x) * f;
}

}  // namespace vehicle::detail
