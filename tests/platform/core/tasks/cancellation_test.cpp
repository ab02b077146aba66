/*
 * Checks how a cancellation request travels from a source through its tokens to callbacks, linked
 * sources and waiting tasks. Cancel runs the registered callbacks on the calling thread, while a
 * task parked in the player loop resumes on the thread that runs the frames. Delayed cancellation
 * needs frames to pass, so the fixture owns a frame driver whose virtual clock moves 0.125 s per
 * frame; the expected frame counts follow from that step.
 */
#include "platform/core/tasks/cancellation.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/tasks/task.h"
#include "platform/core/tasks/waits.h"
#include "platform/core/time.h"
#include "tests/platform/core/tasks/frame_driver.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::DelayType;
using engine::Task;
using engine::TaskStatus;

namespace {

class CancellationTest : public ::testing::Test {
  protected:
    tasks_test::FrameDriver frames;
};

TEST_F(CancellationTest, DefaultTokenIsNeverCancelled) {
    const CancellationToken none = CancellationToken::None;
    bool called = false;
    // A token without a source still accepts a callback and simply never calls it.
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST_F(CancellationTest, CancelRunsLiveCallbacksOnceNewestFirst) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    auto released = token.Register([&] { calls.push_back("released"); });
    // Takes the callback off before the cancel, so "released" must not appear in the list.
    released.Dispose();
    source.Cancel();
    // The second Cancel finds the request already made and runs no callback again.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), engine::OperationCanceledException);

    // Registering on a token that is already cancelled runs the callback at once, inside Register.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(CancellationTest, ThrowingCallbacksDoNotStopTheOthers) {
    CancellationTokenSource source;
    int ran = 0;
    auto a = source.Token().Register([&] {
        ++ran;
        throw std::runtime_error("older");
    });
    auto b = source.Token().Register([&] {
        ++ran;
        throw std::runtime_error("newer");
    });
    try {
        source.Cancel();
        ADD_FAILURE() << "Cancel did not rethrow";
    } catch (const std::runtime_error& e) {
        // The callbacks run newest first, so "newer" is thrown first and is the one rethrown, but
        // only after the older callback has run as well.
        EXPECT_STREQ(e.what(), "newer");
    }
    EXPECT_EQ(ran, 2);
}

struct CancelAfterCase {
    const char* name;
    double seconds;
    DelayType type;
    float timeScale;
    int frames;  // 0: cancelled at once; -1: not within the driver's limit
};

class CancelAfter : public CancellationTest, public ::testing::WithParamInterface<CancelAfterCase> {};

// One second at 0.125 s per frame takes 8 frames on a clock that ignores the time scale. At scale
// 0.5 game time gains 0.0625 per frame and needs 16. At scale 0 it stands still, so RunUntil gives
// up after its 200 frames and returns -1.
TEST_P(CancelAfter, CancelsOnceItsClockHasRun) {
    const auto& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    CancellationTokenSource source;
    source.CancelAfter(c.seconds, c.type);
    if (c.frames == 0) {
        // A delay of zero cancels inside CancelAfter, so no frame is run before this check.
        EXPECT_TRUE(source.IsCancellationRequested());
    } else {
        EXPECT_EQ(frames.RunUntil([&] { return source.IsCancellationRequested(); }), c.frames);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, CancelAfter,
    ::testing::Values(CancelAfterCase{"RealtimeIgnoresScale0", 1.0, DelayType::Realtime, 0.0f, 8},
                      CancelAfterCase{"GameTimeStopsAtScale0", 1.0, DelayType::DeltaTime, 0.0f, -1},
                      CancelAfterCase{"GameTimeAtHalfScale", 1.0, DelayType::DeltaTime, 0.5f, 16},
                      CancelAfterCase{"UnscaledIgnoresScale0", 1.0, DelayType::UnscaledDeltaTime, 0.0f, 8},
                      CancelAfterCase{"ZeroCancelsAtOnce", 0.0, DelayType::Realtime, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CancellationTest, CancelAfterRestartsAndDisposeStopsIt) {
    CancellationTokenSource restarted;
    restarted.CancelAfter(1.0);
    frames.Run(4);
    restarted.CancelAfter(1.0);
    // Four frames used up 0.5 s of the first delay. The second call starts again from zero, so 8
    // more frames are needed; a delay that had kept running would end after 4.
    EXPECT_EQ(frames.RunUntil([&] { return restarted.IsCancellationRequested(); }), 8);

    CancellationTokenSource disposed;
    disposed.CancelAfter(0.25);
    disposed.Dispose();
    CancellationToken ofDropped;
    {
        // The source is destroyed with its delay still running, while the token copied out of it
        // stays usable.
        CancellationTokenSource dropped;
        dropped.CancelAfter(0.25);
        ofDropped = dropped.Token();
    }
    // Four frames are 0.5 s, twice the delay of both sources, so a timer still alive would have
    // fired by now.
    frames.Run(4);
    EXPECT_FALSE(disposed.IsCancellationRequested());
    EXPECT_FALSE(ofDropped.IsCancellationRequested());
    EXPECT_THROW(CancellationTokenSource().CancelAfter(-1.0), std::out_of_range);
}

TEST_F(CancellationTest, LinkedSourceFollowsItsParentsOnly) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    CancellationTokenSource unlinked = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    // Disposing cuts the link to the parent, so the cancel of b below no longer reaches this
    // source.
    unlinked.Dispose();
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(unlinked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    child.Cancel();
    // Cancellation passes from parent to child, never back up.
    EXPECT_FALSE(a.IsCancellationRequested());
    // Linking to a token that is already cancelled gives a source that is cancelled from the
    // start.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({b.Token()}).IsCancellationRequested());
}

TEST_F(CancellationTest, CancelFromAnotherThreadEndsAWaitOnTheMainThread) {
    CancellationTokenSource source;
    std::thread::id callbackThread;
    auto registration = source.Token().Register([&] { callbackThread = std::this_thread::get_id(); });
    std::thread::id resumedOn;
    // The token and the pointer are parameters because a coroutine copies its parameters into its
    // frame, whereas captures would stay in the lambda object.
    auto wait = [](CancellationToken token, std::thread::id* resumed) -> Task<> {
        try {
            // The condition never holds, so only the token can end this wait.
            co_await engine::WaitUntil([] { return false; }, engine::PlayerLoopTiming::Update, token);
        } catch (const engine::OperationCanceledException&) {
            *resumed = std::this_thread::get_id();
            throw;
        }
    };
    // Runs up to the wait on this thread, so the task is parked before the cancelling thread
    // exists.
    Task<> task = wait(source.Token(), &resumedOn);
    std::thread canceller([&] { source.Cancel(); });
    // Has to be read before the join, after which the thread object no longer reports this id.
    const std::thread::id cancellerId = canceller.get_id();
    // Virtual frames take almost no real time, so many may pass before the other thread gets to
    // run; hence the large limit.
    const int frameCount = frames.RunUntil([&] { return task.IsCompleted(); }, 1'000'000);
    canceller.join();
    EXPECT_GT(frameCount, 0);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    // Written on the other thread and read only after the join, which orders the two accesses.
    EXPECT_EQ(callbackThread, cancellerId);
}

}  // namespace
