// The level end on the fixture level: the level-complete routine's timing, panel, reports and
// unlock key, the crash routines with and without a revive, and the revive itself.
#include "game/level_unlocks.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using game::GameState;
using game::LevelEnd;
using game::Timer;
using Calls = std::vector<std::string>;

class LevelEndTest : public PlayTest {
  protected:
    vehicle::VehCarController& car() const { return Get<vehicle::VehCarController>("Bus"); }
};

// Finishing a level writes the key of the next one, up to level 20, which has none after it. Level
// 10 does unlock 11 here, although the Next control writes no key at that level.
TEST_F(LevelEndTest, CompletingALevelUnlocksTheNextOne) {
    struct Case {
        int level;
        const char* unlocks;  // null: nothing
        bool pak;
    };
    for (const Case c : {Case{1, "level2", false}, Case{7, "level8", true}, Case{10, "level11", false},
                         Case{19, "level20", false}, Case{20, nullptr, false}}) {
        Driving(c.level);
        harness.log().Clear();
        Enter("Park");
        // Long enough for the whole win: the panel appears between 11.5 and 11.8 s after parking,
        // because part of the wait runs in slow motion.
        RunSeconds(12);
        EXPECT_TRUE(Shown("Canvas/LevelComplete")) << c.level;
        for (int n = 1; n <= 21; ++n) {
            const bool expected = c.unlocks != nullptr && game::LevelUnlocks::Key(n) == c.unlocks;
            EXPECT_EQ(engine::PlayerPrefs::HasKey(game::LevelUnlocks::Key(n)), expected)
                << c.level << ": key " << n;
        }
        if (c.unlocks) {
            EXPECT_TRUE(game::LevelUnlocks::IsUnlocked(c.level + 1));
        }
        EXPECT_EQ(harness.log().Contains("pak"), c.pak) << c.level;
        // The keys would otherwise carry over, and "level2" from the first case would fail the
        // second.
        engine::PlayerPrefs::DeleteAll();
    }
}

// Follows one win by its clock: steering goes off at about 4 s, slow motion and the loading cover
// come at about 5 s, and the panel with its reports at about 11.7 s. Each check sits just before
// or just after one of these moments.
TEST_F(LevelEndTest, TheCompletePanelComesAfterTheSlowedDownWaits) {
    Driving(3);
    Enter("Park");
    EXPECT_TRUE(BusHeld());
    EXPECT_EQ(outcome(), LevelEnd::complete);
    RunSeconds(2 + 0.1);  // the park routine's 2 s, then the complete routine's own 2 s
    EXPECT_TRUE(car().steeringWheelControl);
    RunSeconds(2.0);
    EXPECT_FALSE(car().steeringWheelControl);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    // Two waits of 1 s of game time at 0.3: about 6.7 s more.
    RunSeconds(6.4);
    EXPECT_FALSE(Shown("Canvas/LevelComplete"));
    EXPECT_TRUE(facade.calls().empty());
    // So far 11.5 s have passed. The slow part begins at about 5 s and lasts 2 / 0.3 = 6.67 s, so
    // the panel is due at about 11.67 s, inside this last step.
    RunSeconds(0.3);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(facade.calls(), (Calls{"ShowBannerView True", "NewProgressionEvent 3 Complete",
                                     "TrackGameLevel 3 Successful"}));
    EXPECT_TRUE(BusHeld()) << "the bus stays where it parked";
}

// The fail has two stages of one second each: first steering and sound go off and the loading
// cover shows, then the panel replaces the cover, the game freezes and the reports go out. The
// checks at 1.05 s and 2.05 s fall just after each stage.
TEST_F(LevelEndTest, ACarCrashPausesTheClockAndFailsTheLevelTwoSecondsLater) {
    Driving(4);
    Enter("Car/Zone");
    EXPECT_FALSE(Find("Zones/Car").activeSelf()) << "the car that was hit is hidden";
    EXPECT_EQ(Timer::gameState(), GameState::pause);
    EXPECT_TRUE(Shown("Canvas/Revive"));
    EXPECT_EQ(outcome(), LevelEnd::fail);
    RunSeconds(1.05);
    EXPECT_FALSE(car().steeringWheelControl);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    RunSeconds(1.0);
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(facade.calls(),
              (Calls{"ShowBannerView True", "NewProgressionEvent 4 Fail", "TrackGameLevel 4 Failed"}));
}

TEST_F(LevelEndTest, WaterFailsTheLevelWithoutARevive) {
    Driving(2);
    Enter("Water");
    EXPECT_FALSE(Shown("Canvas/Revive"));
    EXPECT_EQ(Timer::gameState(), GameState::start) << "only a car hit pauses the clock";
    RunSeconds(2.1);
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    // Reports() leaves out the banner call, so the list holds just the two progress reports.
    EXPECT_EQ(Reports(), (Calls{"NewProgressionEvent 2 Fail", "TrackGameLevel 2 Failed"}));
}

TEST_F(LevelEndTest, AReviveAfterACrashLetsThePlayerDriveOnAndFinish) {
    Driving(1);
    Enter("Car/Zone");
    RunSeconds(2.1);
    ASSERT_TRUE(Shown("Canvas/LevelFail"));
    facade.clear();
    EXPECT_TRUE(harness.Click("Level/Canvas/Revive")) << "the button works with the game frozen";
    EXPECT_EQ(facade.calls(), Calls{"ShowRewardedAd Revive"});
    // An ad without a reward leaves the panel up and the game frozen, and it uses up that show, so
    // the button has to be clicked again for the next one.
    EXPECT_TRUE(facade.FailRewarded()) << "an ad without reward";
    EXPECT_TRUE(Shown("Canvas/LevelFail"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    harness.Click("Level/Canvas/Revive");
    // Removes the second ad request, so the list checked below holds just what the reward itself
    // caused.
    facade.clear();
    EXPECT_TRUE(facade.Reward());
    EXPECT_FALSE(Shown("Canvas/LevelFail"));
    EXPECT_FALSE(Shown("Canvas/Revive"));
    EXPECT_EQ(Timer::gameState(), GameState::start);
    EXPECT_TRUE(car().steeringWheelControl);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    // The revive reports the fail once more, in addition to the reports sent when the panel
    // appeared.
    EXPECT_EQ(facade.calls(), (Calls{"NewProgressionEvent 1 Fail", "TrackGameLevel 1 Failed"}));
    EXPECT_EQ(outcome(), LevelEnd::open);

    // Two things must work again after a revive: the countdown has to lose about 1 in a second,
    // and the end point has to complete the level and unlock level 2.
    const float left = timer().LeftTime;
    RunSeconds(1);
    EXPECT_NEAR(timer().LeftTime, left - 1, 0.05) << "the clock runs again";
    Enter("Park");
    RunSeconds(12);
    EXPECT_TRUE(Shown("Canvas/LevelComplete"));
    EXPECT_TRUE(game::LevelUnlocks::IsUnlocked(2));
}

}  // namespace
}  // namespace game_test
