#include "game/props/pendulum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using engine::Mathf;
using engine::Quaternion;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr double kStep = 0.02;  // one fixed step per frame

// The object's z angle relative to its rest angle, in (-180, 180].
float SwingAngle(const engine::GameObject& object, float restZ) {
    return Mathf::DeltaAngle(restZ, object.transform().eulerAngles().z);
}

TEST(Pendulum, SwingsFromTheRotationItStartsWithWrappedIntoAHalfTurnEitherWay) {
    testing_support::EngineHarness harness;
    harness.LoadFixture("game/props.json");
    harness.RunFrames(1);
    const auto& pendulum = harness.Get<Pendulum>("Swing");
    EXPECT_NEAR(Mathf::DeltaAngle(pendulum.swingFrom.eulerAngles().z, -170.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(pendulum.swingTo.eulerAngles().z, 10.0f, 1e-3f);
    EXPECT_EQ(pendulum.pendulumRotation(-90.0f), pendulum.swingTo);
}

struct SwingCase {
    const char* name;
    float angle;
    float speed;  // a quarter swing (pi / 2 / speed seconds) is a whole number of steps
    float restX, restZ;
};

class PendulumSwing : public ::testing::TestWithParam<SwingCase> {};

// One full swing of 2 pi / speed seconds: it starts at the -angle end, passes the rest angle a
// quarter swing later going up, reaches +angle at half the swing, passes the rest angle again
// going down and is back at -angle; between the ends it moves one way only and never beyond them.
TEST_P(PendulumSwing, TakesTwoPiOverSpeedForOneSwingBetweenTheEndAngles) {
    const SwingCase c = GetParam();
    engine::Player player;
    engine::GameObject& object = engine::GameObject::Create("Swing");
    object.transform().SetEulerAngles({c.restX, 0.0f, c.restZ});
    auto& pendulum = object.AddComponent<Pendulum>();
    pendulum.angle = c.angle;
    pendulum.speed = c.speed;

    const float period = 2.0f * kPi / c.speed;
    const int steps = static_cast<int>(std::lround(period / kStep));
    ASSERT_EQ(steps % 4, 0);
    constexpr float kTolerance = 0.01f;
    float previous = -c.angle;
    for (int step = 1; step <= steps; ++step) {
        player.RunFrames(1, kStep);
        const float swing = SwingAngle(object, c.restZ);
        ASSERT_LE(std::abs(swing), c.angle + kTolerance) << step;
        ASSERT_NEAR(object.transform().eulerAngles().x, c.restX, 1e-3f) << step;
        const bool rising = step <= steps / 2;
        if (rising) {
            ASSERT_GE(swing, previous - kTolerance) << step;
        } else {
            ASSERT_LE(swing, previous + kTolerance) << step;
        }
        previous = swing;
        if (step == steps / 4 || step == 3 * steps / 4) {
            EXPECT_NEAR(swing, 0.0f, kTolerance) << step;
        }
        if (step == steps / 2) {
            EXPECT_NEAR(swing, c.angle, kTolerance) << step;
        }
        if (step == steps) {
            EXPECT_NEAR(swing, -c.angle, kTolerance) << step;
        }
    }
    EXPECT_NEAR(*pendulum.swingClock, period, 1e-3f);
}

const SwingCase kSwingCases[] = {
    {"TwoSecondSwing", 30.0f, kPi, 0.0f, 0.0f},
    {"FourSecondSwingOffItsRest", 60.0f, kPi / 2.0f, 0.0f, 45.0f},
    {"EightSecondSwingTiltedAndWrapped", 80.0f, kPi / 4.0f, 20.0f, 300.0f},
};
INSTANTIATE_TEST_SUITE_P(Swings, PendulumSwing, ::testing::ValuesIn(kSwingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At the default speed a swing takes 2 pi / 1.5 = 4.19 s.
TEST(Pendulum, TheDefaultSwingTakesAboutFourPointTwoSeconds) {
    engine::Player player;
    engine::GameObject& object = engine::GameObject::Create("Swing");
    auto& pendulum = object.AddComponent<Pendulum>();
    pendulum.angle = 45.0f;
    EXPECT_EQ(pendulum.speed, 1.5f);

    const double period = 2.0 * std::numbers::pi / 1.5;
    const int half = static_cast<int>(std::lround(period / 2.0 / kStep));
    player.RunFrames(half, kStep);
    EXPECT_NEAR(SwingAngle(object, 0.0f), 45.0f, 0.05f);
    player.RunFrames(static_cast<int>(std::lround(period / kStep)) - half, kStep);
    EXPECT_NEAR(SwingAngle(object, 0.0f), -45.0f, 0.05f);
}

}  // namespace
}  // namespace game
