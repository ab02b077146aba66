// The bus colour panel of the scene "Main": paging through the three buses, the ad label, and the
// colour that only a rewarded "GetSkin" ad stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/rotate_bus.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/main_scene.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using testing_support::EngineHarness;
using testing_support::FacadeJournal;

const std::string kPanel = game_test::kColourPanel;

// The journal is built together with the fixture, before SetUp opens the panel, so it is in place
// before a test can ask for an ad. Being declared after the harness, it is also destroyed before
// it.
class ColourPanel : public ::testing::Test {
  protected:
    void SetUp() override { game_test::OpenColourPanel(harness_); }

    // "Red", "Blue" or "White" for the one active bus; "" for none, "several" for more.
    std::string Shown() const {
        std::string shown;
        for (const char* bus : {"Red", "Blue", "White"}) {
            if (!harness_.Find(kPanel + "/" + bus + "Bus").activeSelf()) continue;
            // The first active bus gives its name and a further one replaces it with "several":
            // with Red and White both active the value goes from "" to "Red" to "several". A
            // paging error that leaves the old bus on therefore fails the comparisons with a
            // single name.
            shown = shown.empty() ? bus : "several";
        }
        return shown;
    }
    bool Label() const { return harness_.Find(kPanel + "/Select/AdLabel").activeSelf(); }
    // A failed ASSERT returns from this helper only, not from the test that called it, so the test
    // goes on after a click that did not land and may report follow-up failures.
    void Click(const std::string& button) { ASSERT_TRUE(harness_.Click(kPanel + "/" + button)) << button; }

    EngineHarness harness_;
    FacadeJournal journal_;
};

TEST_F(ColourPanel, PagesRoundTheThreeBusesBothWays) {
    ASSERT_EQ(Shown(), "Red");
    std::vector<std::string> forward, back;
    for (int i = 0; i < 3; ++i) {
        Click("Next");
        forward.push_back(Shown());
    }
    // The forward loop has ended on Red again, so the first Prev already has to wrap, from the
    // first bus to the last.
    for (int i = 0; i < 3; ++i) {
        Click("Prev");
        back.push_back(Shown());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"Blue", "White", "Red"}));
    EXPECT_EQ(back, (std::vector<std::string>{"White", "Blue", "Red"}));
    Click("Next");
    Click("Prev");
    EXPECT_EQ(Shown(), "Red");
}

// The label shows while the shown bus is not the stored colour, for every stored value (0 none).
TEST_F(ColourPanel, TheAdLabelShowsWhileTheShownBusIsNotTheStoredColour) {
    const std::map<std::string, int> colourOf = {{"Red", 1}, {"Blue", 2}, {"White", 3}};
    for (int stored = 0; stored <= 3; ++stored) {
        // The stored value changes behind the panel's back, so the label is checked only after the
        // next click has worked it out again. Three clicks go once round, so each stored value
        // meets the same pages, starting with Blue. With 0 stored, no bus matches and the label
        // must show on all three.
        PlayerPrefs::SetInt(RotateBus::kColorKey, stored);
        for (int page = 0; page < 3; ++page) {
            Click("Next");
            EXPECT_EQ(Label(), stored != colourOf.at(Shown()))
                << "stored " << stored << ", shown " << Shown();
        }
    }
}

TEST_F(ColourPanel, StoredBlueAndTheBlueBusHideTheLabelAndTheWhiteOneShowsIt) {
    PlayerPrefs::SetInt(RotateBus::kColorKey, 2);
    Click("Next");
    EXPECT_EQ(Shown(), "Blue");
    EXPECT_FALSE(Label());
    Click("Next");
    EXPECT_TRUE(Label());
}

TEST_F(ColourPanel, ARewardedSelectStoresTheShownColourAndOpensTheLevelPanel) {
    // Two steps from Red lead to White, whose colour number is 3. That differs from the starting
    // page, so storing a fixed first colour would not pass.
    Click("Next");
    Click("Next");
    Click("Select");
    EXPECT_EQ(journal_.calls(), (std::vector<std::string>{"ShowRewardedAd GetSkin"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(RotateBus::kColorKey));  // the ad alone stores nothing

    // The outcome of the ad is delivered by the test and not by the click, which leaves room to
    // check above that asking for the ad stored nothing.
    ASSERT_TRUE(journal_.Reward());
    EXPECT_EQ(PlayerPrefs::GetInt(RotateBus::kColorKey), 3);
    EXPECT_TRUE(harness_.Find(game_test::kLevelSelect).activeSelf());
    EXPECT_FALSE(harness_.Find(kPanel).activeSelf());
    // The label's own active flag is read, so this still tells something although the panel around
    // it is now hidden: the stored colour and the shown bus agree.
    EXPECT_FALSE(Label());
}

TEST_F(ColourPanel, AFailedAdChangesNothingAndEveryPressAsksAgain) {
    PlayerPrefs::SetInt(RotateBus::kColorKey, 1);
    Click("Select");  // the stored colour: the ad is still asked for
    Click("Next");
    Click("Select");
    EXPECT_EQ(journal_.calls(),
              (std::vector<std::string>{"ShowRewardedAd GetSkin", "ShowRewardedAd GetSkin"}));
    // Two requests are open, one made on Red and one on Blue, and each is failed on its own. The
    // stored 1 and the shown Blue bus must both outlast them.
    EXPECT_TRUE(journal_.FailRewarded());
    EXPECT_TRUE(journal_.FailRewarded());
    EXPECT_EQ(PlayerPrefs::GetInt(RotateBus::kColorKey), 1);
    EXPECT_TRUE(harness_.Find(kPanel).activeSelf());
    EXPECT_FALSE(harness_.Find(game_test::kLevelSelect).activeSelf());
    EXPECT_EQ(Shown(), "Blue");
}

TEST_F(ColourPanel, ARewardAfterTheSceneIsGoneDoesNothing) {
    Click("Select");
    // The ad is asked for while the panel exists and rewarded once its scene has been replaced, so
    // the reward arrives for a panel that is gone.
    harness_.LoadScene("gameplay");
    // Cleared after the load, so the counts below cover only what the late reward and the frame
    // after it write.
    harness_.log().Clear();
    ASSERT_TRUE(journal_.Reward());
    harness_.RunFrames(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(RotateBus::kColorKey));
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error) + harness_.log().Count(engine::LogType::Exception),
              0u);
}

TEST_F(ColourPanel, BackOpensTheHomePanel) {
    Click("Back");
    EXPECT_TRUE(harness_.Find(game_test::kStartMenu).activeSelf());
    EXPECT_FALSE(harness_.Find(kPanel).activeSelf());
}

TEST_F(ColourPanel, WithNoBusShownPagingAndSelectingChangeOnlyTheLabel) {
    harness_.Find(kPanel + "/RedBus").SetActive(false);
    // Nothing is stored yet, so the label is on from the opening; its going off after Next is then
    // a real change.
    ASSERT_TRUE(Label());
    Click("Next");
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Label());
    // The method is called directly, without a button click. With no bus shown there is no colour
    // to store, so the key must stay absent and the panel open.
    harness_.Get<RotateBus>(kPanel).Select_skin();
    EXPECT_FALSE(PlayerPrefs::HasKey(RotateBus::kColorKey));
    EXPECT_TRUE(harness_.Find(kPanel).activeSelf());
}

}  // namespace
}  // namespace game
