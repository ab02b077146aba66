// The window's input: SDL's events become the same raw frames the scripted source gives, so keys,
// axes, buttons, the pointer and fingers read the same in scripts; positions come out in screen
// pixels from the bottom left, fingers get the lowest free id, and what SDL makes up (mouse events
// from touches) or the engine has no key for is left out.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/player.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/input/window_input_source.h"

namespace {

using engine::Input;
using engine::InputFrame;
using engine::KeyCode;
using engine::Vector2;
using engine::WindowInputSource;

constexpr Uint32 kWindow = 7;

SDL_Event KeyEvent(SDL_Keycode key, bool down, Uint32 window = kWindow) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = window;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event ButtonEvent(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = kWindow;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(WindowInputSource, KeysTheEngineKnowsAreHeldUntilReleased) {
    WindowInputSource source(kWindow);
    for (const SDL_Keycode key : {SDLK_UP, SDLK_w, SDLK_1, SDLK_LSHIFT, SDLK_SPACE, SDLK_F5})
        source.Handle(KeyEvent(key, true));
    source.Handle(KeyEvent(SDLK_a, true, kWindow + 1));  // another window's
    EXPECT_EQ(source.Poll().keys, (std::set<KeyCode>{KeyCode::UpArrow, KeyCode::W, KeyCode::Alpha1,
                                                     KeyCode::LeftShift, KeyCode::Space}));
    source.Handle(KeyEvent(SDLK_w, false));
    EXPECT_FALSE(source.Poll().keys.contains(KeyCode::W));
    // Keys let go while the window had no focus would otherwise stay held.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = kWindow;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    source.Handle(focus);
    EXPECT_TRUE(source.Poll().keys.empty());
}

TEST(WindowInputSource, ThePointerIsInScreenPixelsFromTheBottomLeft) {
    WindowInputSource source(kWindow);
    source.SetScreen(1600, 900, 2.0f);  // a high-density window of 800 x 450 points
    source.Handle(ButtonEvent(true, 100, 50));
    InputFrame frame = source.Poll();
    EXPECT_EQ(frame.screen, (engine::ScreenSize{1600, 900}));
    EXPECT_EQ(frame.mousePosition.x, 200.0f);
    EXPECT_EQ(frame.mousePosition.y, 800.0f);
    EXPECT_EQ(frame.mouseButtons, 1u);
    source.Handle(ButtonEvent(true, 10, 10, SDL_BUTTON_RIGHT));
    EXPECT_EQ(source.Poll().mouseButtons, 3u);
    source.Handle(ButtonEvent(false, 10, 10, SDL_BUTTON_LEFT));
    EXPECT_EQ(source.Poll().mouseButtons, 2u);
    // SDL's mouse made up from a touch: the engine simulates that itself.
    source.Handle(ButtonEvent(true, 300, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    frame = source.Poll();
    EXPECT_EQ(frame.mouseButtons, 2u);
    EXPECT_EQ(frame.mousePosition.x, 20.0f);
}

TEST(WindowInputSource, FingersGetTheLowestFreeIdAndScreenPositions) {
    WindowInputSource source(kWindow);
    source.SetScreen(1000, 500, 1.0f);
    source.Handle(FingerEvent(SDL_FINGERDOWN, 901, 0.25f, 0.5f));
    source.Handle(FingerEvent(SDL_FINGERDOWN, 555, 0.5f, 0.0f));
    InputFrame frame = source.Poll();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 0);
    EXPECT_EQ(frame.touches[0].position.x, 250.0f);
    EXPECT_EQ(frame.touches[0].position.y, 250.0f);
    EXPECT_EQ(frame.touches[1].fingerId, 1);
    EXPECT_EQ(frame.touches[1].position.y, 500.0f);
    source.Handle(FingerEvent(SDL_FINGERMOTION, 555, 0.1f, 1.0f));
    source.Handle(FingerEvent(SDL_FINGERUP, 901, 0.25f, 0.5f));
    source.Handle(FingerEvent(SDL_FINGERDOWN, 42, 0.9f, 0.9f));
    frame = source.Poll();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].fingerId, 1);
    EXPECT_EQ(frame.touches[0].position.x, 100.0f);
    EXPECT_EQ(frame.touches[0].position.y, 0.0f);
    EXPECT_EQ(frame.touches[1].fingerId, 0);
}

// Scripts see a key held in the window as they see it held through the scripted source: the same
// axis values, frame after frame, and the same press and release edges.
TEST(WindowInputSource, ScriptsReadTheSameAxesAndButtonsAsFromTheScriptedSource) {
    const auto run = [](auto press) {
        engine::Player player;
        std::vector<float> seen;
        for (int frame = 0; frame < 40; ++frame) {
            press(frame);
            engine::InputSystem::BeginFrame(0.02f);
            seen.push_back(Input::GetAxis("Vertical"));
            seen.push_back(Input::GetAxisRaw("Horizontal"));
            seen.push_back(Input::GetButtonDown("Jump") ? 1.0f : 0.0f);
            seen.push_back(Input::GetMouseButtonUp(0) ? 1.0f : 0.0f);
        }
        return seen;
    };
    const auto window = std::make_shared<WindowInputSource>(kWindow);
    const std::vector<float> fromWindow = run([&](int frame) {
        engine::InputSystem::SetSource(window);
        if (frame == 2) window->Handle(KeyEvent(SDLK_UP, true));
        if (frame == 5) window->Handle(KeyEvent(SDLK_LEFT, true));
        if (frame == 9) window->Handle(KeyEvent(SDLK_SPACE, true));
        if (frame == 12) window->Handle(ButtonEvent(true, 5, 5));
        if (frame == 20) window->Handle(KeyEvent(SDLK_UP, false));
        if (frame == 22) window->Handle(ButtonEvent(false, 5, 5));
    });
    const auto scripted = std::make_shared<engine::ScriptedInputSource>();
    const std::vector<float> fromScript = run([&](int frame) {
        engine::InputSystem::SetSource(scripted);
        if (frame == 2) scripted->SetKey(KeyCode::UpArrow, true);
        if (frame == 5) scripted->SetKey(KeyCode::LeftArrow, true);
        if (frame == 9) scripted->SetKey(KeyCode::Space, true);
        if (frame == 12) scripted->SetMouseButton(0, true);
        if (frame == 20) scripted->SetKey(KeyCode::UpArrow, false);
        if (frame == 22) scripted->SetMouseButton(0, false);
    });
    EXPECT_EQ(fromWindow, fromScript);
    EXPECT_GT(*std::max_element(fromWindow.begin(), fromWindow.end()), 0.5f);
}

}  // namespace
