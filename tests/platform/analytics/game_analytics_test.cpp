/*
 * Checks the analytics client from both ends: GameAnalytics is the side the game calls, and
 * GameAnalyticsControl plays the server and reads back what was recorded. Remote configuration
 * flows from the control into the client, where setting the content, marking it ready and
 * announcing it to listeners can be separate steps. Events flow the other way, into a journal of
 * typed entries that the tests compare in order. Both sides share one static state, so the exact
 * counts below hold only because each test starts with a new player.
 */
#include "platform/analytics/game_analytics.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/analytics/game_analytics_control.h"
#include "platform/app/player.h"
#include "tests/support/log_capture.h"

namespace {

using namespace engine::analytics;

class GameAnalyticsTest : public ::testing::Test {
  protected:
    engine::Player player_;  // a fresh client for each test
};

TEST_F(GameAnalyticsTest, RemoteConfigsAreNotReadyAndEmptyUntilTheServerSendsThem) {
    GameAnalytics::Initialize("key", "secret");
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsContentAsString(), "{}");

    // The second argument holds readiness back, so content can be present while the client still
    // reports that it is not ready. The next test leaves the argument out, and its listener finds
    // the client ready.
    GameAnalyticsControl::SetRemoteConfigs(R"({"VantoCountdown":"45"})", false);
    EXPECT_FALSE(GameAnalytics::IsRemoteConfigsReady());
    GameAnalyticsControl::SetRemoteConfigsReady(true);
    EXPECT_TRUE(GameAnalytics::IsRemoteConfigsReady());
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsContentAsString(), R"({"VantoCountdown":"45"})");
    // The counters count the calls made above: three readiness queries, one before the content is
    // set and two after, and two reads of the content. Another query added to this test changes
    // these totals.
    EXPECT_EQ(GameAnalyticsControl::ReadyQueries(), 3u);
    EXPECT_EQ(GameAnalyticsControl::ContentReads(), 2u);
}

TEST_F(GameAnalyticsTest, UpdateReachesListenersInOrderAndTheyMayReadTheContent) {
    std::vector<std::string> seen;
    // Both listeners write to seen by reference, so it must stay alive for as long as a raise can
    // reach them.
    GameAnalytics::AddRemoteConfigsUpdatedListener(
        [&] { seen.push_back("first " + GameAnalytics::GetRemoteConfigsContentAsString()); });
    // The returned id is kept because removal goes by id. The first listener is never removed, so
    // its id is dropped.
    const auto second = GameAnalytics::AddRemoteConfigsUpdatedListener(
        [&] { seen.push_back(GameAnalytics::IsRemoteConfigsReady() ? "second ready" : "second waiting"); });

    GameAnalyticsControl::SetRemoteConfigs(R"({"AppOpenFollow":"false"})");
    EXPECT_TRUE(seen.empty()) << "setting the configuration must not announce it";

    GameAnalyticsControl::RaiseRemoteConfigsUpdated();
    EXPECT_EQ(seen, (std::vector<std::string>{R"(first {"AppOpenFollow":"false"})", "second ready"}));

    GameAnalytics::RemoveRemoteConfigsUpdatedListener(second);
    // Emptied so that the single entry counted below can only come from the second raise.
    seen.clear();
    GameAnalyticsControl::RaiseRemoteConfigsUpdated();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(GameAnalyticsControl::ListenerCount(), 1u);
}

TEST_F(GameAnalyticsTest, AListenerMayAddAnotherDuringARaise) {
    int later = 0;
    GameAnalytics::AddRemoteConfigsUpdatedListener(
        [&] { GameAnalytics::AddRemoteConfigsUpdatedListener([&] { ++later; }); });
    GameAnalyticsControl::RaiseRemoteConfigsUpdated();
    EXPECT_EQ(later, 0) << "a listener added during a raise hears from the next one";
    // The outer listener runs again and adds a second counter, but only the one added by the first
    // raise is called, so later becomes 1 and not 2.
    GameAnalyticsControl::RaiseRemoteConfigsUpdated();
    EXPECT_EQ(later, 1);
}

