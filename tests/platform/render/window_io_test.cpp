// The window's own side: a resize reaches Screen and the canvases before the next frame, F3 shows
// the frame times without the game seeing a key, and the immediate-mode GUI draws where its matrix
// puts it (the steering wheel turns around its pivot).
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/input/window_input_source.h"
#include "platform/scene/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"
#include "tests/platform/render/window_fixture.h"

namespace render_test {
namespace {

using engine::Vector2;

// Draws a 240 x 40 bar centred at (640, 200) of the GUI, turned by `angle` around its centre, as
// the car controller draws its wheel; and a label beside it.
class BarDrawer : public engine::MonoBehaviour {
  public:
    float angle = 0.0f;
    engine::Texture2D* texture = nullptr;

  protected:
    void OnGUI() override {
        const engine::Matrix4x4 saved = engine::GUI::matrix();
        engine::GUIUtility::RotateAroundPivot(angle, {640.0f, 200.0f});
        engine::GUI::DrawTexture(engine::Rect(520, 180, 240, 40), engine::Ref<engine::Texture2D>(texture));
        engine::GUI::SetMatrix(saved);
        engine::GUI::Box(engine::Rect(40, 400, 300, 120), "Engine RPM : 800");
    }
};

class WindowIo : public WindowTest {};

TEST_F(WindowIo, AResizeReachesTheScreenAndTheCanvasesBeforeTheNextFrame) {
    harness().LoadFixture("render/level_grid.json");
    RunFrames(1);
    SDL_SetWindowSize(window().window().handle(), 1000, 600);
    for (int tries = 0; tries < 50 && window().window().width() != 1000; ++tries) SDL_Delay(10);
    RunFrames(1);
    EXPECT_EQ(engine::Screen::width(), 1000);
    EXPECT_EQ(engine::Screen::height(), 600);
    const auto& canvas = static_cast<const engine::RectTransform&>(harness().Find("Canvas").transform());
    EXPECT_EQ(canvas.rect().width, 1000.0f);
    const engine::PixelImage image = Picture("resized");
    EXPECT_EQ(image.width, 1000);
    // The grid stays centred on the smaller screen.
    const Rgb panel = PixelAt(image, 500 - 370, 300);
    EXPECT_TRUE(Near(panel, {25, 38, 89})) << panel;
    SDL_SetWindowSize(window().window().handle(), 1280, 720);
    for (int tries = 0; tries < 50 && window().window().width() != 1280; ++tries) SDL_Delay(10);
}

TEST_F(WindowIo, F3ShowsTheFrameTimesAndIsNoKeyOfTheGame) {
    harness().LoadFixture("render/level_grid.json");
    EXPECT_FALSE(window().frameTimesShown());
    Key(SDLK_F3, true);
    RunFrames(1);
    EXPECT_TRUE(window().frameTimesShown());
    EXPECT_TRUE(window().input().Poll().keys.empty());
    const Rgb overlay = PixelAt(Picture("frame_times"), 12, 12);
    EXPECT_LT(overlay.r + overlay.g + overlay.b, 3 * 80) << "the display's dark box: " << overlay;
    Key(SDLK_F3, false);
    Key(SDLK_F3, true);
    RunFrames(1);
    EXPECT_FALSE(window().frameTimesShown());
    Key(SDLK_F3, false);
    RunFrames(1);
}

TEST_F(WindowIo, TheGuiDrawsWhereItsMatrixPutsIt) {
    harness().LoadFixture("render/level_grid.json");
    harness().Find("Canvas").SetActive(false);
    engine::Texture2D texture("Bar", 8, 8);
    auto& drawer = engine::GameObject::Create("Drawer").AddComponent<BarDrawer>();
    drawer.texture = &texture;
    const auto white = [](Rgb c) { return Near(c, {255, 255, 255}, 10); };
    RunFrames(1);
    engine::PixelImage image = Picture("gui_level");
    EXPECT_TRUE(white(PixelAt(image, 530, 200))) << "the bar's left end";
    EXPECT_FALSE(white(PixelAt(image, 640, 100)));
    drawer.angle = 90.0f;
    RunFrames(1);
    image = Picture("gui_turned");
    EXPECT_FALSE(white(PixelAt(image, 530, 200))) << "turned away from its left end";
    EXPECT_TRUE(white(PixelAt(image, 640, 100))) << "now standing up through the pivot";
    EXPECT_TRUE(white(PixelAt(image, 640, 300)));
    // The box: dark over the scene, with its text in white near its top.
    int light = 0;
    for (int x = 40; x < 340; ++x) {
        for (int y = 400; y < 420; ++y) light += Near(PixelAt(image, x, y), {255, 255, 255}, 90) ? 1 : 0;
    }
    EXPECT_GT(light, 30) << "the box's text";
}

}  // namespace
}  // namespace render_test
