#pragma once
// A game window on the test's own virtual display (tests/support/virtual_display.h), `Width` x
// `Height` (1280 x 720 for WindowTest), shared by the tests of one suite, over a fresh headless engine per
// test (EngineHarness). Tests feed the window SDL events as its X server would deliver them, run frames and
// read the picture back; each picture is also saved under the test's temporary folder for a person to look
// at.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/math/vector2.h"
#include "platform/render/game_window.h"
#include "tests/support/engine_harness.h"
#include "tests/support/virtual_display.h"

namespace render_test {

template <int Width, int Height>
class WindowTestOf : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (testing_support::VirtualDisplay::Name().empty()) return;
        engine::GameWindowOptions options;
        options.window.width = Width;
        options.window.height = Height;
        options.window.resizable = false;
        options.frameCap = 0.0;
        window_ = engine::GameWindow::Open(options, openError_);
    }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        ASSERT_TRUE(window_) << openError_;
        harness_.emplace();
        window_->Attach();
    }
    void TearDown() override { harness_.reset(); }

    engine::GameWindow& window() { return *window_; }
    testing_support::EngineHarness& harness() { return *harness_; }

    // Frames as the window runs them: its events first, then the frame at the harness's step.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            window_->HandleEvents();
            harness_->RunFrames(1);
        }
    }

    // The picture of the engine's state now, saved as <name>.png in the test's temporary folder.
    engine::PixelImage Picture(const std::string& name) {
        window_->Draw();
        engine::PixelImage image = window_->window().ReadPixels();
        std::string error;
        image.SavePng(::testing::TempDir() + name + ".png", error);
        return image;
    }

    // The mouse at a screen point (pixels from the bottom left): the X server's pointer moves there
    // (its motion comes as the server's own event), and a button event goes into the window's queue.
    void Mouse(Uint32 type, engine::Vector2 screenPoint) {
        const int x = static_cast<int>(screenPoint.x);
        const int y = window_->window().height() - static_cast<int>(screenPoint.y);
        SDL_WarpMouseInWindow(window_->window().handle(), x, y);
        SDL_PumpEvents();
        if (type == SDL_MOUSEMOTION) return;
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window_->window().handle());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window_->window().handle());
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

  private:
    static inline std::unique_ptr<engine::GameWindow> window_;
    static inline std::string openError_;
    std::optional<testing_support::EngineHarness> harness_;
};

using WindowTest = WindowTestOf<1280, 720>;

// A pixel's channels.
struct Rgb {
    int r, g, b;
};
inline Rgb PixelAt(const engine::PixelImage& image, int x, int yFromTop) {
    const std::uint32_t p = image.At(x, yFromTop);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}
// The pixel under a screen point (pixels from the bottom left).
inline Rgb PixelUnder(const engine::PixelImage& image, engine::Vector2 screenPoint) {
    return PixelAt(image, static_cast<int>(screenPoint.x),
                   image.height - 1 - static_cast<int>(screenPoint.y));
}
inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace render_test
