// The shipped bus prefab braking and standing, against first principles. Under the service brake,
// which is weaker than the grip, it slows at a = n T / (r (m + n I / r^2)) all the way to a
// standstill, no wheel ever turning faster than the road and the anti-lock never letting go. On a
// slope the handbrake (rear pair, 1.25 T each) and the service brake hold it still, their torque
// being more than m g sin(theta) r; released, it rolls back at (m g sin(theta) - n c v / r^2) /
// (m + n I / r^2), c being the wheels' drag with the pedals up.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/vehicle/case_name.h"
#include "tests/vehicle/shipped_bus_fixture.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;
using vehicle_test::PrintTo;

constexpr float kG = 9.81f;

// The loaded bus's mass and its wheels (all alike on the shipped bus).
struct Build {
    float mass, radius, inertia;
    float wheels;
    const WheelCollider* wheel;
};
Build BuildOf(engine::GameObject& bus) {
    const auto wheels = bus.GetComponentsInChildren<WheelCollider>();
    const WheelCollider& wheel = *wheels.at(0);
    return {bus.GetComponent<engine::Rigidbody>()->mass(), wheel.radius(),
            0.5f * wheel.mass() * wheel.radius() * wheel.radius(), static_cast<float>(wheels.size()), &wheel};
}

struct StopCase {
    const char* what;
    float speed;  // m/s the brake is pressed at
};

class BusStopTest : public ShippedBusTest, public ::testing::WithParamInterface<StopCase> {
  protected:
    void SetUp() override {
        ShippedBusTest::SetUp();
        if (IsSkipped()) return;
        StartOnTestGround();
        if (HasFatalFailure()) return;
        car_->autoReverse = false;  // so the pedal keeps braking once the bus stands
    }
};

