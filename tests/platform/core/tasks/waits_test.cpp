/*
 * Starts engine waits inside small coroutines, steps simulated frames, and checks in which frame
 * and with which status the tasks end. A frame driver in the shared fixture moves time and the
 * player loop, so nothing finishes by real waiting: a wait ends when it is called or while the
 * driver runs frames. Clock choice, resume timing and cancellation are tables of cases fed to one
 * test body apiece. Coroutine lambdas here capture nothing and take their inputs as parameters,
 * because parameters live in the coroutine frame while captures live in the lambda object.
 */
#include "platform/core/tasks/waits.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/tasks/task.h"
#include "platform/core/time.h"
#include "tests/platform/core/tasks/frame_driver.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::DelayType;
using engine::PlayerLoopTiming;
using engine::Task;
using engine::TaskStatus;
using engine::Time;

namespace {

class WaitsTest : public ::testing::Test {
  protected:
    // Built before the test body and destroyed after it, so tasks that are locals of a test are
    // gone before the driver is.
    tasks_test::FrameDriver frames;
};

// ---- Delay: one second at frames of 0.125 s of real time

struct DelayCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only characters gtest accepts there.
    const char* name;
    DelayType type;
    float timeScale;
    // Compared directly with what RunUntil returns, which is why the wait that does not finish is
    // written as -1 and not as a separate flag.
    int frames;  // -1: not within the driver's limit
};

