/*
 * Loads a menu fixture with a LeaderboardManager and checks its sign-in, score posts and buttons
 * through two records: the journal of social calls and the harness log. The journal shows what was
 * asked of the platform, the log how it ended. Results arrive over frames, so the tests run frames
 * between an action and its outcome. Both records, like the sign-in flag, belong to one harness,
 * and a new harness starts them afresh.
 */
#include "game/leaderboard_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/social.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using engine::SocialCall;
using engine::SocialCallKind;
using engine::SocialControl;

constexpr const char* kMenu = "game/leaderboard_menu.json";
constexpr const char* kManager = "Canvas/LeaderboardButtons";

// Drops the ids and scores, for tests that care just about which calls were made and in what
// order.
std::vector<SocialCallKind> Kinds() {
    std::vector<SocialCallKind> kinds;
    for (const SocialCall& call : SocialControl::Journal()) kinds.push_back(call.kind);
    return kinds;
}

// The log lines of the leaderboard, in order.
std::vector<std::string> LeaderboardLines(const testing_support::EngineHarness& harness) {
    // Messages are matched whole, so these strings must stay equal to the logged text, including
    // the spelling of "learderboard". Other messages are skipped.
    static const std::vector<std::string> known = {"Login Success",     "Login Failed", "Score post Success",
                                                   "Score post Failed", "Achievements", "learderboard"};
    std::vector<std::string> lines;
    for (const std::string& message : harness.log().Messages()) {
        if (std::find(known.begin(), known.end(), message) != known.end()) lines.push_back(message);
    }
    return lines;
}

// The menu is loaded twice in one boot and signs in once, because once() stays true across the
// load. The inner block then ends that boot; the next one starts with once() false and an empty
// journal, and signs in again.
TEST(LeaderboardManager, SignsInOncePerProcessHoweverOftenTheMenuLoads) {
    {
        testing_support::EngineHarness harness;
        harness.LoadFixture(kMenu);
        harness.RunFrames(2);
        harness.LoadFixture(kMenu);
        harness.RunFrames(2);
        EXPECT_EQ(Kinds(), std::vector<SocialCallKind>{SocialCallKind::Authenticate});
        EXPECT_EQ(LeaderboardLines(harness), std::vector<std::string>{"Login Success"});
        EXPECT_TRUE(LeaderboardManager::once());
    }
    testing_support::EngineHarness nextBoot;
    EXPECT_FALSE(LeaderboardManager::once());
    nextBoot.LoadFixture(kMenu);
    nextBoot.RunFrames(2);
    EXPECT_EQ(Kinds(), std::vector<SocialCallKind>{SocialCallKind::Authenticate});
}

TEST(LeaderboardManager, AFailedSignInIsNotRetriedAndPostsNothing) {
    testing_support::EngineHarness harness;
    // Set before the menu loads, because the manager signs in by itself during the first frames.
    SocialControl::Configure({.authenticateSucceeds = false});
    harness.LoadFixture(kMenu);
    harness.RunFrames(2);
    harness.Get<LeaderboardManager>(kManager).postScore(120);
    harness.LoadFixture(kMenu);
    harness.RunFrames(2);
    // The reload gives the sign-in a second chance that it must not take, and this post must be
    // dropped like the first: the journal ends with the one Authenticate.
    harness.Get<LeaderboardManager>(kManager).postScore(130);
    harness.RunFrames(2);
    EXPECT_EQ(Kinds(), std::vector<SocialCallKind>{SocialCallKind::Authenticate});
    EXPECT_EQ(LeaderboardLines(harness), std::vector<std::string>{"Login Failed"});
}

TEST(LeaderboardManager, PostsAScoreOnlyWhileSignedInAndLogsTheOutcome) {
    testing_support::EngineHarness harness;
    harness.LoadFixture(kMenu);
    auto& manager = harness.Get<LeaderboardManager>(kManager);
    // This score is dropped, not queued: 5 never turns up in the journal, even after the sign-in
    // succeeds.
    manager.postScore(5);  // before the sign-in has even started
    EXPECT_TRUE(SocialControl::Journal().empty());

    harness.RunFrames(2);
    manager.postScore(-7);
    harness.RunFrames(1);
    // Switched after a frame has delivered the outcome of the first post, so just the second one
    // fails. A failed post is still in the journal, since the journal holds requests, not results.
    SocialControl::Configure({.reportScoreSucceeds = false});
    // A large score that still fits a signed 32-bit integer, whose limit is 2147483647. Like the
    // negative one, it must be passed on unchanged.
    manager.postScore(2000000000);
    harness.RunFrames(1);

    const std::vector<SocialCall> expected = {{SocialCallKind::Authenticate, "", 0},
                                              {SocialCallKind::ReportScore, "best_bus_driver", -7},
                                              {SocialCallKind::ReportScore, "best_bus_driver", 2000000000}};
    EXPECT_EQ(SocialControl::Journal(), expected);
    EXPECT_EQ(LeaderboardLines(harness),
              (std::vector<std::string>{"Login Success", "Score post Success", "Score post Failed"}));
}

TEST(LeaderboardManager, TheButtonsOpenTheAchievementsAndOnlyLogTheLeaderboard) {
    testing_support::EngineHarness harness;
    harness.LoadFixture(kMenu);
    harness.RunFrames(2);
    harness.log().Clear();
    ASSERT_TRUE(harness.Click("Canvas/LeaderboardButtons/Leaderboard"));
    ASSERT_TRUE(harness.Click("Canvas/LeaderboardButtons/Achievements"));
    harness.Get<LeaderboardManager>(kManager).revealAcheivements();
    // The click and the direct call together open the achievements once and log one line; the
    // leaderboard button leaves no trace in the journal.
    EXPECT_EQ(Kinds(), (std::vector<SocialCallKind>{SocialCallKind::Authenticate,
                                                    SocialCallKind::ShowAchievementsUI}));
    EXPECT_EQ(LeaderboardLines(harness), (std::vector<std::string>{"learderboard", "Achievements"}));
    // The unfiltered log equals the filtered one, so nothing else was logged since the clear.
    EXPECT_EQ(harness.log().Messages(), (std::vector<std::string>{"learderboard", "Achievements"}));
}

}  // namespace
}  // namespace game
