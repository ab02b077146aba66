#include "platform/physics/tyre_model.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "platform/physics/wheel_friction_curve.h"

namespace {

using engine::WheelFrictionCurve;
namespace tyre = engine::tyre;

constexpr float kDt = 0.02f;

TEST(WheelFrictionCurve, PassesThroughItsKnotsFlatAtExtremumAndAsymptote) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.5f);
    // Rising to the extremum, falling after it, flat tangents on both knots.
    EXPECT_LT(curve.Evaluate(0.2f), curve.Evaluate(0.3f));
    EXPECT_GT(curve.Evaluate(0.5f), curve.Evaluate(0.7f));
    EXPECT_NEAR(curve.Evaluate(0.399f), 1.0f, 1e-4f);
    EXPECT_NEAR(curve.Evaluate(0.799f), 0.5f, 1e-4f);
}

TEST(WheelFrictionCurve, StiffnessScalesTheWholeCurve) {
    WheelFrictionCurve curve = WheelFrictionCurve::DefaultSideways();
    const float full = curve.Evaluate(0.3f);
    curve.stiffness = 0.5f;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0.5f * full);
    EXPECT_FLOAT_EQ(curve.Peak(), 0.5f);
}

TEST(TyreSlip, DefinitionsAreBoundedAndSigned) {
    EXPECT_FLOAT_EQ(tyre::ForwardSlip(10.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(tyre::ForwardSlip(0.0f, 10.0f), -1.0f);  // locked at speed
    EXPECT_FLOAT_EQ(tyre::ForwardSlip(10.0f, 0.0f), 1.0f);   // burnout from rest
    EXPECT_FLOAT_EQ(tyre::ForwardSlip(-10.0f, 10.0f), -1.0f);
    EXPECT_FLOAT_EQ(tyre::SidewaysSlip(10.0f, 0.0f), 1.0f);  // sliding sideways
    EXPECT_NEAR(tyre::SidewaysSlip(-1.0f, 10.0f), -0.0995f, 1e-4f);
    // Below the floor speed slips stay small instead of blowing up.
    EXPECT_NEAR(tyre::ForwardSlip(0.01f, 0.0f), 0.02f, 1e-6f);
}

TEST(TyreModel, AWheelInTheAirSpinsUpUnderTorqueAndTheBrakeStopsItWithoutReversing) {
    tyre::WheelState wheel;
    wheel.motorTorque = 100.0f;
    for (int i = 0; i < 50; ++i) wheel.spin = tyre::StepFreeSpin(wheel, kDt);
    EXPECT_GT(wheel.spin, 30.0f);
    wheel.motorTorque = 0.0f;
    wheel.brakeTorque = 500.0f;
    for (int i = 0; i < 100; ++i) {
        wheel.spin = tyre::StepFreeSpin(wheel, kDt);
        ASSERT_GE(wheel.spin, 0.0f);
    }
    EXPECT_EQ(wheel.spin, 0.0f);
    wheel.motorTorque = -100.0f;  // the brake holds a weaker motor
    EXPECT_EQ(tyre::StepFreeSpin(wheel, kDt), 0.0f);
}

// A quarter of a 6 t bus on one wheel, moving at `speed`.
tyre::ContactState Quarter(float speed) {
    tyre::ContactState contact;
    contact.massShare = 1500.0f;
    contact.load = 1500.0f * 9.81f;
    contact.forwardSpeed = speed;
    return contact;
}

TEST(TyreModel, ALockedBrakeSlowsTheBodyWithFullSlipAndNeverReversesTheWheel) {
    tyre::WheelState wheel;
    wheel.brakeTorque = 1e6f;
    wheel.spin = 20.0f / wheel.radius;
    tyre::ContactState contact = Quarter(20.0f);
    const tyre::WheelResult result = tyre::StepWheel(wheel, contact, kDt);
    EXPECT_EQ(result.spin, 0.0f);
    EXPECT_LT(result.forwardForce, 0.0f);
    EXPECT_LT(result.forwardSlip, -0.5f);
}

TEST(TyreModel, AHardLaunchSlipsPastAHalfAndASoftOneGrips) {
    struct Case {
        float torque;
        bool heavy;
    };
    for (const Case c : {Case{20000.0f, true}, Case{1500.0f, false}}) {
        tyre::WheelState wheel;
        wheel.motorTorque = c.torque;
        tyre::ContactState contact = Quarter(0.0f);
        tyre::WheelResult result;
        for (int i = 0; i < 10; ++i) {
            result = tyre::StepWheel(wheel, contact, kDt);
            wheel.spin = result.spin;
            contact.forwardSpeed += result.forwardForce * kDt / contact.massShare;
        }
        if (c.heavy)
            EXPECT_GT(result.forwardSlip, 0.5f) << c.torque;
        else
            EXPECT_LT(result.forwardSlip, 0.2f) << c.torque;
        EXPECT_GT(result.forwardForce, 0.0f);
    }
}

TEST(TyreModel, SidewaysGripFallsWithStiffness) {
    float previous = 1e30f;
    for (float stiffness : {1.0f, 0.5f, 0.25f}) {
        tyre::ContactState contact = Quarter(15.0f);
        contact.sidewaysSpeed = 3.0f;  // sliding at about 11 degrees
        contact.sideways.stiffness = stiffness;
        const tyre::WheelResult result = tyre::StepWheel({}, contact, kDt);
        EXPECT_LT(result.sidewaysForce, 0.0f);  // pushes back against the slide
        EXPECT_LT(-result.sidewaysForce, previous);
        previous = -result.sidewaysForce;
    }
}

TEST(TyreModel, ASlowContactSticksWithinItsGripAndSlidesBeyondIt) {
    tyre::WheelState locked;
    locked.brakeTorque = 1e6f;
    tyre::ContactState contact = Quarter(0.05f);  // gravity's creep on a slope in one step
    tyre::WheelResult result = tyre::StepWheel(locked, contact, kDt);
    EXPECT_TRUE(result.sticking);
    EXPECT_NEAR(result.forwardForce, -0.05f * contact.massShare / kDt, 1.0f);
    contact.load = 10.0f;  // almost no load: cannot hold
    result = tyre::StepWheel(locked, contact, kDt);
    EXPECT_FALSE(result.sticking);
    EXPECT_LE(-result.forwardForce, 10.0f * contact.forward.Peak() + 1e-3f);
}

TEST(TyreModel, SprungMassesSumToTheMassAndBalanceAboutTheCentre) {
    const std::array<float, 4> x{-1.0f, 1.0f, -1.0f, 1.0f};
    const std::array<float, 4> z{2.0f, 2.0f, -3.0f, -3.0f};  // centre 2 m behind the front axle
    std::array<float, 4> shares{};
    tyre::SprungMasses(x, z, 5000.0f, shares);
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), 5000.0f, 0.1f);
    float moment = 0.0f;
    for (int i = 0; i < 4; ++i) moment += shares[i] * z[i];
    EXPECT_NEAR(moment, 0.0f, 1.0f);
    EXPECT_NEAR(shares[0], 1500.0f, 1.0f);  // front axle carries 3/5
    EXPECT_NEAR(shares[0], shares[1], 1e-3f);
}

}  // namespace
