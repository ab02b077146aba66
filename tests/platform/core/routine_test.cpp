/*
 * Drives coroutines on a script through whole frames and checks when they resume, what ends them
 * and whether their frames are freed. The routine bodies are members of one script type and record
 * what they did in its fields; a test starts a body with StartCoroutine, steps the clock with
 * RunFrames and reads the fields back. StartCoroutine itself runs the body up to its first wait,
 * so the expected counts include one step taken before any frame. Time scales and ways of stopping
 * are tables of parameterised cases.
 */
#include "platform/core/routine.h"

#include <optional>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/routine_scheduler.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;

namespace {

// Counts coroutine frames alive, through a local that lives in each frame.
struct FrameCounter {
    explicit FrameCounter(int& alive) : alive_(&alive) { ++*alive_; }
    ~FrameCounter() { --*alive_; }
    // A copy would decrement the count a second time without having incremented it, so copying is
    // ruled out.
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    int* alive_;
};

struct Runner : MonoBehaviour {
    int ticks = 0;
    std::vector<int> frames;
    // Empty until the wait is over, which tells "never resumed" apart from "resumed at time 0".
    // WaitGame stores game time here, WaitReal stores real time.
    std::optional<float> resumedAt;
    bool caught = false;

    // Never returns by itself, so the counter's destructor runs only when something outside
    // destroys the coroutine frame. That makes the alive count show whether a stop really freed
    // it.
    Routine Ticker(int& alive) {
        const FrameCounter counter(alive);
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine WaitGame(float seconds) {
        co_await WaitForSeconds{seconds};
        resumedAt = Time::time();
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        resumedAt = Time::realtimeSinceStartup();
    }
    Routine Frames() {
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
        frames.push_back(Time::frameCount());
        co_await NextFrame{};
        frames.push_back(Time::frameCount());
    }
    Routine Inner(bool fail) {
        co_await NextFrame{};
        if (fail) throw std::runtime_error("inner failed");
        frames.push_back(Time::frameCount());
    }
    // The second Inner throws out of its co_await, so the exception has to arrive in this frame's
    // try block, and the routine must still be able to go on afterwards.
    Routine Outer() {
        co_await Inner(false);
        try {
            co_await Inner(true);
        } catch (const std::runtime_error&) {
            caught = true;
        }
        frames.push_back(-1);
    }
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("gears jammed");
    }
};

class RoutineTest : public core_test::CoreTest {
  protected:
    // Puts the script on a child object: the parent gives the stop cases something to deactivate
    // from above, and the two names form the path "Bus/Engine" expected in the log.
    Runner& MakeRunner() {
        auto& root = GameObject::Create("Bus");
        auto& child = GameObject::Create("Engine");
        child.transform().SetParent(&root.transform());
        return child.AddComponent<Runner>();
    }

    int alive_ = 0;  // outlives the routines, which the engine reset in TearDown frees
};

struct ScaleCase {
    float timeScale;
    bool resumes;
};

class WaitForSecondsScale : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WaitForSecondsScale, CountsGameTime) {
    Time::SetTimeScale(GetParam().timeScale);
    Runner& runner = MakeRunner();
    runner.StartCoroutine(runner.WaitGame(1.0f));
    const double frame = 0.25;
    // 40 frames of 0.25 s are 10 s of real time. At scale 0.3 that is about 3 s of game time,
    // enough for the wait of 1 s; at scale 0 it is none.
    RunFrames(40, frame);
    ASSERT_EQ(runner.resumedAt.has_value(), GetParam().resumes);
    if (!GetParam().resumes) return;
    // Resumed in the first frame whose game time reached the end of the wait.
    EXPECT_GE(*runner.resumedAt, 1.0f);
    // One frame of game time is the allowed overshoot. At scale 0.3 a frame adds 0.075, so the
    // wait ends in the 14th frame at about 1.05, below the limit of 1.075.
    EXPECT_LT(*runner.resumedAt, 1.0f + frame * GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Routine, WaitForSecondsScale,
                         ::testing::Values(ScaleCase{0.0f, false}, ScaleCase{0.3f, true},
                                           ScaleCase{1.0f, true}));

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    Runner& runner = MakeRunner();
    runner.StartCoroutine(runner.WaitReal(1.0f));
    RunFrames(3, 0.25);
    EXPECT_FALSE(runner.resumedAt);
    // Three frames make 0.75 s and the fourth reaches 1.0 exactly, as 0.25 has no rounding error
    // in binary.
    RunFrames(1, 0.25);
    ASSERT_TRUE(runner.resumedAt);
    EXPECT_FLOAT_EQ(*runner.resumedAt, 1.0f);
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOneStepPerFrame) {
    Runner& runner = MakeRunner();
    const int started = Time::frameCount();
    runner.StartCoroutine(runner.Frames());
    EXPECT_EQ(runner.frames, std::vector<int>{started});
    // Two frames finish the routine; the third shows that nothing more is recorded.
    RunFrames(3);
    EXPECT_EQ(runner.frames, (std::vector<int>{started, started + 1, started + 2}));
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideAndPassTheirExceptionsUp) {
    Runner& runner = MakeRunner();
    runner.StartCoroutine(runner.Outer());
    RunFrames(3);
    EXPECT_TRUE(runner.caught);
    // The first frame ends Inner(false), which records its number, and starts Inner(true) up to
    // its wait. The second frame throws, is caught and records -1. After the third, the recorded
    // number is therefore two frames back.
    EXPECT_EQ(runner.frames, (std::vector<int>{Time::frameCount() - 2, -1}));
    EXPECT_EQ(detail::RoutineScheduler::Count(), 0u);
}