TEST_P(BusStopTest, TheServiceBrakeSlowsAtItsRateToAStandstill) {
    const StopCase& c = GetParam();
    input_->SetKey(KeyCode::UpArrow, true);
    RunUntil([&] { return ForwardSpeed() >= c.speed; }, 60.0f);
    input_->SetKey(KeyCode::UpArrow, false);
    RunSeconds(1.0f);  // the gas pedal comes up

    const Build build = BuildOf(*bus_);
    const float expected =
        build.wheels * car_->brake /
        (build.radius * (build.mass + build.wheels * build.inertia / (build.radius * build.radius)));
    ASSERT_LT(car_->brake / build.radius, kG * build.mass / build.wheels);  // weaker than the grip

    input_->SetKey(KeyCode::DownArrow, true);
    float last = ForwardSpeed(), mostSlip = -1.0f, fullSpeed = -1.0f;
    Vector3 fullFrom;
    int releases = 0, speedUps = 0;
    std::vector<float> slowing[3];  // per frame under the full pedal: above 3 m/s, 1 to 3, below 1
    for (int frame = 0; frame < 1000 && last > 1e-3f; ++frame) {
        const bool pressed = car_->brakeInput > 0.1f;  // what this frame's physics step brakes by
        RunFrames(1);
        const float now = ForwardSpeed();
        if (now > last + 1e-5f) ++speedUps;
        for (const auto& wheel : car_->allWheelColliders) {
            WheelHit hit;
            if (wheel->GetGroundHit(hit)) mostSlip = std::max(mostSlip, hit.forwardSlip);
            if (pressed && wheel->brakeTorque() == 0.0f) ++releases;
        }
        if (car_->brakeInput > 0.99f) {
            if (fullSpeed < 0.0f) {
                fullSpeed = now;
                fullFrom = bus_->transform().position();
            } else if (now > 0.1f) {
                slowing[last > 3.0f ? 0 : (last > 1.0f ? 1 : 2)].push_back((last - now) / kStep);
            }
        }
        last = now;
    }
    ASSERT_LE(last, 1e-3f) << "still moving";
    EXPECT_LE(mostSlip, 1e-3f) << "a braked wheel turned faster than the road";
    EXPECT_EQ(speedUps, 0);
    EXPECT_EQ(releases, 0) << "the anti-lock let go of a brake below the grip";
    for (const std::vector<float>& band : slowing) {
        if (band.empty()) continue;
        float sum = 0.0f;
        for (float a : band) {
            EXPECT_GT(a, 0.9f * expected);
            sum += a;
        }
        EXPECT_NEAR(sum / static_cast<float>(band.size()), expected, 0.03f * expected);
    }
    ASSERT_GT(fullSpeed, 0.0f);
    const float distance = (bus_->transform().position() - fullFrom).magnitude();
    EXPECT_NEAR(distance, fullSpeed * fullSpeed / (2.0f * expected), 0.03f * distance + fullSpeed * kStep);

    // It stands on the pedal, which does not turn into reverse.
    RunSeconds(2.0f);
    EXPECT_FALSE(car_->reversing);
    EXPECT_LT(std::fabs(ForwardSpeed()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BusStopTest,
                         ::testing::Values(StopCase{"from 1.5 m/s", 1.5f}, StopCase{"from 3 m/s", 3.0f},
                                           StopCase{"from 6 m/s", 6.0f}, StopCase{"from 12 m/s", 12.0f}),
                         CaseName{});

enum class Hold { Handbrake, ServiceBrake, Released };

struct SlopeCase {
    const char* what;
    float grade;  // rise over run
    Hold hold;
};

class BusSlopeTest : public ShippedBusTest, public ::testing::WithParamInterface<SlopeCase> {
  protected:
    void SetUp() override {
        ShippedBusTest::SetUp();
        if (IsSkipped()) return;
        const engine::Quaternion tilt = MakeSlope(GetParam().grade);
        LoadBus(tilt * Vector3{0, 0.2f, 0}, tilt);  // facing up the slope
        ASSERT_NE(car_, nullptr);
        body_ = bus_->GetComponent<engine::Rigidbody>().get();
        downhill_ = tilt * Vector3::back;
    }
    // Frames with the body kept awake: sleeping would stop a creep and hide it.
    void RunAwake(float seconds) {
        for (int i = 0; i < std::lround(seconds / kStep); ++i) {
            body_->WakeUp();
            RunFrames(1);
        }
    }
    float DownhillSpeed() const { return Vector3::Dot(body_->velocity(), downhill_); }

    engine::Rigidbody* body_ = nullptr;
    Vector3 downhill_;
};

TEST_P(BusSlopeTest, HeldItStandsStillAndReleasedItRollsAtGravitysRate) {
    const SlopeCase& c = GetParam();
    const Build build = BuildOf(*bus_);
    const float sine = std::sin(std::atan(c.grade));
    input_->SetKey(KeyCode::Space, c.hold == Hold::Handbrake);
    if (c.hold == Hold::ServiceBrake) {  // as a driver component would, which no reverse logic overrides
        car_->AIController = true;
        car_->brakeInput = 1.0f;
    }

    if (c.hold == Hold::Released) {
        RunAwake(1.0f);
        const float from = DownhillSpeed();
        RunAwake(1.0f);
        const float to = DownhillSpeed();
        const float speed = 0.5f * (from + to);
        const float drag =
            build.wheels * build.wheel->wheelDampingRate() * speed / (build.radius * build.radius);
        const float expected = (build.mass * kG * sine - drag) /
                               (build.mass + build.wheels * build.inertia / (build.radius * build.radius));
        EXPECT_NEAR(to - from, expected, 0.03f * expected);
        return;
    }
    const float torque = c.hold == Hold::Handbrake ? 2.0f * 1.25f * car_->brake : build.wheels * car_->brake;
    ASSERT_GT(torque, build.mass * kG * sine * build.radius);  // enough to hold
    RunAwake(3.0f);
    const Vector3 stood = bus_->transform().position();
    RunAwake(10.0f);
    EXPECT_LT((bus_->transform().position() - stood).magnitude(), 1e-4f) << "crept down the slope";
    EXPECT_LT(std::fabs(DownhillSpeed()), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Slopes, BusSlopeTest,
                         ::testing::Values(SlopeCase{"handbrake on 10 %", 0.1f, Hold::Handbrake},
                                           SlopeCase{"handbrake on 20 %", 0.2f, Hold::Handbrake},
                                           SlopeCase{"service brake on 10 %", 0.1f, Hold::ServiceBrake},
                                           SlopeCase{"service brake on 20 %", 0.2f, Hold::ServiceBrake},
                                           SlopeCase{"released on 10 %", 0.1f, Hold::Released},
                                           SlopeCase{"released on 20 %", 0.2f, Hold::Released}),
                         CaseName{});

}  // namespace
}  // namespace vehicle_test
