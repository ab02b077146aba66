/*
 * Checks the scalar helpers against tables of worked values, then steps SmoothDamp through many
 * frames. The tables carry a label or the inputs into the failure message, so a failing row can be
 * found without a debugger. The SmoothDamp tests feed each result and the updated velocity back
 * in, as a caller would do from frame to frame.
 */
#include "platform/core/math/mathf.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

using engine::Mathf;

namespace {

TEST(Mathf, ScalarFunctionsMatchTheirTable) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // Some rows fix a choice between plausible answers. Repeat wraps negatives upwards, so -1 in a
    // length of 3 gives 2. DeltaAngle takes the shorter way, and a half turn counts as +180.
    // LerpAngle does not wrap its result: 350 + 20 * 0.5 = 360, not 0. Round sends halves to the
    // even neighbour, so 0.5 gives 0 and 2.5 gives 2. A negative step makes MoveTowards go away
    // from the target. SmoothStep at 0.25 gives 0.0625 * (3 - 0.5) = 0.15625 of the range.
    const Case cases[] = {
        {"Repeat(7, 3)", Mathf::Repeat(7, 3), 1},
        {"Repeat(-1, 3)", Mathf::Repeat(-1, 3), 2},
        {"Repeat(-3, 3)", Mathf::Repeat(-3, 3), 0},
        {"Repeat(370, 360)", Mathf::Repeat(370, 360), 10},
        {"PingPong(3, 2)", Mathf::PingPong(3, 2), 1},
        {"PingPong(-1, 2)", Mathf::PingPong(-1, 2), 1},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle(0, 180)", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0, 540), 180},
        {"DeltaAngle(-720, 90)", Mathf::DeltaAngle(-720, 90), 90},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350, 10, 0.5f), 360},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"Round(0.5)", Mathf::Round(0.5f), 0},
        {"Round(1.5)", Mathf::Round(1.5f), 2},
        {"Round(2.5)", Mathf::Round(2.5f), 2},
        {"Round(-0.5)", Mathf::Round(-0.5f), 0},
        {"Round(-1.5)", Mathf::Round(-1.5f), -2},
        {"Round(2.6)", Mathf::Round(2.6f), 3},
        {"RoundToInt(3.5)", static_cast<float>(Mathf::RoundToInt(3.5f)), 4},
        {"FloorToInt(-0.5)", static_cast<float>(Mathf::FloorToInt(-0.5f)), -1},
        {"CeilToInt(-0.5)", static_cast<float>(Mathf::CeilToInt(-0.5f)), 0},
        {"MoveTowards(0, 10, 3)", Mathf::MoveTowards(0, 10, 3), 3},
        {"MoveTowards(9, 10, 3)", Mathf::MoveTowards(9, 10, 3), 10},
        {"MoveTowards(0, -10, 3)", Mathf::MoveTowards(0, -10, 3), -3},
        {"MoveTowards(0, 10, -3)", Mathf::MoveTowards(0, 10, -3), -3},
        {"Lerp(0, 10, 1.5)", Mathf::Lerp(0, 10, 1.5f), 10},
        {"LerpUnclamped(0, 10, 1.5)", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
        {"InverseLerp(10, 20, 15)", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"InverseLerp(10, 20, 30)", Mathf::InverseLerp(10, 20, 30), 1},
        {"InverseLerp(5, 5, 5)", Mathf::InverseLerp(5, 5, 5), 0},
        {"SmoothStep(0, 10, 0.25)", Mathf::SmoothStep(0, 10, 0.25f), 1.5625f},
        {"Sign(0)", Mathf::Sign(0), 1},
        {"Sign(-0.1)", Mathf::Sign(-0.1f), -1},
        {"Clamp(5, 1, 3)", Mathf::Clamp(5.0f, 1.0f, 3.0f), 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The allowance grows with the values: a gap of 0.5 passes at 1e6, while 1e-5 is already too
    // much at 1. Next to zero only a minute gap such as 1e-44 passes.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.0f + 1e-5f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 0.0f, true},          {0.0f, 1e-44f, true},
        {0.0f, 1e-30f, false},      {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, velocity, smoothTime, maxSpeed, dt;
    };
    // Covers rising and falling targets, a speed limit, a smooth time of zero and long time steps.
    const Case cases[] = {
        {0, 10, 0, 0.3f, Mathf::Infinity, 1.0f / 60},
        {10, -5, 0, 0.1f, Mathf::Infinity, 0.05f},
        {0, 10, 0, 0.3f, 5.0f, 1.0f / 60},
        {0, 1, 0, 0.0f, Mathf::Infinity, 0.1f},
        {0, 100, 0, 1.0f, Mathf::Infinity, 0.5f},
        // Already rushing at the target: the spring would carry it past without the stop.
        {0, 1, 40, 0.5f, Mathf::Infinity, 0.1f},
        {5, 0, -100, 0.2f, Mathf::Infinity, 1.0f / 30},
    };
    for (const Case& c : cases) {
        float value = c.from;
        float velocity = c.velocity;
        for (int frame = 0; frame < 1000; ++frame) {
            // The velocity is passed by reference and must survive from one frame to the next.
            const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
            // Monotonic towards the target and never past it.
            EXPECT_GE((next - value) * (c.to - c.from), 0.0f) << "frame " << frame;
            // Multiplying by the direction of travel lets one check serve both ways: from 10 to -5
            // both factors are negative, so the product stays positive.
            EXPECT_GE((c.to - next) * (c.to - c.from), 0.0f) << "frame " << frame;
            if (c.velocity == 0) {
                // Only the row limited to 5 units per second is really bound here, to about 0.083
                // per frame; the factor 1.001 leaves room for rounding.
                EXPECT_LE(std::fabs(next - value), c.maxSpeed * c.dt * 1.001f) << "frame " << frame;
            }
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(Mathf, SmoothDampAtRestOnAPausedFrameStaysFinite) {
    float velocity = 0;
    // With a time step of 0, dividing by it would give NaN or infinity; value and velocity must
    // come back unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.2f, Mathf::Infinity, 0), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(1, 3, velocity, 0.2f, Mathf::Infinity, 0), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

}  // namespace
