/*
 * Checks that actions posted to SDKThreadDispatcher from any thread run once each, in posting
 * order, on the thread that runs the engine's frames. RunOnMainThread only queues an action; the
 * queue is emptied during a frame, and only once Initialize has made the dispatcher object. Tests
 * therefore post, call RunFrame and then look at what was recorded. The last test does the same
 * under load, with producer threads posting while frames run.
 */
#include "sdk/core/sdk_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "tests/support/log_capture.h"

namespace {

using SDK::Core::SDKThreadDispatcher;

// Booted without the load-time hooks: each test makes the dispatcher when it means to.
class DispatcherTest : public ::testing::Test {
  protected:
    // Runs one frame of 0.02 seconds on the calling thread, which makes the test's thread the main
    // thread for posted actions.
    void RunFrame() { player_.RunFrame(0.02); }

    // Declared before player_, whose initializer copies this pointer; members are initialized in
    // order of declaration.
    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;
    std::vector<std::string> ran_;  // written by posted actions, so on the main thread only
    // Declared last and so destroyed first: the journal and the log capture still exist while the
    // player shuts down.
    engine::Player player_{{.clock = clock_, .runLoadTimeHooks = false}};
};

TEST_F(DispatcherTest, InitializeMakesOnePersistentDispatcher) {
    SDKThreadDispatcher::Initialize();
    const auto first = SDKThreadDispatcher::Instance();
    SDKThreadDispatcher::Initialize();
    ASSERT_TRUE(first);
    EXPECT_EQ(SDKThreadDispatcher::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "SDKThreadDispatcher");
    EXPECT_EQ(&first->gameObject().scene(), &engine::SceneRegistry::PersistentScene());
    EXPECT_EQ(engine::SceneRegistry::PersistentScene().rootCount(), 1);

    // A destroyed dispatcher is made again.
    engine::Object::DestroyImmediate(first->gameObject());
    // A leftover reference to the destroyed object must not count as an existing dispatcher, or
    // this call would make nothing.
    SDKThreadDispatcher::Initialize();
    EXPECT_TRUE(SDKThreadDispatcher::Instance());
    EXPECT_NE(SDKThreadDispatcher::Instance(), first);
}

TEST_F(DispatcherTest, ActionsPostedBeforeTheDispatcherWaitForItsFirstFrame) {
    SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("early"); });
    // A null action is accepted and leaves no trace: the frames below run "early" and nothing
    // else.
    SDKThreadDispatcher::RunOnMainThread(nullptr);
    RunFrame();
    EXPECT_TRUE(ran_.empty());

    SDKThreadDispatcher::Initialize();
    RunFrame();
    EXPECT_EQ(ran_, std::vector<std::string>{"early"});
    // A second frame shows that an action leaves the queue once it has run.
    RunFrame();
    EXPECT_EQ(ran_.size(), 1u);
}

TEST_F(DispatcherTest, ActionsPostedDuringTheDrainRunInTheSameFrame) {
    SDKThreadDispatcher::Initialize();
    // New actions join the back of the queue, so "second", which was already waiting, runs before
    // "posted by first". The drain goes on until the queue is empty, which brings in the action
    // posted two levels down within the same frame.
    SDKThreadDispatcher::RunOnMainThread([this] {
        ran_.push_back("first");
        SDKThreadDispatcher::RunOnMainThread([this] {
            ran_.push_back("posted by first");
            SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("posted by that"); });
        });
    });
    SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("second"); });
    RunFrame();
    EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "posted by first", "posted by that"}));
}

TEST_F(DispatcherTest, AThrowingActionEndsTheFramesDrainAndTheRestRunNextFrame) {
    SDKThreadDispatcher::Initialize();
    SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("before"); });
    // The exception ends up in the log and doesn't leave RunFrame. The action is not retried: were
    // it still at the front, it would throw again next frame and "after" would never run.
    SDKThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("reward lost"); });
    SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("after"); });
    RunFrame();
    EXPECT_EQ(ran_, std::vector<std::string>{"before"});
    EXPECT_TRUE(log_.Contains(engine::LogType::Exception, "reward lost"));
    RunFrame();
    EXPECT_EQ(ran_, (std::vector<std::string>{"before", "after"}));
}

TEST_F(DispatcherTest, AnEngineResetDropsWhatIsStillQueued) {
    SDKThreadDispatcher::RunOnMainThread([this] { ran_.push_back("stale"); });
    // The queue exists apart from the dispatcher object, since actions can be posted before there
    // is one. The reset has to clear it, or "stale" would run in the new session.
    engine::Engine::Reset(clock_);
    SDKThreadDispatcher::Initialize();
    RunFrame();
    EXPECT_TRUE(ran_.empty());
}

// Producers post while the main thread keeps running frames: every action runs once, on the main
// thread, and each producer's actions run in the order it posted them.
TEST_F(DispatcherTest, ManyProducersEachKeepTheirOrderAndEverythingRunsOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 3000;
    SDKThreadDispatcher::Initialize();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    // A plain int, like the vectors in seen, with no lock: both are touched only by posted
    // actions, which are meant to run on this one thread.
    int offMain = 0;
    std::atomic<int> done{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; the
        // rest is shared by reference and outlives the joined threads.
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                SDKThreadDispatcher::RunOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
            }
            // Raised only after the producer's last post, so when the count reaches 8 all 24,000
            // actions have been queued.
            done.fetch_add(1);
        });
    }
    while (done.load() < kThreads) RunFrame();
    for (auto& producer : producers) producer.join();
    // A producer may post its last actions after the final drain of the loop and then raise done,
    // which ends the loop. This frame runs those leftovers.
    RunFrame();

    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread)) << "producer " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "producer " << t;
    }
}

}  // namespace
