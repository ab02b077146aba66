/*
 * Drives a four-wheel TestCar through whole physics steps and checks what its wheel colliders
 * report and how the body moves. Typically a test builds a scene, lets the car drop onto its
 * springs, sets torque, brake or steering, steps again and reads rpm, slip, pose or velocity.
 * Torques stay set until changed, so the phases of one test follow on from each other. A test that
 * loops over cases in one place destroys the car or resets the engine before the next case.
 */
#include "platform/physics/wheel_collider.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/test_car.h"

namespace physics_test {
namespace {

using engine::Vector3;
using engine::WheelHit;

class WheelColliderTest : public PhysicsTest {
  protected:
    // The largest |slip| over the four wheels this step.
    static float MaxSlip(const TestCar& car, bool forward) {
        // A wheel without a ground hit is skipped, so a car with all four in the air gives 0.
        float most = 0.0f;
        for (const auto* wheel : car.wheels) {
            WheelHit hit;
            if (wheel->GetGroundHit(hit))
                most = std::max(most, std::fabs(forward ? hit.forwardSlip : hit.sidewaysSlip));
        }
        return most;
    }
};

TEST_F(WheelColliderTest, AWheelInTheAirSpinsUpUnderTorqueWithTheRpmOfItsSign) {
    for (float torque : {400.0f, -400.0f}) {
        TestCar car = MakeTestCar({0, 50, 0});
        // Without gravity the car hangs at 50 m and no wheel meets the ground during the run.
        car.body->SetUseGravity(false);
        car.rearLeft().SetMotorTorque(torque);
        Step(25);
        EXPECT_FALSE(car.rearLeft().isGrounded());
        const float rpm = car.rearLeft().rpm();
        EXPECT_GT(rpm * torque, 0.0f) << torque;
        EXPECT_GT(std::fabs(rpm), 100.0f);
        Step(25);
        EXPECT_GT(std::fabs(car.rearLeft().rpm()), std::fabs(rpm));  // still spinning up
        EXPECT_EQ(car.frontLeft().rpm(), 0.0f);
        // The next torque's car is created at the same spot, so this one has to go at once.
        engine::Object::DestroyImmediate(*car.root);
    }
}

TEST_F(WheelColliderTest, TheCarSettlesOnItsSpringsAtTheTargetPosition) {
    Ground();
    TestCar car = MakeTestCar({0, 0.3f, 0});
    Step(200);
    EXPECT_LT(car.speed(), 0.01f);
    for (const auto* wheel : car.wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.5f, 0.02f);  // half of the travel, as targetPosition says
        WheelHit hit;
        wheel->GetGroundHit(hit);
        // A quarter of the weight, 1,500 kg x 9.81 = 14,715 N; the wheels stand evenly around the
        // centre of mass, so the shares are equal.
        EXPECT_NEAR(hit.force, 6000.0f / 4 * 9.81f, 300.0f);
        EXPECT_NEAR(wheel->sprungMass(), 1500.0f, 1.0f);
    }
}

// Parked near either end of a 10 km road, a car stands on its four wheels at the springs' rest, as
// it does in the middle: the wheels' rays find the road however far they are from its centre.
TEST_F(WheelColliderTest, TheCarRestsOnItsWheelsAtTheFarEndsOfALongRoad) {
    // Spans z from -100 to 9,900 with its top at y = 0, so the cars stand 10 m from either end,
    // 4,990 m from its centre.
    Box("Road", {0, -0.5f, 4900}, {60, 1, 10000});
    const TestCar cars[] = {MakeTestCar({20, 0.3f, -90}), MakeTestCar({-20, 0.3f, 9890})};
    Step(200);
    for (const TestCar& car : cars) {
        EXPECT_LT(car.speed(), 0.01f);
        for (const auto* wheel : car.wheels) {
            ASSERT_TRUE(wheel->isGrounded()) << car.root->transform().position().z;
            Vector3 position;
            engine::Quaternion rotation;
            wheel->GetWorldPose(position, rotation);
            EXPECT_NEAR(position.y, 0.5f, 0.02f);
        }
    }
}

TEST_F(WheelColliderTest, TheCarAcceleratesTurnsAndStopsOnTheFlat) {
    Ground();
    TestCar car = MakeTestCar({0, 0.1f, 0});
    Step(50);
    car.Drive(2500.0f);
    float slip = 0.0f;
    for (int i = 0; i < 250; ++i) {
        Step();
        slip = std::max(slip, MaxSlip(car, true));
    }
    // Two wheels at 2,500 N m and 0.5 m radius push with about 10,000 N, some 1.6 m/s^2 on 6 t, or
    // about 8 m/s after 5 s before losses.
    EXPECT_GT(car.body->velocity().z, 5.0f);
    EXPECT_GT(car.rearLeft().rpm(), 0.0f);
    EXPECT_LT(slip, 0.35f);  // a moderate launch grips
    EXPECT_NEAR(car.heading(), 0.0f, 1.0f);

    car.Drive(800.0f);
    car.Steer(25.0f);
    Step(150);
    EXPECT_GT(car.heading(), 30.0f);  // turned right
    const float cornering = MaxSlip(car, false);
    EXPECT_GT(cornering, 0.01f);
    EXPECT_LT(cornering, 0.5f);

    car.Drive(0.0f);
    car.Steer(0.0f);
    car.Brake(8000.0f);
    for (int i = 0; i < 300; ++i) {
        Step();
        for (const auto* wheel : car.wheels) ASSERT_GE(wheel->rpm(), 0.0f) << "step " << i;  // never reversed
    }
    EXPECT_LT(car.speed(), 0.05f);
}

TEST_F(WheelColliderTest, ALockedBrakeSlidesWithHeavySlipAndAHardLaunchSpinsTheWheels) {
    Ground();
    TestCar car = MakeTestCar({0, 0.1f, 0});
    Step(50);
    // This asks for 40,000 N at the tread of each rear wheel, far above the roughly 14,700 N it
    // carries at rest, so the tyre cannot take it up.
    car.Drive(20000.0f);
    Step(10);
    EXPECT_GT(MaxSlip(car, true), 0.5f);
    car.Drive(0.0f);
    // Coasting lets the wheels fall back to the ground's speed, so the slip measured below comes
    // from the brake and not from the launch.
    Step(100);
    car.Brake(1e6f);
    Step(3);
    EXPECT_GT(car.speed(), 1.0f);
    EXPECT_GT(MaxSlip(car, true), 0.5f);
    EXPECT_EQ(car.rearLeft().rpm(), 0.0f);
}

TEST_F(WheelColliderTest, BrakedOnAGentleSlopeTheCarStaysPut) {
    engine::GameObject& slope = Box("Slope", {0, 0, 0}, {60, 1, 60});
    slope.transform().SetRotation(engine::Quaternion::Euler(-6.0f, 0, 0));  // rises towards +z
    TestCar car = MakeTestCar({0, 1.2f, 0});
    car.root->transform().SetRotation(engine::Quaternion::Euler(-6.0f, 0, 0));
    car.Brake(5000.0f);
    // Holding takes 6,000 x 9.81 x sin(6 degrees) x 0.5 = about 3,080 N m; the four brakes offer
    // 20,000.
    Step(150);
    const Vector3 settled = car.root->transform().position();
    Step(250);
    EXPECT_LT(Vector3::Distance(car.root->transform().position(), settled), 0.005f);
    EXPECT_LT(car.speed(), 0.01f);
    car.Brake(0.0f);
    Step(100);
    EXPECT_LT(car.body->velocity().z, -0.3f);  // released, it rolls down
}

// Any braked set of wheels whose torque covers m g sin(theta) r holds the car still on a slope, kept
// awake so that sleeping cannot hide a creep; a set too weak slips at its brakes' torque, so the car
// rolls at a = (m g sin(theta) - sum T / r) / (m + sum I / r^2).
TEST_F(WheelColliderTest, BrakedWheelsHoldTheCarOnASlopeWhenTheirTorqueSuffices) {
    enum Braked { Rear, Front, All };
    struct Case {
        const char* what;
        Braked braked;
        float grade, torque;
    };
    // The grades need about 2,930 N m (10 %) and 5,770 N m (20 %) in all. The first four cases
    // brake with 8,000 and hold; the last has 4,000 and rolls.
    const Case cases[] = {
        {"rear pair on 10 %", Rear, 0.1f, 4000},           {"rear pair on 20 %", Rear, 0.2f, 4000},
        {"front pair on 20 %", Front, 0.2f, 4000},         {"all four on 20 %", All, 0.2f, 2000},
        {"rear pair too weak for 20 %", Rear, 0.2f, 2000},
    };
    // The inertia is a solid disc's, 0.5 m r^2 = 10 kg m^2. Mass and radius repeat the values in
    // MakeTestCar and have to change with them.
    constexpr float kMass = 6000.0f, kRadius = 0.5f, kWheelInertia = 0.5f * 80.0f * kRadius * kRadius;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float angle = std::atan(c.grade) * 57.29578f;
        const engine::Quaternion tilt = engine::Quaternion::Euler(-angle, 0, 0);  // rises towards +z
        Box("Slope", {0, 0, 0}, {60, 1, 200}).transform().SetRotation(tilt);
        TestCar car = MakeTestCar(tilt * Vector3{0, 1.0f, 0});
        car.root->transform().SetRotation(tilt);
        for (std::size_t i = 0; i < car.wheels.size(); ++i) {
            const bool front = i < 2;
            // With Rear, c.braked == Front is false, so the wheels whose front is false (2 and 3)
            // match; with Front it is wheels 0 and 1.
            if (c.braked == All || front == (c.braked == Front)) car.wheels[i]->SetBrakeTorque(c.torque);
        }
        auto awake = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                car.body->WakeUp();
                Step();
            }
        };
        awake(150);
        const float braked = c.braked == All ? 4.0f : 2.0f;
        const float sine = std::sin(std::atan(c.grade));
        const float need = kMass * 9.81f * sine * kRadius;
        const Vector3 settled = car.root->transform().position();
        // Speed along the slope, uphill positive. The weak case is already rolling here, so its
        // acceleration comes from the change over the next 250 steps (5 s), not from the final
        // speed.
        const float before = Vector3::Dot(car.body->velocity(), tilt * Vector3::forward);
        awake(250);
        const float after = Vector3::Dot(car.body->velocity(), tilt * Vector3::forward);
        if (braked * c.torque >= need) {
            EXPECT_LT(Vector3::Distance(car.root->transform().position(), settled), 1e-4f);
            EXPECT_LT(car.speed(), 1e-4f);
        } else {
            // For the weak case (11,543 - 8,000) / (6,000 + 160) = 0.575 m/s^2. All four wheels
            // turn as the car rolls, so all four inertias count, braked or not.
            const float expected = (kMass * 9.81f * sine - braked * c.torque / kRadius) /
                                   (kMass + 4.0f * kWheelInertia / (kRadius * kRadius));
            EXPECT_NEAR((before - after) / 5.0f, expected, 0.03f * expected);
        }
        engine::Engine::Reset(clock_);
    }
}

