#include "sdk/runtime/panel_size_fitter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/math/rect.h"
#include "platform/core/object.h"
#include "platform/scene/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "sdk/runtime/sdk_manager.h"
#include "tests/sdk/runtime/fake_ads_adapter.h"
#include "tests/sdk/runtime/sdk_manager_access.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using SDK::Core::AdPosition;
using SDK::Runtime::PanelSizeFitter;
using SDK::Runtime::SDKManager;
using SDK::Runtime::SDKManagerTestAccess;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what << ".y";
}

// The element's rectangle on the screen, in pixels.
Rect ScreenRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    ExpectNear(actual.min(), expected.min(), what + " min");
    ExpectNear(actual.max(), expected.max(), what + " max");
}

// The fixture panel (tests/fixtures/sdk/safe_area_panel.json) on a screen of the given size,
// with a network adapter whose banner height the test sets, and the banner on `position`.
class PanelSizeFitterTest : public ::testing::Test {
  protected:
    // `withAdapter` false: a build without a network adapter, as the game's own tests are.
    void Boot(int width, int height, Rect safeArea, float scaleFactor, AdPosition position,
              bool withAdapter = true) {
        engine::Screen::SetResolution(width, height);
        engine::Screen::SetSafeArea(safeArea);
        auto parsed = SDK::Core::SDKSettings::Parse(std::string(R"({"bannerViewPosition": ")") +
                                                    std::string(engine::EnumName(position)) + "\"}");
        ASSERT_TRUE(parsed.settings) << parsed.error;
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
        if (withAdapter) {
            SDKManager::SetAdsAdapterFactory(
                [this] { return std::make_unique<sdk_test::FakeAdsAdapter>(calls_); });
            SDKManagerTestAccess::Initialize();
        }
        harness_.LoadFixture("sdk/safe_area_panel.json");
        harness_.Get<engine::Canvas>("Canvas").SetScaleFactor(scaleFactor);
    }
    void TearDown() override { SDKManagerTestAccess::Forget(); }

    static sdk_test::FakeAdsAdapter& Adapter() {
        return static_cast<sdk_test::FakeAdsAdapter&>(*SDKManagerTestAccess::AdsAdapter());
    }
    RectTransform& RectAt(const char* path) const { return harness_.Get<RectTransform>(path); }
    // The fitter has started and made its first fit (one frame after its start).
    void RunToFirstFit() { harness_.RunFrames(2); }

    testing_support::EngineHarness harness_;
    std::vector<std::string> calls_;
};

struct Edges {
    float xMin, yMin, xMax, yMax;
};

struct FitCase {
    struct Given {
        const char* name;
        int width, height;
        engine::Rect safeArea;  // x, y, width, height
        float scaleFactor;
        AdPosition position;
        float banner;  // fraction of the screen height
    } given;
    struct Expected {
        Edges panel;  // screen pixels
        // Offsets (canvas units) of the children; the view starts at (3, 4) / (-5, -6)
        Vector2 viewMin, viewMax, fullMin, fullMax;
    } expected;
};

const Vector2 kViewMin{3, 4};
const Vector2 kViewMax{-5, -6};

