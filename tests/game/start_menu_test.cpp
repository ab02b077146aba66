// The start menu of the scene "Main": its timed opening, the store links of every menu, the
// spinners, and the layout a player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/load.h"
#include "game/spinners.h"
#include "platform/app/application.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/main_scene.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using testing_support::EngineHarness;

// Whatever time scale the scene before left (a level end leaves it at 0 or 0.3), the menu opens
// with full volume and shows its content 3 s after it starts.
class StartMenuOpening : public ::testing::TestWithParam<float> {};

TEST_P(StartMenuOpening, ShowsTheContentThreeSecondsAfterTheStartAtFullVolume) {
    EngineHarness harness;
    // Scale and volume are set before the load, so the scene itself has to put both back to 1.
    // Starting from silence makes the volume check meaningful.
    engine::Time::SetTimeScale(GetParam());
    engine::AudioListener::SetVolume(0.0f);
    harness.LoadScene("Main");
    harness.RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);

    // Together with the first frame this stops just short of 3 s, and the 0.2 s below goes just
    // past it, so the two pairs of checks enclose the moment of the switch.
    harness.RunSeconds(2.9);
    EXPECT_FALSE(harness.Find(game_test::kStartContent).activeSelf());
    EXPECT_TRUE(harness.Find(game_test::kStartCover).activeSelf());
    harness.RunSeconds(0.2);
    EXPECT_TRUE(harness.Find(game_test::kStartContent).activeSelf());
    EXPECT_FALSE(harness.Find(game_test::kStartCover).activeSelf());
}

// If the old scale stayed in force, 0 would stop a wait in game time altogether and 0.3 would
// stretch 3 s to 10 s; 1 is the plain case.
INSTANTIATE_TEST_SUITE_P(PreviousTimeScale, StartMenuOpening, ::testing::Values(0.0f, 0.3f, 1.0f));

constexpr const char* kRateUs = "https://play.google.com/store/apps/details?id=com.tarvolen.drive";
constexpr const char* kMoreGames = "https://play.google.com/store/apps/dev?id=Tarvolen&hl=en";

TEST(StoreLinks, EveryMenuLinkOpensItsStorePage) {
    EngineHarness harness;
    // Stored before the menu is opened, so the levels screen finds the city entry unlocked when
    // the test gets there.
    engine::PlayerPrefs::SetString("level10", "unlocked");  // the city grid carries the rate panel's button
    game_test::OpenStartMenu(harness);
    const std::string start = game_test::kStartContent;
    for (const char* button : {"/Rate", "/More", "/Quorran", "/Velisto"})
        EXPECT_TRUE(harness.Click(start + button));

    // These clicks are asserted because each one leads to the screen that the next needs; the link
    // clicks are only expected, so one dead link does not hide the others.
    ASSERT_TRUE(harness.Click(start + "/Play"));
    ASSERT_TRUE(harness.Click(std::string(game_test::kColourPanel) + "/Levels"));
    harness.RunSeconds(game_test::kOpeningSeconds);
    const std::string country = game_test::kCountryGrid;
    EXPECT_TRUE(harness.Click(country + "/Rate"));
    EXPECT_TRUE(harness.Click(country + "/More"));
    ASSERT_TRUE(harness.Click(game_test::kCityEntry));
    // This button opens the rate panel and no page, so it adds nothing to the list of opened
    // addresses; RateNow does that.
    ASSERT_TRUE(harness.Click(std::string(game_test::kCityGrid) + "/Rate"));
    EXPECT_TRUE(harness.Click(std::string(game_test::kRatePanel) + "/Box/RateNow"));
    EXPECT_TRUE(harness.Click(std::string(game_test::kRatePanel) + "/Box/Later"));
    EXPECT_FALSE(harness.Find(game_test::kRatePanel).activeSelf());

    // The whole list is compared, so order and number count too: four links from the start menu,
    // two from the country grid and one from the rate panel. Later must add none.
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{kRateUs, kMoreGames,
                                        "https://play.google.com/store/apps/details?id=com.tarvolen.quorran",
                                        "https://play.google.com/store/apps/details?id=com.tarvolen.velisto",
                                        kRateUs, kMoreGames, kRateUs}));
}

