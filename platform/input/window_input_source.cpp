#include "platform/input/window_input_source.h"

#include <algorithm>

#include <SDL2/SDL.h>

namespace engine {

KeyCode KeyCodeFromSdl(std::int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

namespace {

int MouseButtonIndex(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

WindowInputSource::WindowInputSource(std::uint32_t windowId) : windowId_(windowId) {
}

void WindowInputSource::SetScreen(int width, int height, float pixelsPerPoint) {
    state_.screen = {std::max(width, 1), std::max(height, 1)};
    pixelsPerPoint_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

Vector2 WindowInputSource::ToScreen(float pointsX, float pointsY) const {
    return {pointsX * pixelsPerPoint_, static_cast<float>(state_.screen.height) - pointsY * pixelsPerPoint_};
}

void WindowInputSource::Handle(const SDL_Event& event) {
    const auto ours = [this](std::uint32_t window) { return windowId_ == 0 || window == windowId_; };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (!ours(event.key.windowID)) break;
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN) {
                state_.keys.insert(key);
            } else {
                state_.keys.erase(key);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !ours(event.motion.windowID)) break;
            state_.mousePosition =
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || !ours(event.button.windowID)) break;
            state_.mousePosition =
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                state_.mouseButtons |= 1u << button;
            } else {
                state_.mouseButtons &= ~(1u << button);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vector2 position{event.tfinger.x * static_cast<float>(state_.screen.width),
                                   (1.0f - event.tfinger.y) * static_cast<float>(state_.screen.height)};
            auto found = fingers_.find(event.tfinger.fingerId);
            if (event.type == SDL_FINGERUP) {
                if (found == fingers_.end()) break;
                std::erase_if(state_.touches,
                              [&](const RawTouch& touch) { return touch.fingerId == found->second; });
                fingers_.erase(found);
                break;
            }
            if (found == fingers_.end()) {
                int id = 0;
                while (std::any_of(fingers_.begin(), fingers_.end(),
                                   [id](const auto& f) { return f.second == id; }))
                    ++id;
                found = fingers_.emplace(event.tfinger.fingerId, id).first;
                state_.touches.push_back({id, position, false});
                break;
            }
            for (RawTouch& touch : state_.touches) {
                if (touch.fingerId == found->second) touch.position = position;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys and buttons let go while the window was away would otherwise stay held.
            if (ours(event.window.windowID) && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                state_.keys.clear();
                state_.mouseButtons = 0;
            }
            break;
        default:
            break;
    }
}

InputFrame WindowInputSource::Poll() {
    return state_;
}

}  // namespace engine