const FitCase kFitCases[] = {
    {{"NoBannerNoNotch", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom, 0},
     {{0, 0, 1080, 1920}, kViewMin, {0, 0}, {0, 0}, {0, 0}}},
    // The panel's bottom edge 192 units up; the view reaches the top, the full child the bottom too.
    {{"BottomBanner", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom, 0.1f},
     {{0, 192, 1080, 1920}, kViewMin, {0, 0}, {0, -192}, {0, 0}}},
    // A notch of 80 and a top banner of 120: the top reserve is 120, not 200.
    {{"NotchUnderATallerTopBanner", 1080, 1920, {0, 0, 1080, 1840}, 1, AdPosition::Top, 120.0f / 1920},
     {{0, 0, 1080, 1800}, {0, 0}, kViewMax, {0, 0}, {0, 120}}},
    {{"NotchOverAShorterTopBanner", 1080, 1920, {0, 0, 1080, 1840}, 1, AdPosition::Top, 40.0f / 1920},
     {{0, 0, 1080, 1840}, {0, 0}, kViewMax, {0, 0}, {0, 80}}},
    {{"SafeBottomOverAShorterBottomBanner", 1080, 1920, {0, 50, 1080, 1870}, 1, AdPosition::Bottom, 0.02f},
     {{0, 50, 1080, 1920}, kViewMin, {0, 0}, {0, -50}, {0, 0}}},
    // Centre: only the safe area counts, and the views are left as they are.
    {{"CenterBanner", 1080, 1920, {0, 30, 1080, 1810}, 1, AdPosition::Center, 0.1f},
     {{0, 30, 1080, 1840}, kViewMin, kViewMax, {0, -30}, {0, 80}}},
    // Corner positions reserve their side; the views follow only Top and Bottom.
    {{"TopLeftBanner", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::TopLeft, 0.05f},
     {{0, 0, 1080, 1824}, kViewMin, kViewMax, {0, 0}, {0, 96}}},
    {{"TopRightBanner", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::TopRight, 0.05f},
     {{0, 0, 1080, 1824}, kViewMin, kViewMax, {0, 0}, {0, 96}}},
    {{"BottomLeftBanner", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::BottomLeft, 0.05f},
     {{0, 96, 1080, 1920}, kViewMin, kViewMax, {0, -96}, {0, 0}}},
    {{"BottomRightBanner", 1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::BottomRight, 0.05f},
     {{0, 96, 1080, 1920}, kViewMin, kViewMax, {0, -96}, {0, 0}}},
    // Canvas units are half the pixels: the 192-pixel banner is a reserve of 96 units.
    {{"BottomBannerOnAScaledCanvas", 1080, 1920, {0, 0, 1080, 1920}, 2, AdPosition::Bottom, 0.1f},
     {{0, 192, 1080, 1920}, kViewMin, {0, 0}, {0, -96}, {0, 0}}},
    {{"LandscapeSideInsetsAndBottomBanner", 1920, 1080, {100, 0, 1720, 1080}, 1, AdPosition::Bottom, 0.1f},
     {{100, 108, 1820, 1080}, kViewMin, {100, 0}, {-100, -108}, {100, 0}}},
    {{"LandscapeSideInsetsAndTopBanner", 1920, 1080, {100, 0, 1720, 1080}, 1, AdPosition::Top, 0.1f},
     {{100, 0, 1820, 972}, {-100, 0}, kViewMax, {-100, 0}, {100, 108}}},
};

class PanelSizeFitterCases : public PanelSizeFitterTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PanelSizeFitterCases, FitsThePanelAndStretchesItsListedChildren) {
    const FitCase::Given& c = GetParam().given;
    const FitCase::Expected& e = GetParam().expected;
    Boot(c.width, c.height, c.safeArea, c.scaleFactor, c.position);
    Adapter().banner.Value(c.banner);
    RunToFirstFit();

    const auto w = static_cast<float>(c.width);
    const auto h = static_cast<float>(c.height);
    const RectTransform& panel = RectAt("Canvas/Panel");
    ExpectNear(panel.anchorMin(), {e.panel.xMin / w, e.panel.yMin / h}, "panel anchorMin");
    ExpectNear(panel.anchorMax(), {e.panel.xMax / w, e.panel.yMax / h}, "panel anchorMax");
    ExpectNear(panel.offsetMin(), {0, 0}, "panel offsetMin");
    ExpectNear(panel.offsetMax(), {0, 0}, "panel offsetMax");
    ExpectRect(ScreenRect(panel), Rect::MinMaxRect(e.panel.xMin, e.panel.yMin, e.panel.xMax, e.panel.yMax),
               "panel on screen");

    ExpectNear(RectAt("Canvas/Panel/View").offsetMin(), e.viewMin, "view offsetMin");
    ExpectNear(RectAt("Canvas/Panel/View").offsetMax(), e.viewMax, "view offsetMax");
    for (const char* full : {"Canvas/Panel/Full", "Canvas/Panel/Background"}) {
        ExpectNear(RectAt(full).offsetMin(), e.fullMin, std::string(full) + " offsetMin");
        ExpectNear(RectAt(full).offsetMax(), e.fullMax, std::string(full) + " offsetMax");
        ExpectRect(ScreenRect(RectAt(full)), {0, 0, w, h}, std::string(full) + " covers the screen");
    }
}

INSTANTIATE_TEST_SUITE_P(BannerPositions, PanelSizeFitterCases, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.given.name); });

