/*
 * Drives a path follower frame by frame along five waypoints and checks its position and the
 * waypoint events it fires. The fixture builds the path and a walker that carries both the
 * follower and a log component, and binds event i to a logging call with argument i. Tests change
 * the follower's settings after it is enabled but before the first frame, which is when the walk
 * reads them. A frame lasts 0.1 s, so at speed 10 the walker covers 1 unit per frame.
 */
#include "platform/paths/path_follower.h"

#include <gtest/gtest.h>

#include "platform/scene/bind_context.h"
#include "platform/scene/reflection.h"
#include "tests/platform/core/core_fixture.h"

namespace {

using engine::GameObject;
using engine::PathFollower;
using engine::Vector3;

// Notes the waypoint events the scene binds to it, as the passengers' seat script is bound.
class WaypointLog : public engine::MonoBehaviour {
  public:
    void Reached(int index) { reached.push_back(index); }
    std::vector<int> reached;
};

// The constant exists for its initialiser, which registers the component before any test runs. Its
// name and method name must match the "type" and "method" strings in the bindings that SetUp()
// builds.
const auto waypointLogType =
    engine::RegisterComponent<WaypointLog>("PathTestWaypointLog").Method("Reached", &WaypointLog::Reached);

// Waypoints 0..4 at x = 0, 10, 20, 30, 40; the walker far away at x = -100; 10 units per second.
class PathFollowerTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameObject& path = GameObject::Create("Path");
        path_ = &path.AddComponent<engine::WaypointPath>();
        for (int i = 0; i < 5; ++i) {
            GameObject& point = GameObject::Create("P" + std::to_string(i));
            point.transform().SetParent(&path.transform());
            point.transform().SetPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
        }
        walker_ = &GameObject::Create("Walker");
        // Kept inactive until the follower is fully set up, because enabling it with onStart set
        // is what begins the walk.
        walker_->SetActive(false);
        walker_->transform().SetPosition({-100.0f, 0.0f, 0.0f});
        reports_ = &walker_->AddComponent<WaypointLog>();
        follower_ = &walker_->AddComponent<PathFollower>();
        follower_->pathContainer = engine::Ref<engine::WaypointPath>(path_);
        follower_->speed = 10.0f;
        follower_->onStart = true;
        // Each waypoint i reports i through scene-bound calls.
        engine::FieldValue events = engine::FieldValue::array();
        for (int i = 0; i < 5; ++i) {
            // The outer array has one entry per waypoint, and each entry is itself a list of
            // calls, here with a single one. Entry 3 calls Reached(3) on the walker's log.
            events.push_back(engine::FieldValue::array({{{"target", "Walker"},
                                                         {"type", "PathTestWaypointLog"},
                                                         {"method", "Reached"},
                                                         {"argument", i}}}));
        }
        // Set through the registry's field, as scene data would be, so that the target is given by
        // name; the walker and its log must therefore exist by now.
        engine::ComponentRegistry::Find("PathFollower")
            ->FindField("events")
            ->set(static_cast<engine::Object*>(follower_), events, engine::DirectBindContext());
        walker_->SetActive(true);
    }

    float X() const { return walker_->transform().position().x; }

    engine::WaypointPath* path_ = nullptr;
    GameObject* walker_ = nullptr;
    WaypointLog* reports_ = nullptr;
    PathFollower* follower_ = nullptr;
};