// The host and the maker's identifiers come from scene data; what they hold cannot add to the query.
TEST(StoreLinks, TheHostAndTheMakersIdentifiersAreSettingsOfTheScene) {
    EngineHarness harness;
    harness.LoadFixture("game/store_settings.json");
    auto& menu = harness.Get<load>("Menu");
    menu.more();
    menu.quorran();
    menu.velisto();
    menu.rateus();
    // The identifiers hold characters with a meaning in a query. They must arrive percent-encoded:
    // "&hl=de" inside the first one becomes "%26hl%3Dde" and stays part of the id, so the only
    // language parameter is the real "hl=en". Likewise the "?" of the third address becomes "%3F".
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{
                  "https://store.example.org/store/apps/dev?id=Tarvolen%20Games%26hl%3Dde&hl=en",
                  "https://store.example.org/store/apps/details?id=org.example.one",
                  "https://store.example.org/store/apps/details?id=org.example.two%3F",
                  "https://store.example.org/store/apps/details?id=com.tarvolen.drive"}));
}

TEST(Spinners, TurnWithGameTimeAndStandStillWhileTheGameIsFrozen) {
    EngineHarness harness;
    engine::GameObject& turning = engine::GameObject::Create("Turning");
    turning.AddComponent<loadingrotation>();
    engine::GameObject& rotater = engine::GameObject::Create("Rotater");
    // The z angle starts at 90, far enough from 0 that turning back by some 20 degrees does not
    // wrap, so the plain subtraction below holds. Non-zero x and y let the test see that only z
    // changes.
    rotater.transform().SetEulerAngles({10.0f, 20.0f, 90.0f});
    rotater.AddComponent<Loadrotater>();
    harness.RunFrames(1);  // the frame they start in turns them too
    const float turningStart = turning.transform().localEulerAngles().z;
    const float rotaterStart = rotater.transform().eulerAngles().z;

    engine::Time::SetTimeScale(0.5f);
    // At scale 0.5 one second of frames is half a second of game time, so 15 and 20 degrees mean
    // 30 and 40 degrees per game second, in opposite directions.
    harness.RunSeconds(1.0);
    EXPECT_NEAR(turning.transform().localEulerAngles().z - turningStart, 15.0f, 0.05f);
    EXPECT_NEAR(rotaterStart - rotater.transform().eulerAngles().z, 20.0f, 0.05f);
    EXPECT_NEAR(rotater.transform().eulerAngles().x, 10.0f, 0.01f);
    EXPECT_NEAR(rotater.transform().eulerAngles().y, 20.0f, 0.01f);

    engine::Time::SetTimeScale(0.0f);
    const float frozen = turning.transform().localEulerAngles().z;
    harness.RunSeconds(1.0);
    // Exact equality is intended: at scale 0 the angle must not change at all, not even by
    // rounding.
    EXPECT_EQ(turning.transform().localEulerAngles().z, frozen);
}

struct ScreenRect {
    float left, bottom, right, top;
    // The comparisons are strict, so rectangles that only share an edge do not overlap: for spans
    // 0 to 100 and 100 to 200, 100 < 100 is false.
    bool Overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

ScreenRect RectOf(const engine::GameObject& object) {
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for an unrotated
    // rectangle. The cast to a reference throws std::bad_cast if the object has a plain transform.
    const auto corners = dynamic_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// What a window will draw: every button on the 1920 x 1080 screen with a label, and no two buttons
// of one screen on top of each other.
TEST(MainLayout, EveryButtonIsOnScreenLabelledAndClearOfItsNeighbours) {
    EngineHarness harness;
    engine::Scene& scene = harness.LoadScene("Main");
    std::vector<engine::Button*> buttons;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        // The argument true takes in inactive objects, so the panels that are hidden when the
        // scene opens are checked as well.
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
            buttons.push_back(button);
    }
    // A lower bound on the count keeps the loops below from passing because they found nothing to
    // check.
    ASSERT_GE(buttons.size(), 50u);
    for (const engine::Button* button : buttons) {
        const engine::GameObject& object = button->gameObject();
        const ScreenRect rect = RectOf(object);
        EXPECT_TRUE(rect.left >= 0 && rect.bottom >= 0 && rect.right <= 1920 && rect.top <= 1080)
            << object.name();
        const auto label = object.GetComponentInChildren<engine::Text>(true);
        EXPECT_TRUE(label && !label->text().empty()) << object.name();
        for (const engine::Button* other : buttons) {
            // Only buttons under the same parent are compared, because buttons of different panels
            // may take the same place at different times. Each pair comes up twice, once from
            // either side.
            if (other == button || other->transform().parent() != button->transform().parent()) continue;
            EXPECT_FALSE(rect.Overlaps(RectOf(other->gameObject())))
                << object.name() << " / " << other->gameObject().name();
        }
    }
}

}  // namespace
}  // namespace game
