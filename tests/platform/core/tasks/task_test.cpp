/*
 * Checks the life of a task: it runs at once up to its first wait, resumes from the player loop,
 * and hands its value, exception or cancellation to whoever awaits it. Small coroutines give each
 * ending on demand and are nested to show that the ending passes through. Frames advance only when
 * a test runs the driver, so the state before and after a resume can be compared. Other tests
 * follow the coroutine frame itself: who keeps it alive, when it is freed and on which thread it
 * goes on.
 */
#include "platform/core/tasks/task.h"

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/tasks/waits.h"
#include "tests/platform/core/tasks/frame_driver.h"
#include "tests/support/log_capture.h"

using engine::Delay;
using engine::OperationCanceledException;
using engine::Task;
using engine::TaskStatus;
using engine::Yield;

namespace {

// The running thread, read afresh through a call the optimiser cannot see into: clang counts
// pthread_self as a pure function and would reuse, after a co_await, the thread read before it.
std::thread::id CurrentThread() {
    // The pointer itself is volatile, so each call loads it again and the compiler cannot assume
    // which function it leads to.
    static std::thread::id (*volatile read)() = [] { return std::this_thread::get_id(); };
    return read();
}

enum class Ending { Value, Throw, Cancel };

// Without the wait the body finishes inside the call and the caller gets a completed task; with
// it, the ending comes in the next frame that is run.
Task<int> End(Ending ending, bool waits) {
    if (waits) co_await Yield();
    if (ending == Ending::Throw) throw std::runtime_error("boom");
    if (ending == Ending::Cancel) throw OperationCanceledException();
    co_return 7;
}

Task<int> PlusOne(Task<int> previous) {
    // Takes the task by value so that this coroutine's frame owns it for as long as it waits. The
    // co_await binds tighter than the plus, so one is added to the awaited value: 7 becomes 8.
    co_return co_await std::move(previous) + 1;
}

Task<std::string> Describe(Task<int> task) {
    try {
        // A failure of the awaited task is thrown here, inside the try, and becomes text. Handlers
        // are tried in order, so cancellation gets its own word before the general one is
        // considered.
        co_return std::to_string(co_await task);
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    } catch (const std::exception& e) {
        co_return e.what();
    }
}

// Sets its flag when the frame holding it is destroyed.
struct FreedFlag {
    bool* freed;
    ~FreedFlag() { *freed = true; }
};

Task<int> WaitLong(bool* freed) {
    // Lives in the coroutine frame across the wait, so the flag reports the frame's destruction
    // even when the wait never ends normally.
    FreedFlag flag{freed};
    co_await Delay(1000);
    co_return 1;
}

class TaskTest : public ::testing::Test {
  protected:
    tasks_test::FrameDriver frames;
};

struct EndingCase {
    const char* name;
    Ending ending;
    bool waits;
    TaskStatus status;
    const char* seenByAwaiter;  // through a middle task that adds one
};

class TaskEnding : public TaskTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TaskEnding, StatusAndAwaitedResultPassThroughNestedAwaits) {
    const auto& c = GetParam();
    Task<int> direct = End(c.ending, c.waits);
    // Three tasks deep: the ending passes through the one that adds one, and the outermost turns
    // it into text. The outer task therefore succeeds in every case, even when the inner ones fail
    // or are cancelled.
    Task<std::string> outer = Describe(PlusOne(End(c.ending, c.waits)));
    EXPECT_EQ(direct.IsCompleted(), !c.waits);
    EXPECT_EQ(outer.IsCompleted(), !c.waits);
    // One frame is enough for the whole chain, because each task that completes resumes its
    // awaiter within that frame.
    frames.Run();
    EXPECT_EQ(direct.Status(), c.status);
    ASSERT_EQ(outer.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(outer.GetResult(), c.seenByAwaiter);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TaskEnding,
    ::testing::Values(EndingCase{"ValueAtOnce", Ending::Value, false, TaskStatus::Succeeded, "8"},
                      EndingCase{"ValueLater", Ending::Value, true, TaskStatus::Succeeded, "8"},
                      EndingCase{"ThrowAtOnce", Ending::Throw, false, TaskStatus::Faulted, "boom"},
                      EndingCase{"ThrowLater", Ending::Throw, true, TaskStatus::Faulted, "boom"},
                      EndingCase{"CancelAtOnce", Ending::Cancel, false, TaskStatus::Canceled, "canceled"},
                      EndingCase{"CancelLater", Ending::Cancel, true, TaskStatus::Canceled, "canceled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, RunsSynchronouslyToItsFirstWait) {
    std::vector<std::string> steps;
    auto body = [](std::vector<std::string>& out) -> Task<> {
        out.push_back("before");
        co_await Yield();
        out.push_back("after");
    };
    Task<> task = body(steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result is an error; it does not block until there is one.
    EXPECT_THROW(task.GetResult(), std::logic_error);
    frames.Run();
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

struct DetachCase {
    const char* name;
    Ending ending;
    bool waits;
    bool readResultFirst;
    std::size_t exceptionLines;
};

class TaskDetach : public TaskTest, public ::testing::WithParamInterface<DetachCase> {};

TEST_P(TaskDetach, UnreadFailureIsLoggedOnceAndCancellationNever) {
    const auto& c = GetParam();
    testing_support::LogCapture log;
    {
        Task<int> task = End(c.ending, c.waits);
        if (c.readResultFirst) {
            // Reading the result throws the failure to the reader, which counts as having seen it,
            // so Forget has nothing left to log.
            EXPECT_ANY_THROW(task.GetResult());
        }
        task.Forget();
    }
    // The first frame lets a waiting task reach its ending after its handle is gone; the second
    // would show a failure being logged twice.
    frames.Run(2);
    EXPECT_EQ(log.Count(engine::LogType::Exception), c.exceptionLines);
    EXPECT_EQ(log.Contains(engine::LogType::Exception, "Task: boom"), c.exceptionLines == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Detached, TaskDetach,
    ::testing::Values(DetachCase{"FailsWhileDetached", Ending::Throw, true, false, 1},
                      DetachCase{"FailedBeforeForget", Ending::Throw, false, false, 1},
                      DetachCase{"FailureAlreadyRead", Ending::Throw, false, true, 0},
                      DetachCase{"CanceledWhileDetached", Ending::Cancel, true, false, 0},
                      DetachCase{"CanceledBeforeForget", Ending::Cancel, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, DroppedHandleLeavesTheRunningFrameAlone) {
    bool freed = false;
    bool finished = false;
    auto body = [](bool* freedFlag, bool* finishedFlag) -> Task<> {
        FreedFlag flag{freedFlag};
        co_await Yield();
        *finishedFlag = true;
    };
    { Task<> dropped = body(&freed, &finished); }
    // The handle is gone, but the task is still parked in the loop, so its frame and the flag
    // pointer inside it must stay valid.
    EXPECT_FALSE(freed);
    frames.Run();
    EXPECT_TRUE(finished);
    // Nobody holds the task any more, so its frame is freed as soon as the body ends.
    EXPECT_TRUE(freed);
}

TEST_F(TaskTest, AHundredThousandAwaitsDoNotGrowTheStack) {
    constexpr int kCount = 100'000;
    auto sumOfImmediates = [](int count) -> Task<long long> {
        auto immediate = [](int value) -> Task<int> { co_return value; };
        long long sum = 0;
        // Each awaited task is already complete, so the loop goes straight on. If every await
        // nested another call, 100,000 of them would pile up on the stack.
        for (int i = 0; i < count; ++i) sum += co_await immediate(1);
        co_return sum;
    };
    Task<long long> loop = sumOfImmediates(kCount);
    // No frame has been run: the sum is ready as soon as the call returns.
    EXPECT_EQ(loop.GetResult(), kCount);

    // Each link resumes the next one as it completes.
    Task<int> chain = End(Ending::Value, true);
    // Wraps the single waiting task in 100,000 others, each adding one, so one resume in the next
    // frame must unwind them all and give 100,007.
    for (int i = 0; i < kCount; ++i) chain = PlusOne(std::move(chain));
    frames.Run();
    EXPECT_EQ(chain.GetResult(), 7 + kCount);
}

TEST_F(TaskTest, ClearedLoopEndsParkedTasksAndTheirAwaitersCanceled) {
    // Declared before the tasks so that they outlive them: the frames write to these flags when
    // they are destroyed.
    bool awaitedFreed = false;
    bool forgottenFreed = false;
    WaitLong(&forgottenFreed).Forget();
    // The optional lets the test destroy the awaiting task at a chosen point further down.
    std::optional<Task<int>> awaiter(PlusOne(WaitLong(&awaitedFreed)));
    engine::PlayerLoop::Clear();
    // No handle is left for the forgotten task, so emptying the loop frees its frame at once.
    EXPECT_TRUE(forgottenFreed);
    EXPECT_EQ(awaiter->Status(), TaskStatus::Canceled);
    EXPECT_THROW(awaiter->GetResult(), OperationCanceledException);
    EXPECT_FALSE(awaitedFreed);  // its awaiter still holds it
    // Destroying the awaiter frees its frame and, with it, the cancelled task it was holding.
    awaiter.reset();
    EXPECT_TRUE(awaitedFreed);
}

TEST_F(TaskTest, TaskStartedAndDroppedOnAnotherThreadResumesOnTheMainThread) {
    std::thread::id startedOn;
    std::thread::id resumedOn;
    std::atomic<bool> done{false};
    auto body = [](std::thread::id* started, std::thread::id* resumed,
                   std::atomic<bool>* finished) -> Task<> {
        *started = CurrentThread();
        co_await Yield();
        *resumed = CurrentThread();
        // Stored last, so once the flag is seen set, the resuming thread's id has already been
        // written.
        finished->store(true);
    };
    std::thread worker([&] { body(&startedOn, &resumedOn, &done).Forget(); });
    // Read before the join, which leaves the thread object without an id.
    const std::thread::id workerId = worker.get_id();
    // The worker may start the task before or during any of these frames.
    const int frameCount = frames.RunUntil([&] { return done.load(); }, 1'000'000);
    // After the join, the id written on the worker can be read here without a race.
    worker.join();
    EXPECT_GT(frameCount, 0);
    EXPECT_EQ(startedOn, workerId);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

}  // namespace
