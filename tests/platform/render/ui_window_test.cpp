// The UI in the window, read back from the screen: a level grid shows each button where its
// RectTransform puts it, in its colour, with its label written over it; a button that is not
// interactable and a pressed one look so; a slider shows its value; and a click at a button's screen
// position, delivered as the window's own mouse events, reaches the button.
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_testing.h"
#include "tests/platform/render/window_fixture.h"

namespace render_test {
namespace {

using engine::Vector2;

constexpr Rgb kOrange{255, 153, 25};
constexpr Rgb kPanel{25, 38, 89};

// A point `fx`, `fy` of the way across the object's rectangle, in screen pixels.
Vector2 PointIn(const engine::GameObject& object, float fx, float fy) {
    const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fx,
            corners[0].y + (corners[2].y - corners[0].y) * fy};
}

// Pixels in the middle of the object's rectangle that are near white (a label written over it).
int WhitePixelsIn(const engine::PixelImage& image, const engine::GameObject& object) {
    int white = 0;
    for (float fx = 0.3f; fx <= 0.7f; fx += 0.01f) {
        for (float fy = 0.2f; fy <= 0.8f; fy += 0.02f) {
            if (Near(PixelUnder(image, PointIn(object, fx, fy)), {255, 255, 255}, 40)) ++white;
        }
    }
    return white;
}

class UiWindow : public WindowTest {};

TEST_F(UiWindow, TheLevelGridShowsWhereTheSceneLaysItOut) {
    harness().LoadFixture("render/level_grid.json");
    RunFrames(2);
    const engine::PixelImage image = Picture("level_grid");
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    const engine::GameObject& level1 = harness().Find("Canvas/Grid/Level1");
    const engine::GameObject& level2 = harness().Find("Canvas/Grid/Level2");
    for (const engine::GameObject* button : {&level1, &level2}) {
        // The corners of the button's own colour, the label in its middle, the panel just outside.
        for (const auto& [fx, fy] :
             {std::pair{0.06f, 0.06f}, {0.94f, 0.06f}, {0.06f, 0.94f}, {0.94f, 0.94f}}) {
            const Rgb pixel = PixelUnder(image, PointIn(*button, fx, fy));
            EXPECT_TRUE(Near(pixel, kOrange))
                << button->name() << " at " << fx << ", " << fy << ": " << pixel;
        }
        EXPECT_GT(WhitePixelsIn(image, *button), 40) << button->name() << "'s label";
        const Rgb outside = PixelUnder(image, PointIn(*button, 1.04f, 0.5f));
        EXPECT_TRUE(Near(outside, kPanel)) << button->name() << ": " << outside;
    }
    // The third button is not interactable: dimmed to 0.78 and half transparent over the panel.
    const Rgb dimmed = PixelUnder(image, PointIn(harness().Find("Canvas/Grid/Level3"), 0.06f, 0.06f));
    const Rgb expected{static_cast<int>(std::lround(0.5 * 255 * 0.78 + 0.5 * kPanel.r)),
                       static_cast<int>(std::lround(0.5 * 153 * 0.78 + 0.5 * kPanel.g)),
                       static_cast<int>(std::lround(0.5 * 25 * 0.78 + 0.5 * kPanel.b))};
    EXPECT_TRUE(Near(dimmed, expected)) << dimmed << " for " << expected;

    // The slider at a quarter: filled to a quarter of its track, empty beyond.
    const engine::GameObject& slider = harness().Find("Canvas/Grid/Volume");
    const Rgb filled = PixelUnder(image, PointIn(slider, 0.12f, 0.5f));
    const Rgb empty = PixelUnder(image, PointIn(slider, 0.6f, 0.5f));
    EXPECT_GT(filled.b, 200) << filled;
    EXPECT_LT(empty.b, 80) << empty;
}

TEST_F(UiWindow, AClickAtLevelOnesScreenPositionReachesItsButton) {
    harness().LoadFixture("render/level_grid.json");
    RunFrames(1);
    const engine::GameObject& level1 = harness().Find("Canvas/Grid/Level1");
    const Vector2 centre = engine::ui_testing::CentreOf(level1);
    Mouse(SDL_MOUSEMOTION, centre);
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    RunFrames(1);
    // Held down, the button shows pressed: its colour at 0.78.
    const Rgb pressed = PixelUnder(Picture("level1_pressed"), PointIn(level1, 0.06f, 0.06f));
    EXPECT_TRUE(Near(pressed, {199, 119, 20})) << pressed;
    EXPECT_FALSE(harness().Find("Canvas/Started").activeSelf());

    Mouse(SDL_MOUSEBUTTONUP, centre);
    RunFrames(1);
    EXPECT_TRUE(harness().Find("Canvas/Started").activeSelf());
    const engine::PixelImage after = Picture("level1_clicked");
    EXPECT_TRUE(Near(PixelAt(after, 1220, 60), {25, 217, 51})) << PixelAt(after, 1220, 60);
    EXPECT_TRUE(Near(PixelUnder(after, PointIn(level1, 0.06f, 0.06f)), kOrange));
}

TEST_F(UiWindow, AClickThatMissesTheButtonStartsNothing) {
    harness().LoadFixture("render/level_grid.json");
    RunFrames(1);
    const Vector2 beside = PointIn(harness().Find("Canvas/Grid/Level1"), 1.1f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, beside);
    RunFrames(1);
    Mouse(SDL_MOUSEBUTTONUP, beside);
    RunFrames(1);
    EXPECT_FALSE(harness().Find("Canvas/Started").activeSelf());
}

}  // namespace
}  // namespace render_test