TEST_F(PathFollowerTest, WalksFromTheStartPointAndFiresEventsInOrder) {
    follower_->startPoint = 2;  // set after enabling: read when the walk starts
    RunFrames(1);
    EXPECT_EQ(reports_->reached, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(X(), 20.0f + 1.0f);  // placed on waypoint 2, then one 0.1 s step

    // The walker has 19 units left from x = 21, so 30 frames are more than enough, and the surplus
    // must not carry it past x = 40.
    RunFrames(30);
    EXPECT_EQ(reports_->reached, (std::vector<int>{2, 3, 4}));
    EXPECT_FLOAT_EQ(X(), 40.0f);
    EXPECT_FALSE(follower_->isMoving());
}

TEST_F(PathFollowerTest, ReverseWalksTowardsTheFirstWaypointAfterMovingToThePath) {
    follower_->reverse = true;
    follower_->moveToPath = true;
    follower_->startPoint = 3;
    // With moveToPath the walker is not placed on its start point but walks there: 5 units from 25
    // to 30, so four frames end at 29 and the fifth reaches the waypoint and reports it.
    walker_->transform().SetPosition({25.0f, 0.0f, 0.0f});
    RunFrames(4);
    EXPECT_TRUE(reports_->reached.empty());  // still walking to waypoint 3 at x = 30
    EXPECT_FLOAT_EQ(X(), 29.0f);
    RunFrames(1);
    EXPECT_EQ(reports_->reached, (std::vector<int>{3}));
    RunFrames(30);
    EXPECT_EQ(reports_->reached, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(PathFollowerTest, StopsWhenDisabledAndStartsAgainOnTheNextEnable) {
    RunFrames(15);  // from 0 past waypoint 1
    walker_->SetActive(false);
    const float stoppedAt = X();
    walker_->SetActive(true);
    EXPECT_EQ(X(), stoppedAt);  // nothing moves inside the enabling call
    // Disabled before a frame has run, so the walk that was just enabled never begins; otherwise
    // waypoint 0 would be reported a second time.
    follower_->SetEnabled(false);
    RunFrames(5);
    EXPECT_EQ(X(), stoppedAt);
    EXPECT_EQ(reports_->reached, (std::vector<int>{0, 1}));

    // The new enable reads the start point afresh instead of carrying on from x = 15, so 4 is
    // reported in the first frame.
    follower_->startPoint = 4;
    follower_->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(reports_->reached, (std::vector<int>{0, 1, 4}));
}

TEST_F(PathFollowerTest, PingPongTurnsAtTheEndsAndTimeScaleZeroHoldsIt) {
    follower_->loopType = engine::PathLoopType::pingPong;
    follower_->startPoint = 3;
    RunFrames(1);
    // Nine frames go up to 40 and the other 31 come back down to 9, passing 30, 20 and 10. The end
    // waypoint is reported once, not again on turning.
    RunFrames(40);  // 31 -> 40 -> 30 -> 20 -> 10 -> 9
    EXPECT_EQ(reports_->reached, (std::vector<int>{3, 4, 3, 2, 1}));
    engine::Time::SetTimeScale(0.0f);
    const float heldAt = X();
    RunFrames(10);
    EXPECT_EQ(X(), heldAt);
}

TEST_F(PathFollowerTest, PauseResumeAndResetToStart) {
    follower_->startPoint = 1;
    RunFrames(3);
    follower_->Pause();
    const float pausedAt = X();
    RunFrames(5);
    EXPECT_EQ(X(), pausedAt);
    follower_->Resume();
    // One frame after resuming moves exactly one step, from 13 to 14: the five paused frames are
    // not made up.
    RunFrames(1);
    EXPECT_FLOAT_EQ(X(), pausedAt + 1.0f);
    // Goes back to the start point at x = 10 within the call, without a frame, and ends the walk.
    follower_->ResetToStart();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(follower_->isMoving());
}

TEST_F(PathFollowerTest, ACopyTakesTheSettingsAndStartsItsOwnWalk) {
    RunFrames(12);  // 1.2 s: past the first waypoint
    ASSERT_TRUE(follower_->isMoving());
    follower_->Pause();
    // Cleared before copying, so that the copy takes over the cleared flag and does not start by
    // itself.
    follower_->onStart = false;

    PathFollower& copy = engine::Object::Instantiate(*follower_);
    EXPECT_EQ(copy.pathContainer.get(), path_);
    EXPECT_FLOAT_EQ(copy.speed, 10.0f);
    EXPECT_FALSE(copy.isMoving());
    EXPECT_FALSE(copy.isPaused());
    // The progress of the walk is not copied: -1 means no waypoint yet, although the original has
    // passed waypoint 1.
    EXPECT_EQ(copy.currentPoint(), -1);
    copy.StartMove();
    EXPECT_TRUE(copy.isMoving());
    EXPECT_TRUE(follower_->isPaused());
}

}  // namespace