struct StopCase {
    const char* name;
    // Captureless lambdas convert to plain function pointers, so a case can reach the scene only
    // through the Runner it is handed.
    void (*act)(Runner&);
    bool stops;
};

const StopCase kStopCases[] = {
    {"Destroy", [](Runner& r) { Object::Destroy(r.gameObject()); }, true},
    {"DestroyScript", [](Runner& r) { Object::Destroy(r); }, true},
    {"DeactivateObject", [](Runner& r) { r.gameObject().SetActive(false); }, true},
    {"DeactivateParent", [](Runner& r) { r.transform().parent()->gameObject().SetActive(false); }, true},
    {"StopAllCoroutines", [](Runner& r) { r.StopAllCoroutines(); }, true},
    {"DisableScriptOnly", [](Runner& r) { r.SetEnabled(false); }, false},
};

class RoutineStop : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStop, EndsTheRoutineAndFreesItsFrame) {
    Runner& runner = MakeRunner();
    // The plain reference dangles once a case destroys the script, whereas this handle then tests
    // false. After the action, the stopping cases read only through the handle.
    Ref<Runner> handle = runner;
    runner.StartCoroutine(runner.Ticker(alive_));
    RunFrames(2);
    // One tick at the start and one in each of the two frames.
    EXPECT_EQ(runner.ticks, 3);
    GetParam().act(runner);
    RunFrames(1);  // a deferred Destroy lets the routine run this frame still
    const int ticks = handle ? handle->ticks : 0;
    RunFrames(2);
    if (GetParam().stops) {
        EXPECT_EQ(alive_, 0);
        if (!handle) return;
        EXPECT_EQ(handle->ticks, ticks);
        handle->gameObject().SetActive(true);
        RunFrames(1);
        EXPECT_EQ(handle->ticks, ticks) << "a stopped routine stays stopped";
    } else {
        EXPECT_EQ(alive_, 1);
        // Disabling the script leaves the routine running: 3 ticks before the action, then 1 and 2
        // more frames.
        EXPECT_EQ(runner.ticks, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Routine, RoutineStop, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    Runner& runner = MakeRunner();
    const Coroutine first = runner.StartCoroutine(runner.Ticker(alive_));
    runner.StartCoroutine(runner.Ticker(alive_));
    runner.StopCoroutine(first);
    // Both routines ticked once when started, and the stop frees the first frame at once, without
    // waiting for a frame. The second then takes the shared tick count from 2 to 3.
    EXPECT_EQ(alive_, 1);
    RunFrames(1);
    EXPECT_EQ(runner.ticks, 3);
}

TEST_F(RoutineTest, ExceptionIsLoggedWithTheObjectPathAndEndsThatRoutineOnly) {
    Runner& runner = MakeRunner();
    runner.StartCoroutine(runner.Failing());
    runner.StartCoroutine(runner.Ticker(alive_));
    RunFrames(3);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "Bus/Engine (Runner): gears jammed"));
    // The failing routine throws in the first frame, while this one ticks at its start and in all
    // three frames.
    EXPECT_EQ(runner.ticks, 4);
    EXPECT_EQ(detail::RoutineScheduler::Count(), 1u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    Runner& runner = MakeRunner();
    runner.gameObject().SetActive(false);
    // The refused start gives back an empty handle, and no counted coroutine frame may be left
    // alive.
    EXPECT_FALSE(runner.StartCoroutine(runner.Ticker(alive_)));
    EXPECT_EQ(alive_, 0);
    EXPECT_TRUE(log_.Contains(LogType::Error, "Coroutine couldn't be started"));
}

}  // namespace
