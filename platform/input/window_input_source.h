#pragma once
// The window's input: SDL2's keyboard, mouse and touch events turned into the raw frames the
// engine's input derives everything from (input_frame.h), so keys, axes, buttons, the pointer and
// fingers behave as they do with the scripted and replayed sources. Feed it every window event
// (Handle), and it reports at each Poll what is held and where, in screen pixels from the bottom
// left (the drawable's pixels: a high-density display's window points are scaled), with the
// screen's size. Fingers get small ids (the lowest free one, as a phone gives them). Mouse events
// that SDL makes from touches are left out: the engine's own mouse simulation does that. Keys the
// engine has no code for are ignored. Main thread only.

#include <cstdint>
#include <map>

#include "platform/input/input_source.h"

union SDL_Event;

namespace engine {

class WindowInputSource : public InputSource {
  public:
    // `windowId` is the SDL window whose events count; `pixelsPerPoint` scales window points to
    // drawable pixels.
    explicit WindowInputSource(std::uint32_t windowId = 0);

    void Handle(const SDL_Event& event);
    // The window's drawable size and its ratio to the window's size in points.
    void SetScreen(int width, int height, float pixelsPerPoint);
    InputFrame Poll() override;

  private:
    Vector2 ToScreen(float pointsX, float pointsY) const;

    std::uint32_t windowId_;
    float pixelsPerPoint_ = 1.0f;
    InputFrame state_;
    std::map<std::int64_t, int> fingers_;  // SDL's finger id to ours
};

// The engine's key for an SDL key code; KeyCode::None for one it has none for.
KeyCode KeyCodeFromSdl(std::int32_t sdlKey);

}  // namespace engine
