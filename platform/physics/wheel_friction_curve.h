#pragma once
// A tyre's grip as a function of slip, in the shape the original engine authors it: from (0, 0)
// rising to (extremumSlip, extremumValue) with a flat tangent there, then easing to
// (asymptoteSlip, asymptoteValue) with a flat tangent again, and flat beyond. Evaluate gives the
// friction coefficient (force per newton of load) for |slip|, already multiplied by stiffness, so a
// wheel's grip scales with stiffness. Plain value type; the wheel collider keeps a copy per direction.

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The original engine's defaults for a wheel's rolling and sideways directions.
    static constexpr WheelFrictionCurve DefaultForward() { return {0.4f, 1.0f, 0.8f, 0.5f, 1.0f}; }
    static constexpr WheelFrictionCurve DefaultSideways() { return {0.2f, 1.0f, 0.5f, 0.75f, 1.0f}; }

    // Friction coefficient at |slip| (the sign of slip is ignored), times stiffness; never negative.
    float Evaluate(float slip) const;
    // The largest value the curve reaches, times stiffness: the grip that static friction may use.
    float Peak() const;
};

}  // namespace engine