class DelayClock : public WaitsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayClock, OneSecondTakesTheFramesOfItsClock) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    auto wait = [](DelayType type) -> Task<> { co_await engine::Delay(1.0, type); };
    Task<> task = wait(c.type);
    EXPECT_EQ(frames.RunUntil([&] { return task.IsCompleted(); }), c.frames);
    // The stopped clock leaves its task unfinished, so there is a success to check only for the
    // cases with a frame count.
    if (c.frames > 0) {
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, DelayClock,
    ::testing::Values(DelayCase{"GameTimeStoppedAtScale0", DelayType::DeltaTime, 0.0f, -1},
                      DelayCase{"GameTimeAtScale03", DelayType::DeltaTime, 0.3f, 27},
                      DelayCase{"GameTimeAtScale1", DelayType::DeltaTime, 1.0f, 8},
                      DelayCase{"UnscaledAtScale0", DelayType::UnscaledDeltaTime, 0.0f, 8},
                      DelayCase{"UnscaledAtScale03", DelayType::UnscaledDeltaTime, 0.3f, 8},
                      DelayCase{"RealtimeAtScale0", DelayType::Realtime, 0.0f, 8},
                      DelayCase{"RealtimeAtScale03", DelayType::Realtime, 0.3f, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad argument does not throw out of the call that starts the coroutine. The exception is kept
// in the task, which is already Faulted before any frame has run, and GetResult throws it to
// whoever asks for the result.
TEST_F(WaitsTest, NegativeWaitsFailTheTask) {
    auto delay = []() -> Task<> { co_await engine::Delay(-1.0); };
    auto delayFrame = []() -> Task<> { co_await engine::DelayFrame(-1); };
    Task<> byTime = delay();
    Task<> byFrames = delayFrame();
    EXPECT_EQ(byTime.Status(), TaskStatus::Faulted);
    EXPECT_THROW(byTime.GetResult(), std::out_of_range);
    EXPECT_THROW(byFrames.GetResult(), std::out_of_range);
}

// ---- frame waits, made during PreUpdate of frame 1

enum class FrameWait { Yield, NextFrame, DelayFrame };

// One wait and the place it must resume. Frames count from 1, the frame in which the wait is made,
// so resumeFrame 1 means later in that same frame.
struct FrameCase {
    const char* name;
    FrameWait wait;
    int count;  // DelayFrame only
    PlayerLoopTiming timing;
    int resumeFrame;
};

// Takes the case by value: the coroutine is suspended across frames, and its own copy stays valid
// whatever happens to the caller's.
Task<> AwaitFrameWait(FrameCase c) {
    switch (c.wait) {
        case FrameWait::Yield:
            co_await engine::Yield(c.timing);
            break;
        case FrameWait::NextFrame:
            co_await engine::NextFrame(c.timing);
            break;
        case FrameWait::DelayFrame:
            co_await engine::DelayFrame(c.count, c.timing);
            break;
    }
}

class FrameWaits : public WaitsTest, public ::testing::WithParamInterface<FrameCase> {};

// Starts the wait from within a running frame, because the result depends on where in the frame it
// is made. The coroutine notes the frame number and loop timing at the moment it resumes, and the
// test compares both with the table.
TEST_P(FrameWaits, ResumeAtTheirTimingInTheRightFrame) {
    const auto& c = GetParam();
    // Empty until the loop callback creates the task, so the later check can tell a callback that
    // did not run from a wait that did not finish.
    std::optional<Task<>> task;
    int resumedFrame = 0;
    std::optional<PlayerLoopTiming> resumedTiming;
    engine::PlayerLoop::Add(PlayerLoopTiming::PreUpdate, [&] {
        // This lambda object dies when the callback returns, while its coroutine is still
        // suspended. The outputs are therefore passed as pointers to locals of the test body,
        // which outlive the frames being run.
        auto record = [](FrameCase wait, int* frame, std::optional<PlayerLoopTiming>* timing,
                         const tasks_test::FrameDriver* driver) -> Task<> {
            co_await AwaitFrameWait(wait);
            *frame = Time::frameCount();
            *timing = driver->Timing();
        };
        task.emplace(record(c, &resumedFrame, &resumedTiming, &frames));
        // The callback has to run in frame 1 only. A second run would replace the task and
        // overwrite the record, giving frame 2 instead of 1 in the first case of the table.
        return false;
    });
    // Runs one frame past the expected one, so a wait that is a frame late still completes and
    // fails with its actual frame number.
    frames.Run(c.resumeFrame + 1);
    ASSERT_TRUE(task && task->IsCompleted());
    EXPECT_EQ(resumedFrame, c.resumeFrame);
    EXPECT_EQ(resumedTiming, c.timing);
}

// From PreUpdate, Update is still ahead and a Yield to it resumes in frame 1, while PreUpdate
// itself and EarlyUpdate have to wait for frame 2. NextFrame gives 2 even for PostLateUpdate,
// which is still to come in frame 1. DelayFrame adds its count: 3 frames from frame 1 is frame 4.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameWaits,
    ::testing::Values(
        FrameCase{"YieldToLaterTimingSameFrame", FrameWait::Yield, 0, PlayerLoopTiming::Update, 1},
        FrameCase{"YieldToOwnTimingNextFrame", FrameWait::Yield, 0, PlayerLoopTiming::PreUpdate, 2},
        FrameCase{"YieldToEarlierTimingNextFrame", FrameWait::Yield, 0, PlayerLoopTiming::EarlyUpdate, 2},
        FrameCase{"NextFrameNeverSameFrame", FrameWait::NextFrame, 0, PlayerLoopTiming::Update, 2},
        FrameCase{"NextFrameAtPostLateUpdate", FrameWait::NextFrame, 0, PlayerLoopTiming::PostLateUpdate, 2},
        FrameCase{"DelayFrame0IsYield", FrameWait::DelayFrame, 0, PlayerLoopTiming::Update, 1},
        FrameCase{"DelayFrame1", FrameWait::DelayFrame, 1, PlayerLoopTiming::Update, 2},
        FrameCase{"DelayFrame3AtFixedUpdate", FrameWait::DelayFrame, 3, PlayerLoopTiming::FixedUpdate, 4},
        FrameCase{"DelayFrame3AtInitialization", FrameWait::DelayFrame, 3, PlayerLoopTiming::Initialization,
                  4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- WaitUntil / WaitWhile

TEST_F(WaitsTest, WaitUntilChecksAtOnceThenEachRun) {
    auto until = [](std::function<bool()> predicate) -> Task<> {
        co_await engine::WaitUntil(std::move(predicate));
    };
    auto whilst = [](std::function<bool()> predicate) -> Task<> {
        co_await engine::WaitWhile(std::move(predicate));
    };
    // Completes during the call itself: no frame has been run yet when the status is read.
    Task<> alreadyTrue = until([] { return true; });
    EXPECT_EQ(alreadyTrue.Status(), TaskStatus::Succeeded);

    Task<> untilThird = until([] { return Time::frameCount() >= 3; });
    Task<> whileBeforeThird = whilst([] { return Time::frameCount() < 3; });
    // The first check, made at the call, returns false, so the exception comes from a check inside
    // the loop in frame 2. It must end up in this task without disturbing the two other waits.
    Task<> throwing = until([]() -> bool {
        if (Time::frameCount() == 2) throw std::runtime_error("predicate failed");
        return false;
    });
    // Stops one frame short of the condition. Both predicates change in frame 3, so a wait that
    // finished early would show here.
    frames.Run(2);
    EXPECT_EQ(untilThird.Status(), TaskStatus::Pending);
    EXPECT_EQ(whileBeforeThird.Status(), TaskStatus::Pending);
    EXPECT_EQ(throwing.Status(), TaskStatus::Faulted);
    frames.Run();
    EXPECT_EQ(untilThird.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(whileBeforeThird.Status(), TaskStatus::Succeeded);
}

// ---- cancellation of each wait

struct CancelCase {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing. The
    // token is passed by value into the coroutine.
    Task<> (*start)(CancellationToken);
};

class WaitCancel : public WaitsTest, public ::testing::WithParamInterface<CancelCase> {};

// Covers both moments of cancelling. With a token cancelled beforehand the task is Canceled
// straight from the call, without a frame. With a token cancelled while the wait is parked, the
// status is read after one more frame, since the wait may notice only at its next check.
TEST_P(WaitCancel, CancelledTokenEndsTheWaitBeforeOrAtItsNextCheck) {
    const auto& c = GetParam();
    CancellationTokenSource before;
    before.Cancel();
    Task<> early = c.start(before.Token());
    EXPECT_EQ(early.Status(), TaskStatus::Canceled);

    CancellationTokenSource during;
    Task<> parked = c.start(during.Token());
    frames.Run();
    // Proves that the wait is really parked; otherwise the Canceled status below could not be put
    // down to the cancel.
    ASSERT_EQ(parked.Status(), TaskStatus::Pending);
    during.Cancel();
    frames.Run();
    EXPECT_EQ(parked.Status(), TaskStatus::Canceled);
    EXPECT_THROW(parked.GetResult(), engine::OperationCanceledException);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitCancel,
    ::testing::Values(CancelCase{"Delay",
                                 [](CancellationToken t) -> Task<> {
                                     // Sixty seconds, like the sixty frames further down, is far
                                     // beyond the two frames run, so only the token can end the
                                     // wait.
                                     co_await engine::Delay(60, DelayType::DeltaTime,
                                                            PlayerLoopTiming::Update, t);
                                 }},
                      CancelCase{"DelayRealtime",
                                 [](CancellationToken t) -> Task<> {
                                     co_await engine::Delay(60, DelayType::Realtime,
                                                            PlayerLoopTiming::PostLateUpdate, t);
                                 }},
                      CancelCase{"DelayFrame",
                                 [](CancellationToken t) -> Task<> {
                                     co_await engine::DelayFrame(60, PlayerLoopTiming::Update, t);
                                 }},
                      // Yield and NextFrame end after one run: the second frame's wait is the one cancelled.
                      CancelCase{"Yield",
                                 [](CancellationToken t) -> Task<> {
                                     co_await engine::Yield(PlayerLoopTiming::Update, t);
                                     co_await engine::Yield(PlayerLoopTiming::Update, t);
                                 }},
                      CancelCase{"NextFrame",
                                 [](CancellationToken t) -> Task<> {
                                     co_await engine::NextFrame(PlayerLoopTiming::Update, t);
                                     co_await engine::NextFrame(PlayerLoopTiming::Update, t);
                                 }},
                      CancelCase{"WaitUntil",
                                 [](CancellationToken t) -> Task<> {
                                     // The predicate stays false, which leaves cancellation as the
                                     // sole way out.
                                     co_await engine::WaitUntil([] { return false; },
                                                                PlayerLoopTiming::Update, t);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
