#include "platform/physics/tyre_model.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A quarter of a bus (a 6 t one unless told) on one wheel, moving at `speed`.
tyre::ContactState Quarter(float speed, float mass = 1500.0f) {
    tyre::ContactState contact;
    contact.massShare = mass;
    contact.load = mass * 9.81f;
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

// A quarter of the shipped 9 t bus on one of its wheels: 100 kg, 0.5 m, so 12.5 kg m^2.
constexpr float kBusQuarter = 2250.0f;
constexpr float kBusWheelInertia = 12.5f;

tyre::WheelState BusWheel(float brakeTorque, float speed) {
    tyre::WheelState wheel;
    wheel.inertia = kBusWheelInertia;
    wheel.dampingRate = 0.0f;
    wheel.brakeTorque = brakeTorque;
    wheel.spin = speed / wheel.radius;
    return wheel;
}

// A rolling wheel braked below its grip, on its quarter of the bus, step after step to a stop. The
// brake slows wheel and body together: a = T / (r (m + I / r^2)), the same at every speed, so the
// stop takes v^2 / 2a; the wheel turns slower every step, never backwards and never faster than the
// ground (its slip never turns positive). One step at 1 m/s under 4,000 N m once spun the wheel from
// 2 to 4.38 rad/s.
TEST(TyreModel, ABrakedWheelStopsAtTheBrakesRateDownToAStandstill) {
    for (const float torque : {500.0f, 1500.0f, 4000.0f}) {
        for (const float speed : {0.5f, 1.0f, 2.0f, 3.2f, 6.0f}) {
            SCOPED_TRACE(testing::Message() << torque << " N m from " << speed << " m/s");
            tyre::WheelState wheel = BusWheel(torque, speed);
            tyre::ContactState contact = Quarter(speed, kBusQuarter);
            const float r = wheel.radius;
            const float expected = torque / (r * (kBusQuarter + kBusWheelInertia / (r * r)));
            float distance = 0.0f;
            int steps = 0;
            while (contact.forwardSpeed > 0.0f && steps < 1000) {
                const tyre::WheelResult result = tyre::StepWheel(wheel, contact, kDt);
                const float before = contact.forwardSpeed;
                const float after = before + result.forwardForce * kDt / kBusQuarter;
                ASSERT_LE(result.spin, wheel.spin) << "step " << steps;
                ASSERT_GE(result.spin, 0.0f) << "step " << steps;
                ASSERT_LE(result.forwardSlip, 0.0f) << "step " << steps;
                ASSERT_LE(result.spin * r, std::max(after, 0.0f) + 1e-4f) << "step " << steps;
                // Once the tyre has built its slip, every step but the last (which stops what is left)
                // slows at the brake's rate.
                if (steps >= 2 && after > 0.0f) {
                    ASSERT_NEAR((before - after) / kDt, expected, 0.02f * expected) << "step " << steps;
                }
                distance += 0.5f * (before + std::max(after, 0.0f)) * kDt;
                wheel.spin = result.spin;
                contact.forwardSpeed = after;
                ++steps;
            }
            EXPECT_LE(contact.forwardSpeed, 1e-4f);
            EXPECT_GE(contact.forwardSpeed, -1e-4f);  // stopped, not pushed back
            EXPECT_NEAR(distance, speed * speed / (2.0f * expected), 0.02f * distance + speed * kDt);
        }
    }
}

// Braked harder than its grip (a light load), the wheel locks and slides: the deceleration lies
// between the curve's sliding and peak grip times g, and the wheel never turns backwards.
TEST(TyreModel, ABrakeStrongerThanTheGripLocksTheWheel) {
    for (const float speed : {1.0f, 3.0f, 8.0f}) {
        SCOPED_TRACE(testing::Message() << "from " << speed << " m/s");
        tyre::WheelState wheel = BusWheel(4000.0f, speed);
        tyre::ContactState contact = Quarter(speed, 300.0f);  // grip 2,900 N against 8,000 N of brake
        float distance = 0.0f;
        for (int step = 0; step < 1000 && contact.forwardSpeed > 0.0f; ++step) {
            const tyre::WheelResult result = tyre::StepWheel(wheel, contact, kDt);
            ASSERT_GE(result.spin, 0.0f);
            ASSERT_LE(result.forwardSlip, 0.0f);
            ASSERT_LE(result.spin, wheel.spin);
            if (step >= 5) {
                ASSERT_EQ(result.spin, 0.0f) << "step " << step;  // the brake stops the wheel's spin first
            }
            const float after = contact.forwardSpeed + result.forwardForce * kDt / contact.massShare;
            distance += 0.5f * (contact.forwardSpeed + std::max(after, 0.0f)) * kDt;
            wheel.spin = result.spin;
            contact.forwardSpeed = after;
        }
        const float slide = contact.forward.asymptoteValue * 9.81f, peak = contact.forward.Peak() * 9.81f;
        EXPECT_GE(distance, speed * speed / (2.0f * peak));
        EXPECT_LE(distance, speed * speed / (2.0f * slide) + speed * kDt);
    }
}

// A standing wheel whose brake holds it reports the range of force the brake and grip allow: the
// brake's torque over the radius either way, within the tyre's peak grip.
TEST(TyreModel, AHeldWheelReportsWhatItsBrakeAndGripCanHold) {
    struct Case {
        float torque, mass, low, high;
    };
    for (const Case c : {Case{1500.0f, kBusQuarter, -3000.0f, 3000.0f},
                         Case{4000.0f, 300.0f, -300.0f * 9.81f, 300.0f * 9.81f}}) {
        SCOPED_TRACE(c.torque);
        tyre::WheelState wheel = BusWheel(c.torque, 0.0f);
        const tyre::WheelResult result = tyre::StepWheel(wheel, Quarter(0.02f, c.mass), kDt);
        EXPECT_TRUE(result.held);
        EXPECT_EQ(result.spin, 0.0f);
        EXPECT_NEAR(result.forwardForce, -0.02f * c.mass / kDt, 0.5f);
        EXPECT_NEAR(result.holdLow, c.low, 1.0f);
        EXPECT_NEAR(result.holdHigh, c.high, 1.0f);
    }
    // Rolling with the ground, a lightly braked wheel sticks but is not held.
    const tyre::WheelResult rolling =
        tyre::StepWheel(BusWheel(100.0f, 0.2f), Quarter(0.2f, kBusQuarter), kDt);
    EXPECT_TRUE(rolling.sticking);
    EXPECT_FALSE(rolling.held);
    EXPECT_GT(rolling.spin, 0.0f);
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
