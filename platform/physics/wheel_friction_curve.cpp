/*
 * Evaluates the grip curve in pieces chosen by |slip|: a rise, an ease to the asymptote, then a
 * constant. Peak bounds the same curve without needing a slip.
 */
#include "platform/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/reflection.h"

namespace engine {

static const auto wheelFrictionCurveType = RegisterStruct<WheelFrictionCurve>("WheelFrictionCurve")
                                               .Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
                                               .Field("extremumValue", &WheelFrictionCurve::extremumValue)
                                               .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
                                               .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
                                               .Field("stiffness", &WheelFrictionCurve::stiffness);

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    const float k = std::max(stiffness, 0.0f);
    // No rising part: the asymptote value holds at every slip, and the division by extremumSlip
    // below is avoided.
    if (extremumSlip <= 0.0f) return k * std::max(asymptoteValue, 0.0f);
    if (s < extremumSlip) {
        // Hermite from (0, 0) with slope 2 * value / slip to a flat extremum: the cubic terms
        // cancel and leave value * (2t - t^2).
        const float t = s / extremumSlip;
        // With the forward defaults, slip 0.2 gives t = 0.5 and a coefficient of 0.75.
        return k * extremumValue * (2.0f * t - t * t);
    }
    // Reached only with asymptoteSlip above extremumSlip, so the divisor is positive.
    if (s < asymptoteSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        const float ease = t * t * (3.0f - 2.0f * t);
        return k * std::max(extremumValue + (asymptoteValue - extremumValue) * ease, 0.0f);
    }
    // If the asymptote does not lie beyond the extremum, the extremum value is kept.
    return k * std::max(asymptoteSlip > extremumSlip ? asymptoteValue : extremumValue, 0.0f);
}

float WheelFrictionCurve::Peak() const {
    // No piece rises above its end values, so the larger one bounds the curve.
    return std::max(stiffness, 0.0f) * std::max({extremumValue, asymptoteValue, 0.0f});
}

}  // namespace engine