TEST_F(WheelColliderTest, LessSidewaysStiffnessTurnsLess) {
    float previous = 1e9f;
    for (float stiffness : {1.0f, 0.3f, 0.1f}) {
        Ground();
        TestCar car = MakeTestCar({0, 0.1f, 0});
        for (auto* wheel : car.wheels) {
            auto curve = wheel->sidewaysFriction();
            curve.stiffness = stiffness;
            wheel->SetSidewaysFriction(curve);
        }
        Step(20);
        // A set speed gives the three runs the same start, so the headings can be compared by
        // stiffness.
        car.body->SetVelocity({0, 0, 15});
        car.Steer(20.0f);
        Step(100);
        EXPECT_LT(car.heading(), previous) << stiffness;
        previous = car.heading();
        engine::Engine::Reset(clock_);
    }
}

// Hashes every body's pose after 2,000 steps of a scripted drive. The stored value belongs to this
// binary's compiler and flags; retuning the tyre model or the ray tests changes it, and the test prints
// the new one.
TEST_F(WheelColliderTest, AScriptedDriveEndsInTheStoredState) {
    Ground();
    Box("Post", {6, 1, 40}, {1, 2, 1});
    engine::GameObject& crate = Box("Crate", {-3, 0.5f, 30}, {1, 1, 1});
    Body(crate, 200.0f);
    TestCar car = MakeTestCar({0, 0.1f, 0});
    for (int step = 0; step < 2000; ++step) {
        // The drive lasts 40 s: power for 10 s, coasting to 30 s, then braking, with the steering
        // swinging 10 degrees either way about every 9 s.
        const float t = step * 0.02f;
        car.Drive(t < 10.0f ? 2000.0f : 0.0f);
        car.Steer(10.0f * std::sin(t * 0.7f));
        car.Brake(t >= 30.0f ? 6000.0f : 0.0f);
        Step();
    }
    EXPECT_GT(car.root->transform().position().magnitude(), 50.0f);  // it did drive somewhere
    std::uint64_t hash = 1469598103934665603ull;
    // Works on the exact bits, so a change in the last bit of one float is enough to alter the
    // hash; the multiplication makes the order of the values count too.
    auto mix = [&](float f) {
        hash ^= std::bit_cast<std::uint32_t>(f);
        hash *= 1099511628211ull;
    };
    for (const engine::GameObject* object : {car.root, &crate}) {
        const Vector3 p = object->transform().position();
        const engine::Quaternion q = object->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
    }
    constexpr std::uint64_t kStored = 0xaa77cbd4b1ee08b3ull;
    if (hash != kStored)
        std::printf("scripted drive hash: 0x%016llxull\n", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kStored);
}

}  // namespace
}  // namespace physics_test
