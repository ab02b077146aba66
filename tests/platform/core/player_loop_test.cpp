/*
 * Checks how steps live and end in the player loop: a step runs once per Run of its own timing for
 * as long as it returns true, and leaves the loop when it returns false or throws. The loop is
 * static and shared by the tests, so the fixture empties it before and after each one.
 */
#include "platform/core/player_loop.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

using engine::PlayerLoop;
using engine::PlayerLoopTiming;

class PlayerLoopTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerLoop::Clear(); }
    void TearDown() override { PlayerLoop::Clear(); }
};

TEST_F(PlayerLoopTest, StepRunsUntilItReturnsFalse) {
    int calls = 0;
    PlayerLoop::Add(PlayerLoopTiming::Update, [&] { return ++calls < 3; });
    // The third call returns false, so the fourth and fifth runs find no step and the count stays
    // at 3.
    for (int i = 0; i < 5; ++i) PlayerLoop::Run(PlayerLoopTiming::Update);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(PlayerLoop::Pending(PlayerLoopTiming::Update), 0u);
}

TEST_F(PlayerLoopTest, StepAddedDuringRunWaitsForNextRunOfItsTiming) {
    std::vector<std::string> order;
    PlayerLoop::Add(PlayerLoopTiming::Update, [&] {
        order.push_back("outer");
        PlayerLoop::Add(PlayerLoopTiming::Update, [&] {
            order.push_back("inner");
            return false;
        });
        return false;
    });
    PlayerLoop::Run(PlayerLoopTiming::Update);
    EXPECT_EQ(order, (std::vector<std::string>{"outer"}));
    // Running another timing must not release the waiting inner step; only the next Update run
    // does.
    PlayerLoop::Run(PlayerLoopTiming::PreUpdate);
    EXPECT_EQ(order.size(), 1u);
    PlayerLoop::Run(PlayerLoopTiming::Update);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(PlayerLoopTest, ThrowingStepIsLoggedAndDroppedWhileOthersGoOn) {
    testing_support::LogCapture log;
    int survivor = 0;
    PlayerLoop::Add(PlayerLoopTiming::PostLateUpdate,
                    []() -> bool { throw std::runtime_error("step failed"); });
    PlayerLoop::Add(PlayerLoopTiming::PostLateUpdate, [&] { return ++survivor < 10; });
    PlayerLoop::Run(PlayerLoopTiming::PostLateUpdate);
    PlayerLoop::Run(PlayerLoopTiming::PostLateUpdate);
    // Added after the throwing step, yet it runs in both passes. It returns true until its tenth
    // call, so it is the one step still pending.
    EXPECT_EQ(survivor, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "PostLateUpdate: step failed"));
    EXPECT_EQ(PlayerLoop::Pending(PlayerLoopTiming::PostLateUpdate), 1u);
}
