/*
 * Runs short sequences of game object calls and compares the callbacks they cause with an expected
 * list. A scenario receives the fixture's journal and a function that runs one frame; recorders
 * write into that same journal, and a "frame" entry closes off what the frame produced. The
 * position of an entry thus shows whether a callback ran at once, in the next frame or later. The
 * last tests use the fixture directly, for the fixed step and the per-frame lists.
 */
#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/script_lists.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;
using core_test::Journal;
using core_test::Recorder;

namespace {

// Adds a recorder "B" to its object in its first Update.
class Spawner : public MonoBehaviour {
  public:
    explicit Spawner(Journal& journal) : journal_(&journal) {}

  protected:
    void Update() override {
        // Without the flag every Update would add another recorder. The Spawner writes nothing
        // itself, so the journal shows B alone.
        if (!spawned_) gameObject().AddComponent<Recorder>(*journal_, "B");
        spawned_ = true;
    }

  private:
    Journal* journal_;
    bool spawned_ = false;
};

struct Scenario {
    const char* name;
    // Runs the steps; `frame` runs one frame and writes "frame" to the journal.
    std::function<void(Journal&, const std::function<void()>& frame)> steps;
    // Compared as a whole, so a surplus, missing or misplaced callback fails the scenario.
    Journal expected;
};

const Scenario kScenarios[] = {
    {"CreateActive",
     [](Journal& j, auto& frame) {
         GameObject::Create("A").AddComponent<Recorder>(j, "A");
         frame();
         frame();
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "frame", "A.Update", "frame"}},
    {"CreateInactiveThenActivate",
     [](Journal& j, auto& frame) {
         auto& object = GameObject::Create("A");
         // Deactivated before the component is added, since an active object would wake it inside
         // AddComponent.
         object.SetActive(false);
         object.AddComponent<Recorder>(j, "A");
         frame();
         object.SetActive(true);
         frame();
         // Off and on again between two frames: OnDisable and OnEnable both run, but Awake and
         // Start are not repeated.
         object.SetActive(false);
         object.SetActive(true);
         frame();
     },
     {"frame", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "frame", "A.OnDisable", "A.OnEnable",
      "A.Update", "frame"}},
    {"DisableAndEnableComponent",
     [](Journal& j, auto& frame) {
         auto& recorder = GameObject::Create("A").AddComponent<Recorder>(j, "A");
         frame();
         recorder.SetEnabled(false);
         frame();
         recorder.SetEnabled(true);
         frame();
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "frame", "A.OnDisable", "frame", "A.OnEnable",
      "A.Update", "frame"}},
    {"DisabledComponentIsAwakeButNotStartedUntilEnabled",
     [](Journal& j, auto& frame) {
         auto& object = GameObject::Create("A");
         object.SetActive(false);
         // Disabled while its object is still inactive, so the activation brings only Awake;
         // OnEnable and Start wait for SetEnabled(true).
         object.AddComponent<Recorder>(j, "A").SetEnabled(false);
         object.SetActive(true);
         frame();
         object.GetComponent<Recorder>()->SetEnabled(true);
         frame();
     },
     {"A.Awake", "frame", "A.OnEnable", "A.Start", "A.Update", "frame"}},
    {"AddComponentDuringUpdate",
     [](Journal& j, auto& frame) {
         // B wakes and is enabled within the frame that adds it, but its Start and first Update
         // come one frame later.
         GameObject::Create("A").AddComponent<Spawner>(j);
         frame();
         frame();
     },
     {"B.Awake", "B.OnEnable", "frame", "B.Start", "B.Update", "frame"}},
    {"Destroy",
     [](Journal& j, auto& frame) {
         auto& object = GameObject::Create("A");
         object.AddComponent<Recorder>(j, "A");
         frame();
         Object::Destroy(object);
         // The marker shows that Destroy only asks: the object still gets one Update, then
         // OnDisable and OnDestroy before that frame ends. The second frame shows that nothing
         // follows.
         j.push_back("destroy asked");
         frame();
         frame();
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "frame", "destroy asked", "A.Update", "A.OnDisable",
      "A.OnDestroy", "frame", "frame"}},
    {"DestroyInactiveNeverAwake",
     [](Journal& j, auto& frame) {
         auto& object = GameObject::Create("A");
         object.SetActive(false);
         object.AddComponent<Recorder>(j, "A");
         // A script that never woke gets no OnDestroy either.
         Object::Destroy(object);
         frame();
     },
     {"frame"}},
    {"DeactivateParent",
     [](Journal& j, auto& frame) {
         auto& parent = GameObject::Create("P");
         parent.AddComponent<Recorder>(j, "P");
         auto& child = GameObject::Create("C");
         child.transform().SetParent(&parent.transform());
         child.AddComponent<Recorder>(j, "C");
         frame();
         // Switching the parent reaches the child's script too, with the parent's callback first
         // both ways.
         parent.SetActive(false);
         frame();
         parent.SetActive(true);
         frame();
     },
     {"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable", "P.Start", "C.Start", "P.Update", "C.Update", "frame",
      "P.OnDisable", "C.OnDisable", "frame", "P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "frame"}},
    {"ActivatingUnderInactiveParentWaits",
     [](Journal& j, auto& frame) {
         auto& parent = GameObject::Create("P");
         parent.SetActive(false);
         auto& child = GameObject::Create("C");
         child.SetActive(false);
         child.transform().SetParent(&parent.transform());
         child.AddComponent<Recorder>(j, "C");
         // The child's own flag is on from here, yet its script sleeps until the parent is active
         // as well.
         child.SetActive(true);
         frame();
         parent.SetActive(true);
         frame();
     },
     {"frame", "C.Awake", "C.OnEnable", "C.Start", "C.Update", "frame"}},
};

class LifecycleOrder : public core_test::CoreTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(LifecycleOrder, MatchesTheOriginalEngine) {
    const Scenario& scenario = GetParam();
    scenario.steps(journal_, [this] {
        // The marker must follow the frame, so that a frame's callbacks stand before it.
        RunFrames(1);
        journal_.push_back("frame");
    });
    EXPECT_EQ(journal_, scenario.expected);
}

// GoogleTest builds the test names from these, so scenario names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleOrder, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Records where Start falls against the fixed step.
class FixedRecorder : public Recorder {
  public:
    using Recorder::Recorder;

  protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

class LifecycleTest : public core_test::CoreTest {};

TEST_F(LifecycleTest, StartRunsBeforeTheFirstFixedUpdate) {
    GameObject::Create("A").AddComponent<FixedRecorder>(journal_, "A");
    // Drops Awake and OnEnable, which have already run inside AddComponent.
    journal_.clear();
    RunFrames(1, 0.02);
    EXPECT_EQ(journal_, (Journal{"A.Start", "A.FixedUpdate", "A.Update"}));
}

TEST_F(LifecycleTest, ScriptsWithoutPerFrameMessagesAreOnNoList) {
    struct Quiet : MonoBehaviour {};
    for (int i = 0; i < 3; ++i) GameObject::Create("q").AddComponent<Quiet>();
    GameObject::Create("r").AddComponent<Recorder>(journal_, "r");
    RunFrames(2);
    using PerFrame = detail::ScriptLists::PerFrame;
    // Of the four scripts only the Recorder overrides Update, and none overrides LateUpdate.
    EXPECT_EQ(detail::ScriptLists::Count(PerFrame::Update), 1u);
    EXPECT_EQ(detail::ScriptLists::Count(PerFrame::LateUpdate), 0u);
}

}  // namespace