TEST_F(GameAnalyticsTest, JournalKeepsEveryEventAsGiven) {
    GameAnalytics::Initialize("game-key", "s3cr3t");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "Level_3");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "Level_3", "Spend_Seconds", 12);
    // A score of 0 must be journalled as 0, not as a missing score. The calls without a number are
    // the ones that give nullopt.
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, "Level_3", "Stage_a", "Spend_Seconds", 0);
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "Level_4", "Stage_");
    GameAnalytics::NewDesignEvent("menu:open");
    GameAnalytics::NewDesignEvent("coins", 2.5f);
    GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::AppOpen, "VANTO", "AppOpen_Show");
    GameAnalytics::NewAdEvent(GAAdAction::FailedShow, GAAdType::OfferWall, "VANTO", "Icon",
                              GAAdError::Offline);
    // The explicit 64-bit type selects the overload that takes a number, so 30000 lands in the
    // last field of AdCall and the error field before it stays empty.
    GameAnalytics::NewAdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, "VANTO", "GetSkin",
                              std::int64_t{30000});

    const AnalyticsJournal expected = {
        InitializeCall{"game-key", true},
        ProgressionCall{GAProgressionStatus::Start, {"Level_3"}, std::nullopt},
        ProgressionCall{GAProgressionStatus::Complete, {"Level_3", "Spend_Seconds"}, 12},
        ProgressionCall{GAProgressionStatus::Fail, {"Level_3", "Stage_a", "Spend_Seconds"}, 0},
        ProgressionCall{GAProgressionStatus::Start, {"Level_4", "Stage_"}, std::nullopt},
        DesignCall{"menu:open", std::nullopt},
        DesignCall{"coins", 2.5f},
        AdCall{GAAdAction::Show, GAAdType::AppOpen, "VANTO", "AppOpen_Show", std::nullopt, std::nullopt},
        AdCall{GAAdAction::FailedShow, GAAdType::OfferWall, "VANTO", "Icon", GAAdError::Offline,
               std::nullopt},
        AdCall{GAAdAction::RewardReceived, GAAdType::RewardedVideo, "VANTO", "GetSkin", std::nullopt, 30000},
    };
    // Comparing whole journals checks the order and the number of entries as well as their fields,
    // so an extra or missing record fails too.
    EXPECT_EQ(GameAnalyticsControl::Journal(), expected);
    EXPECT_TRUE(GameAnalytics::IsInitialized());
}

TEST_F(GameAnalyticsTest, TheSecretKeyIsNeitherLoggedNorKept) {
    testing_support::LogCapture log;
    GameAnalytics::Initialize("game-key", "s3cr3t-value");
    // Finding the game key proves that the capture sees what Initialize logs. Without this, the
    // absence of the secret on the next line would prove nothing.
    EXPECT_TRUE(log.Contains("game-key"));
    EXPECT_FALSE(log.Contains("s3cr3t-value"));
    const auto journal = GameAnalyticsControl::Journal();
    // Stops the test here on a wrong size, because the next line reads the first entry.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(std::get<InitializeCall>(journal[0]), (InitializeCall{"game-key", true}));
}

TEST_F(GameAnalyticsTest, ConcurrentCallsAllLandWholeAndInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kCalls = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop goes on changing t while the
        // threads run.
        threads.emplace_back([t] {
            const std::string sdk = "sdk" + std::to_string(t);
            for (int i = 0; i < kCalls; ++i) {
                // The SDK name carries the thread number and the placement carries the call
                // number, so each entry can be traced back to its place in its own thread.
                GameAnalytics::NewAdEvent(GAAdAction::Clicked, GAAdType::Banner, sdk, std::to_string(i));
                // True for i = 0, 50, up to 450, so each thread adds, raises and removes ten times
                // while the others are writing events.
                if (i % 50 == 0) {
                    const auto id = GameAnalytics::AddRemoteConfigsUpdatedListener([] {});
                    GameAnalyticsControl::RaiseRemoteConfigsUpdated();
                    GameAnalytics::RemoveRemoteConfigsUpdatedListener(id);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();

    const auto journal = GameAnalyticsControl::Journal();
    // 8 threads times 500 calls make 4000 entries. The listener calls must therefore leave nothing
    // in the journal.
    ASSERT_EQ(journal.size(), static_cast<std::size_t>(kThreads * kCalls));
    // Holds, for each thread, the call number its next entry must carry. Threads may interleave
    // freely, but within one thread the numbers must run 0, 1, 2 without a gap or a repeat.
    std::vector<int> next(kThreads, 0);
    for (const auto& entry : journal) {
        const auto& ad = std::get<AdCall>(entry);
        // Drops the three letters of the prefix, so "sdk5" gives 5.
        const int thread = std::stoi(ad.adSdkName.substr(3));
        EXPECT_EQ(ad.adPlacement, std::to_string(next[thread])) << "thread " << thread;
        ++next[thread];
    }
    // Each thread removed the listeners it added, so none may remain, however the raises
    // overlapped.
    EXPECT_EQ(GameAnalyticsControl::ListenerCount(), 0u);
}

}  // namespace
