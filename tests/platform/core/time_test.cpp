/*
 * Feeds a hand-driven clock to the engine's frame timing and checks game time, real time and the
 * number of fixed steps per frame. The timing state is static, so the fixture resets it with a new
 * clock before each test.
 */
#include "platform/core/time.h"

#include <ostream>

#include <gtest/gtest.h>

using engine::FrameTime;
using engine::Time;
using engine::VirtualClock;

namespace {

// Runs one frame and returns how many fixed steps it ran.
int Frame(VirtualClock& clock, double seconds) {
    // The clock must move before the frame begins, or the frame would not see the time.
    clock.Advance(seconds);
    FrameTime::BeginFrame();
    int steps = 0;
    while (FrameTime::BeginFixedStep()) {
        ++steps;
        // Inside a fixed step, deltaTime reads as the fixed step length.
        EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
        FrameTime::EndFixedStep();
    }
    return steps;
}

class TimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock_ = std::make_shared<VirtualClock>();
        FrameTime::Reset(clock_);
    }
    std::shared_ptr<VirtualClock> clock_;
};

}  // namespace

TEST_F(TimeTest, OneSecondOfFramesRunsFiftyFixedSteps) {
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += Frame(*clock_, 1.0 / 60.0);
    EXPECT_EQ(steps, 50);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    EXPECT_EQ(Time::frameCount(), 60);
}

struct ScaleCase {
    float scale;
    double expectedGameTime;
    int expectedSteps;
    // Lets gtest print the case readably on failure.
    friend std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
        return out << "scale " << c.scale;
    }
};

class TimeScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, GameTimeFollowsScaleWhileRealTimeDoesNot) {
    Time::SetTimeScale(GetParam().scale);
    int steps = 0;
    for (int i = 0; i < 100; ++i) steps += Frame(*clock_, 0.01);
    EXPECT_NEAR(Time::time(), GetParam().expectedGameTime, 1e-4);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-4);
    EXPECT_EQ(steps, GetParam().expectedSteps);
}

// One real second at scale 0.3 is 0.3 s of game time, or 15 steps of 0.02 s.
INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{0.0f, 0.0, 0}, ScaleCase{0.3f, 0.3, 15},
                                           ScaleCase{1.0f, 1.0, 50}));

TEST_F(TimeTest, StalledFrameIsCappedSoFixedStepsCannotSpiral) {
    int steps = Frame(*clock_, 5.0);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0, 1e-6);
    // Uncapped, 5 s would need 250 steps.
    EXPECT_LE(steps, 17);
}
