// The canvas scaler: a layout made for 1920 x 1080 fills a smaller or differently shaped screen,
// matching width, height or both in logarithmic steps, and follows the screen when it changes; on
// the screen the layout was made for nothing changes.
#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::CanvasScaler;
using engine::Screen;

TEST(CanvasScaler, FitsTheReferenceLayoutToTheScreen) {
    testing_support::EngineHarness harness;
    engine::GameObject& object = engine::GameObject::Create("Canvas");
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1920, 1080};
    struct Case {
        int width, height;
        float match, scale;
    } const cases[] = {
        {1920, 1080, 0.5f, 1.0f}, {1280, 720, 0.5f, 2.0f / 3.0f},     {960, 1080, 0.0f, 0.5f},
        {960, 1080, 1.0f, 1.0f},  {960, 1080, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        harness.RunFrames(1);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_NEAR(rect.rect().width * c.scale, static_cast<float>(c.width), 0.01f);
    }
    scaler.uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    harness.RunFrames(1);
    EXPECT_EQ(canvas.scaleFactor(), 2.0f);
}

}  // namespace
