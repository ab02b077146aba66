/*
 * Drives whole frames on the virtual clock and checks what ran, in which order, and what was
 * logged. Scripts, frame hooks and player-loop callbacks all write to the fixture's one journal,
 * so their relative order can be compared as a single list. The failure tests throw from a script
 * or a hook and check that the rest of the frame goes on.
 */
#include "platform/core/frame_loop.h"

#include <stdexcept>

#include "platform/core/frame_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/player_loop.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;
using core_test::Journal;

namespace {

// Writes every per-frame message, and runs a routine that notes where its waits resume.
struct PhaseRecorder : MonoBehaviour {
    explicit PhaseRecorder(Journal& journal) : journal(&journal) {}
    Journal* journal;

    // Each entry is written right after a wait ends, so its place in the journal shows the phase
    // in which that kind of wait resumes.
    Routine Waits() {
        co_await WaitForFixedUpdate{};
        journal->push_back("routine after fixed step");
        co_await WaitForEndOfFrame{};
        journal->push_back("routine at end of frame");
        co_await NextFrame{};
        journal->push_back("routine next frame");
    }

  protected:
    // Start is noted before the routine begins. The routine then suspends at its first wait and
    // writes nothing until the fixed step.
    void Start() override {
        journal->push_back("Start");
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnGUI() override { journal->push_back("OnGUI"); }
};

struct Thrower : MonoBehaviour {
  protected:
    void Update() override { throw std::runtime_error("brake failure"); }
};

// Counts updates to show that a script kept running beside a failing one, and lists the
// application messages in the order they arrive.
struct Counter : MonoBehaviour {
    int updates = 0;
    std::vector<std::string> app;
    void OnApplicationFocus(bool focus) override { app.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { app.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { app.push_back("quit"); }

  protected:
    void Update() override { ++updates; }
};

class FrameLoopTest : public core_test::CoreTest {
  protected:
    // Hooks survive an engine reset and these capture the fixture, so one left behind would write
    // to a destroyed journal when a later test runs frames.
    void TearDown() override {
        for (auto id : hooks_) FrameHooks::Remove(id);
        CoreTest::TearDown();
    }
    // The note serves both as the hook's name and as its journal entry. It is captured by value
    // because the parameter is gone by the time the hook runs.
    void Hook(FramePhase phase, std::string note) {
        hooks_.push_back(FrameHooks::Add(phase, note, [this, note] { journal_.push_back(note); }));
    }
    // Ids for TearDown to remove. A test that calls FrameHooks::Add directly has to push its id
    // here as well.
    std::vector<FrameHookId> hooks_;
};

TEST_F(FrameLoopTest, PhasesRunInTheOriginalEnginesOrder) {
    Hook(FramePhase::PhysicsStep, "physics");
    Hook(FramePhase::InputUpdate, "input");
    Hook(FramePhase::InputEvents, "input events");
    Hook(FramePhase::BeforeGUI, "before GUI");
    Hook(FramePhase::AfterGUI, "after GUI");
    Hook(FramePhase::EndOfFrame, "end of frame");
    // The comma expression writes the entry and then returns false, which ends the callback after
    // one run. That is why "early" and "loop update" appear in the first frame and not in the
    // second.
    PlayerLoop::Add(PlayerLoopTiming::EarlyUpdate, [this] { return journal_.push_back("early"), false; });
    PlayerLoop::Add(PlayerLoopTiming::Update, [this] { return journal_.push_back("loop update"), false; });
    GameObject::Create("A").AddComponent<PhaseRecorder>(journal_);

    RunFrames(2, 0.02);  // one fixed step per frame
    EXPECT_EQ(journal_, (Journal{"early",
                                 "Start",
                                 "FixedUpdate",
                                 "physics",
                                 "routine after fixed step",
                                 "input",
                                 "input events",
                                 "Update",
                                 "loop update",
                                 "LateUpdate",
                                 "before GUI",
                                 "OnGUI",
                                 "after GUI",
                                 "routine at end of frame",
                                 "end of frame",
                                 "FixedUpdate",
                                 "physics",
                                 "input",
                                 "input events",
                                 "Update",
                                 "routine next frame",
                                 "LateUpdate",
                                 "before GUI",
                                 "OnGUI",
                                 "after GUI",
                                 "end of frame"}));
}

// The counters are created on either side of the thrower, so both reaching 2 shows that the
// exception cut off neither neighbour. Two exceptions in two frames show that the thrower stays
// enabled and is called again.
TEST_F(FrameLoopTest, ExceptionInUpdateIsLoggedWithItsPlaceAndOthersStillUpdate) {
    auto& root = GameObject::Create("Level");
    auto& child = GameObject::Create("Bus");
    child.transform().SetParent(&root.transform());
    auto& before = GameObject::Create("Before").AddComponent<Counter>();
    child.AddComponent<Thrower>();
    auto& after = GameObject::Create("After").AddComponent<Counter>();
    RunFrames(2);
    EXPECT_EQ(before.updates, 2);
    EXPECT_EQ(after.updates, 2);
    EXPECT_TRUE(log_.Contains(LogType::Exception, "Level/Bus (Thrower): brake failure"));
    EXPECT_EQ(log_.Count(LogType::Exception), 2u);
}

TEST_F(FrameLoopTest, MissingReferenceStopsOnlyThatStep) {
    struct UsesDead : MonoBehaviour {
        Ref<GameObject> target;
        int reached = 0;

      protected:
        void Update() override {
            // Access through a handle to a destroyed object throws, so the increment below is
            // skipped and reached stays 0.
            target->SetActive(false);
            ++reached;
        }
    };
    auto& target = GameObject::Create("Target");
    auto& user = GameObject::Create("User").AddComponent<UsesDead>();
    user.target = target;
    // Destroys at once rather than at the frame's end, so the handle is already dead when the
    // first Update runs.
    Object::DestroyImmediate(target);
    RunFrames(1);
    EXPECT_EQ(user.reached, 0);
    EXPECT_TRUE(
        log_.Contains(LogType::Exception, "User (UsesDead): The object of type 'GameObject' named 'Target'"));
}

TEST_F(FrameLoopTest, HooksSurviveResetAndAFailingHookIsLoggedByName) {
    // The engine keeps hooks of its own in this phase, so the later count is checked against this
    // baseline plus the two added here.
    const std::size_t areaHooks = FrameHooks::Count(FramePhase::EndOfFrame);  // the scene area's
    hooks_.push_back(
        FrameHooks::Add(FramePhase::EndOfFrame, "broken hook", [] { throw std::runtime_error("x"); }));
    Hook(FramePhase::EndOfFrame, "end");
    Engine::Reset(clock_);
    EXPECT_EQ(FrameHooks::Count(FramePhase::EndOfFrame), areaHooks + 2);
    RunFrames(1);
    // The broken hook was added first, yet the one after it still runs.
    EXPECT_EQ(journal_, (Journal{"end"}));
    EXPECT_TRUE(log_.Contains(LogType::Exception, "broken hook: x"));
}

TEST_F(FrameLoopTest, ApplicationMessagesReachLiveScriptsOnly) {
    auto& live = GameObject::Create("live").AddComponent<Counter>();
    auto& disabled = GameObject::Create("disabled").AddComponent<Counter>();
    disabled.SetEnabled(false);
    auto& inactive = GameObject::Create("inactive").AddComponent<Counter>();
    inactive.gameObject().SetActive(false);
    // The messages are sent directly, without running a frame, and the live script must list them
    // in this order. True is noted as "pause" and a lost focus as "blur".
    FrameLoop::SendApplicationPause(true);
    FrameLoop::SendApplicationFocus(false);
    FrameLoop::SendApplicationQuit();
    EXPECT_EQ(live.app, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(disabled.app.empty());
    EXPECT_TRUE(inactive.app.empty());
}

}  // namespace
