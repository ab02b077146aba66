/*
 * Tests sign-in, score reports and the social screens. A request is noted in the journal, but its
 * answer waits until the player loop runs its Update step, so a test makes a call, checks that
 * nothing has changed, runs a frame and looks again. SocialControl stands on the other side,
 * choosing which requests succeed and returning the journal. The sign-in state is shared, and it
 * decides whether a later score report can succeed.
 */
#include "platform/app/social.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/player_loop.h"

namespace {

using engine::PlayerLoop;
using engine::PlayerLoopTiming;
using engine::Social;
using engine::SocialCall;
using engine::SocialCallKind;
using engine::SocialControl;

class SocialTest : public ::testing::Test {
  protected:
    static void NextFrame() { PlayerLoop::Run(PlayerLoopTiming::Update); }

    // Signs in and lets the answer arrive.
    static void SignIn() {
        // The empty callback is allowed; only the signed-in state matters to the callers of this
        // helper.
        Social::localUser().Authenticate({});
        NextFrame();
    }

    engine::Player player_;
};

TEST_F(SocialTest, SignInAnswersAtTheNextFrameNotInsideTheCall) {
    // An optional keeps "no answer yet" apart from an answer of false.
    std::optional<bool> outcome;
    Social::localUser().Authenticate([&](bool ok) {
        EXPECT_TRUE(Social::localUser().authenticated()) << "the state changes before the callback";
        outcome = ok;
    });
    EXPECT_FALSE(outcome.has_value());
    EXPECT_FALSE(Social::localUser().authenticated());
    EXPECT_TRUE(Social::localUser().userName().empty());

    NextFrame();
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(Social::localUser().authenticated());
    EXPECT_EQ(Social::localUser().userName(), "Player");
}

TEST_F(SocialTest, FailingSignInLeavesThePlayerSignedOut) {
    // Only the named setting is changed; the others keep their defaults.
    SocialControl::Configure({.authenticateSucceeds = false});
    std::optional<bool> outcome;
    Social::localUser().Authenticate([&](bool ok) { outcome = ok; });
    NextFrame();
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(Social::localUser().authenticated());
}

TEST_F(SocialTest, ScoreReportFailsWhileSignedOutAndKeepsAllSixtyFourBits) {
    std::vector<bool> outcomes;
    // 2 to the power of 40, plus 7, does not fit in 32 bits. Cut down to 32 it would become 7,
    // which the journal check below would catch.
    const std::int64_t big = (std::int64_t{1} << 40) + 7;
    // Nobody is signed in yet, so this report is answered with false, again only at the next
    // frame.
    Social::ReportScore(big, "board", [&](bool ok) { outcomes.push_back(ok); });
    NextFrame();
    SignIn();
    Social::ReportScore(big, "board", [&](bool ok) { outcomes.push_back(ok); });
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the answer waits for the next frame";
    NextFrame();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

    SocialControl::Configure({.reportScoreSucceeds = false});
    Social::ReportScore(1, "board", [&](bool ok) { outcomes.push_back(ok); });
    NextFrame();
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));

    const auto journal = SocialControl::Journal();
    // In order: the report made while signed out, the sign-in, the accepted report and the one set
    // to fail. Failed reports are journalled like the others.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0], (SocialCall{SocialCallKind::ReportScore, "board", big}));
    EXPECT_EQ(journal[1].kind, SocialCallKind::Authenticate);
    EXPECT_EQ(journal[2], (SocialCall{SocialCallKind::ReportScore, "board", big}));
}

TEST_F(SocialTest, ScreensAreJournalledInOrder) {
    Social::ShowAchievementsUI();
    Social::ShowLeaderboardUI();
    // The screens take no board and no score, so those fields stay empty and zero. Neither call
    // needs a signed-in player to be noted.
    EXPECT_EQ(SocialControl::Journal(),
              (std::vector<SocialCall>{{SocialCallKind::ShowAchievementsUI, {}, 0},
                                       {SocialCallKind::ShowLeaderboardUI, {}, 0}}));
}

TEST_F(SocialTest, AnEngineResetDropsAnswersStillOnTheirWay) {
    bool called = false;
    Social::localUser().Authenticate([&](bool) { called = true; });
    // The reset falls between the request and the frame that would answer it. Both the callback
    // and the change to signed in must be lost, or a new run would begin with an answer meant for
    // the old one.
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    NextFrame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(Social::localUser().authenticated());
}

}  // namespace
