// The scene "Main" in the window, 1920 x 1080 (the size its layout is made for), read back from the
// screen: the level grid shows each of its ten buttons where their RectTransforms put them, with the
// plate their unlock state switched on and their number written over it; and a click at level 1's
// screen position, as the window's own mouse events, starts level 1 in the play scene.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_testing.h"
#include "tests/game/main_scene.h"
#include "tests/platform/render/window_fixture.h"
#include "tests/support/facade_journal.h"

namespace game {
namespace {

using engine::Vector2;
using render_test::Near;
using render_test::PixelUnder;
using render_test::Rgb;

Vector2 PointIn(const engine::GameObject& object, float fx, float fy) {
    const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fx,
            corners[0].y + (corners[2].y - corners[0].y) * fy};
}

Rgb ToRgb(engine::Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// The colour of the plate the button's look switched on (the one enabled image under "Plates").
engine::Color PlateColour(const engine::GameObject& button) {
    const engine::Transform& plates = *button.transform().Find("Plates");
    for (int i = 0; i < plates.childCount(); ++i) {
        const auto image = plates.GetChild(i).gameObject().GetComponent<engine::Image>();
        if (image && image->enabled()) return image->color();
    }
    return engine::Color::clear;
}

class MainWindow : public render_test::WindowTestOf<1920, 1080> {};

TEST_F(MainWindow, TheLevelGridShowsWhereTheSceneLaysItOut) {
    testing_support::FacadeJournal journal;
    game_test::OpenLevelSelect(harness());
    const engine::PixelImage image = Picture("main_level_grid");
    int current = 0;
    for (int n = 1; n <= 10; ++n) {
        const engine::GameObject& button = harness().Find(game_test::LevelButtonPath(n));
        const engine::Color plate = PlateColour(button);
        ASSERT_GT(plate.a, 0.0f) << "level " << n << " shows no plate";
        current += plate == PlateColour(harness().Find(game_test::LevelButtonPath(1))) ? 1 : 0;
        // Inside the plate, off the number and the lock: the plate's colour.
        const Rgb pixel = PixelUnder(image, PointIn(button, 0.2f, 0.2f));
        EXPECT_TRUE(Near(pixel, ToRgb(plate))) << "level " << n << ": " << pixel << " for " << ToRgb(plate);
        // The number, in white, in the middle.
        int white = 0;
        for (float fx = 0.35f; fx <= 0.65f; fx += 0.01f) {
            for (float fy = 0.25f; fy <= 0.75f; fy += 0.02f)
                white += Near(PixelUnder(image, PointIn(button, fx, fy)), {255, 255, 255}, 40) ? 1 : 0;
        }
        EXPECT_GT(white, 20) << "level " << n << "'s number";
    }
    EXPECT_EQ(current, 1) << "on a new store only level 1 is open, and it looks unlike the locked ones";
}

TEST_F(MainWindow, AClickAtLevelOnesScreenPositionStartsTheLevel) {
    testing_support::FacadeJournal journal;
    game_test::OpenLevelSelect(harness());
    const Vector2 centre = engine::ui_testing::CentreOf(harness().Find(game_test::LevelButtonPath(1)));
    Mouse(SDL_MOUSEMOTION, centre);
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, centre);
    RunFrames(1);
    EXPECT_EQ(Levels::levelnum(), 1);
    EXPECT_TRUE(harness().Find(game_test::kLevelCover).activeSelf());
    Picture("main_level1_loading");
    RunFrames(140);  // the cover's two seconds
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "gameplay");
    Picture("gameplay");
}

}  // namespace
}  // namespace game
