// The in-play controls on the fixture level: next, restart and home over the level numbers where
// they branch, with their unlock keys, scene loads and facade calls in order; pause and resume.
#include "game/level_unlocks.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/play_fixture.h"
#include "vehicle/veh_car_controller.h"

namespace game_test {
namespace {

using Calls = std::vector<std::string>;

// The expectations read the facade's calls as one ordered list, so a control that makes the right
// calls in another order fails here.
class ControlsTest : public PlayTest {
  protected:
    // Runs frames until the asynchronous load is done.
    void RunUntilLoaded() { harness.RunFrames(30); }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
};

// The level number decides the branch. Levels 10 and 20 end their sets, so they load "Main", write
// no key and keep their number. Level 9, for example, becomes 10, writes "level10" and loads
// "gameplay". Level 0 moves on to 1 but writes no key. Next2 differs from Next in its scene,
// "gameplay1", and in making neither the progress reports nor the banner call.
TEST_F(ControlsTest, NextGoesToTheNextLevelOrBackToMainAfterTheLastOfASet) {
    struct Case {
        bool city;  // Next2 instead of Next
        int level;
        const char* unlocks;  // null: no key written
        int levelAfter;
        const char* scene;
        Calls calls;
    };
    const Case cases[] = {
        {false,
         3,
         "level4",
         4,
         "gameplay",
         {"NewProgressionEvent 4 Start", "TrackGameLevel 4 Start", "ShowInterstitialAd",
          "ShowBannerView False"}},
        {false,
         9,
         "level10",
         10,
         "gameplay",
         {"NewProgressionEvent 10 Start", "TrackGameLevel 10 Start", "ShowInterstitialAd",
          "ShowBannerView False"}},
        {false, 10, nullptr, 10, "Main", {"ShowInterstitialAd", "ShowBannerView False"}},
        {false,
         0,
         nullptr,
         1,
         "gameplay",
         {"NewProgressionEvent 1 Start", "TrackGameLevel 1 Start", "ShowInterstitialAd",
          "ShowBannerView False"}},
        {true, 15, "level16", 16, "gameplay1", {"ShowInterstitialAd"}},
        {true, 19, "level20", 20, "gameplay1", {"ShowInterstitialAd"}},
        {true, 20, nullptr, 20, "Main", {"ShowInterstitialAd"}},
    };
    for (const Case& c : cases) {
        // Keys outlive a case, so they are wiped before the next one. The "level4" written by the
        // first row would otherwise break the check of key 4 in the second.
        engine::PlayerPrefs::DeleteAll();
        // Level 0 is played as level 1 and the number is overwritten on the next line, so the
        // control sees 0 while a real level is running.
        PlayLevel(c.level == 0 ? 1 : c.level);
        game::Levels::levelnum() = c.level;
        // Cleared so that the later search for "unlocked" sees just what the control itself
        // logged.
        harness.log().Clear();
        const std::string name = std::string(c.city ? "Next2" : "Next") + " at " + std::to_string(c.level);
        c.city ? controls().Next2() : controls().Next();
        EXPECT_TRUE(Shown("Canvas/Loding")) << name;
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << name;
        EXPECT_EQ(facade.calls(), c.calls) << name;
        EXPECT_EQ(game::Levels::levelnum(), c.levelAfter) << name;
        // The loop runs to 21, one past the last level, so a stray key written at level 20 would
        // be caught. For level 9 it expects key 10 to be present and the other twenty to be
        // absent.
        for (int n = 1; n <= 21; ++n) {
            // The null test comes first, so a row without a key never compares against a null
            // string.
            const bool expected = c.unlocks != nullptr && game::LevelUnlocks::Key(n) == c.unlocks;
            EXPECT_EQ(engine::PlayerPrefs::HasKey(game::LevelUnlocks::Key(n)), expected)
                << name << ": key " << n;
        }
        EXPECT_EQ(harness.log().Contains("unlocked"), c.unlocks != nullptr) << name << ": the key read back";
        // No frame has run since the click, so the cover, the silence, the calls and the key must
        // come from the control call itself. The scene change is the one step that needs frames.
        RunUntilLoaded();
        EXPECT_EQ(ActiveScene(), c.scene) << name;
    }
}

// Restart keeps the level number, here 3, and reports a new start of that same level. Restart2
// makes the same reports but leaves out the ad calls.
TEST_F(ControlsTest, RestartReloadsThePlaySceneAndReportsTheLevelStarted) {
    Play(3);
    controls().Restart();
    EXPECT_TRUE(Shown("Canvas/Loding"));
    EXPECT_EQ(facade.calls(), (Calls{"NewProgressionEvent 3 Start", "TrackGameLevel 3 Start",
                                     "ShowInterstitialAd", "ShowBannerView False"}));
    harness.RunFrames(1);
    EXPECT_EQ(ActiveScene(), "gameplay");
    // The cover seen before the frame belonged to the old scene, so finding it hidden shows that
    // the scene was really loaded anew, though its name is the same.
    EXPECT_FALSE(Shown("Canvas/Loding")) << "a fresh scene";
    EXPECT_EQ(game::Levels::levelnum(), 3);

    Play(13, "gameplay1");
    // Freezing the game first gives the later check for 1.0 its meaning: Restart2 itself has to
    // set the time scale back.
    engine::Time::SetTimeScale(0);
    controls().Restart2();
    EXPECT_EQ(facade.calls(), (Calls{"NewProgressionEvent 13 Start", "TrackGameLevel 13 Start"}))
        << "no ad calls";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    harness.RunFrames(1);
    EXPECT_EQ(ActiveScene(), "gameplay1");
}

TEST_F(ControlsTest, HomeLoadsMainWithAnInterstitial) {
    Play(6);
    // The Home button sits under the fail panel, so the panel is switched on by hand instead of
    // failing a level first.
    harness.Find("Level/Canvas/LevelFail").SetActive(true);
    EXPECT_TRUE(harness.Click("Level/Canvas/LevelFail/Home"));
    EXPECT_EQ(facade.calls(), (Calls{"ShowInterstitialAd", "ShowBannerView False"}));
    harness.RunFrames(1);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(ControlsTest, PauseFreezesTheGameAndResumeLetsItGo) {
    Play(1);
    RunSeconds(3.5);
    auto& car = Get<vehicle::VehCarController>("Bus");
    EXPECT_TRUE(harness.Click("Level/Canvas/PauseButton"));
    EXPECT_TRUE(Shown("Canvas/Pause"));
    EXPECT_FALSE(car.enabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // RunSeconds goes on although the time scale is 0. Without the freeze, LeftTime would drop by
    // about 2 over the next line.
    const float left = timer().LeftTime;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(timer().LeftTime, left) << "time stands still";
    // Pausing works through the time scale and leaves gameState at start, unlike a car crash,
    // which sets it to pause.
    EXPECT_EQ(game::Timer::gameState(), game::GameState::start) << "the game state is left alone";

    EXPECT_TRUE(harness.Click("Level/Canvas/Pause/Resume"));
    EXPECT_FALSE(Shown("Canvas/Pause"));
    EXPECT_TRUE(car.enabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Load, unlike Play, leaves the controls without their player here, so the click runs into the
// failing step. The click still returns true, because the exception ends up in the log instead of
// reaching the test.
TEST_F(ControlsTest, PauseBeforeTheBusIsFoundStopsWithAnError) {
    Load(1);
    EXPECT_TRUE(harness.Click("Level/Canvas/PauseButton"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "Controlmanager"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the steps after the failing one did not run";
    // One frame is enough for the controls to find the player, so the failure is limited to a
    // click made before that.
    harness.RunFrames(1);
    EXPECT_TRUE(controls().player) << "found by its tag";
}

}  // namespace
}  // namespace game_test