// A preserved-aspect background grows by a whole screen along the axis its sprite overhangs.
TEST_F(PanelSizeFitterTest, APreservedAspectBackgroundGrowsByAScreenOnEachSide) {
    struct SpriteCase {
        const char* name;
        float spriteWidth, spriteHeight;
        Vector2 offsetMin, offsetMax;
    };
    const SpriteCase cases[] = {
        {"Wide", 4000, 1000, {-1080, -192}, {1080, 0}},
        {"Tall", 1000, 4000, {0, -192 - 1920}, {0, 1920}},
        {"ScreenShaped", 1080, 1920, {0, -192 - 1920}, {0, 1920}},  // not wider: grows in height
    };
    Boot(1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom);
    Adapter().banner.Value(0.1f);
    auto& image = harness_.Get<engine::Image>("Canvas/Panel/Background");
    auto& fitter = harness_.Get<PanelSizeFitter>("Canvas/Panel");
    RunToFirstFit();
    for (const SpriteCase& c : cases) {
        const auto texture = engine::Resources::Add(
            std::string(c.name), std::make_unique<engine::Texture2D>(c.name, static_cast<int>(c.spriteWidth),
                                                                     static_cast<int>(c.spriteHeight)));
        const auto sprite = engine::Resources::Add(std::string(c.name) + "Sprite",
                                                   std::make_unique<engine::Sprite>(c.name, texture));
        image.SetSprite(sprite);
        fitter.ApplySafeArea();
        ExpectNear(RectAt("Canvas/Panel/Background").offsetMin(), c.offsetMin,
                   std::string(c.name) + " offsetMin");
        ExpectNear(RectAt("Canvas/Panel/Background").offsetMax(), c.offsetMax,
                   std::string(c.name) + " offsetMax");
    }
    image.SetPreserveAspect(false);
    fitter.ApplySafeArea();
    ExpectNear(RectAt("Canvas/Panel/Background").offsetMin(), {0, -192}, "stretched offsetMin");
}

TEST_F(PanelSizeFitterTest, FitsOneFrameAfterItStartsThenOnEveryBannerChange) {
    Boot(1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom);
    harness_.RunFrames(1);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0.2f, 0.2f}, "before the first fit");
    harness_.RunFrames(1);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0}, "first fit");
    Adapter().banner.Value(0.1f);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0.1f}, "banner shown");
    // The height is not set back when the banner hides; a later banner replaces the reserve.
    Adapter().banner.Value(0.05f);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0.05f}, "smaller banner");
}

// The listener is bound to the fitter: once the fitter or its panel is gone a banner change
// reaches nothing and logs nothing.
TEST_F(PanelSizeFitterTest, ABannerChangeAfterTheFitterIsGoneDoesNothing) {
    Boot(1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom);
    RunToFirstFit();
    engine::Object::Destroy(harness_.Get<PanelSizeFitter>("Canvas/Panel"));
    harness_.RunFrames(1);
    Adapter().banner.Value(0.1f);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0}, "panel without its fitter");
    ExpectNear(RectAt("Canvas/Panel/Full").offsetMin(), {0, 0}, "full child without the fitter");

    engine::Object::Destroy(harness_.Find("Canvas/Panel"));
    harness_.RunFrames(1);
    Adapter().banner.Value(0.2f);
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(harness_.log().Count(engine::LogType::Exception), 0u);
}

TEST_F(PanelSizeFitterTest, WithoutANetworkAdapterThePanelFollowsTheSafeAreaAlone) {
    Boot(1080, 1920, {0, 60, 1080, 1780}, 1, AdPosition::Bottom, false);
    RunToFirstFit();
    ExpectRect(ScreenRect(RectAt("Canvas/Panel")), Rect::MinMaxRect(0, 60, 1080, 1840), "panel on screen");
    ExpectRect(ScreenRect(RectAt("Canvas/Panel/Full")), {0, 0, 1080, 1920}, "full child on screen");
    EXPECT_EQ(harness_.log().Count(engine::LogType::Exception), 0u);
}

// A network adapter hears of its banner on another thread and posts the write to the main
// thread; nothing is fitted there, and the fit happens in the main thread's next frame.
TEST_F(PanelSizeFitterTest, ABannerHeardOnAnotherThreadIsFittedOnTheMainThread) {
    Boot(1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom);
    SDK::Core::SDKThreadDispatcher::Initialize();
    RunToFirstFit();
    std::thread sdkThread(
        [] { SDK::Core::SDKThreadDispatcher::RunOnMainThread([] { Adapter().banner.Value(0.1f); }); });
    sdkThread.join();
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0}, "before the main thread's frame");
    harness_.RunFrames(1);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0.1f}, "fitted from the posted height");
}

TEST_F(PanelSizeFitterTest, APanelWithoutACanvasLogsTheFailedFitAndTheFrameGoesOn) {
    Boot(1080, 1920, {0, 0, 1080, 1920}, 1, AdPosition::Bottom);
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    loose.AddComponent<RectTransform>();
    loose.AddComponent<PanelSizeFitter>();
    RunToFirstFit();
    EXPECT_GE(harness_.log().Count(engine::LogType::Exception) + harness_.log().Count(engine::LogType::Error),
              1u);
    ExpectNear(RectAt("Canvas/Panel").anchorMin(), {0, 0}, "the other panel is fitted all the same");
}

}  // namespace
