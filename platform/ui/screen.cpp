/*
 * Keeps one set of display values for the process, which the getters read and the setters write
 * through State(). A new resolution also replaces the safe area and lays out the canvases again,
 * while the other setters only store their value.
 */
#include "platform/ui/screen.h"

#include <algorithm>

#include "platform/core/process_state.h"
#include "platform/ui/canvas.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    Rect safeArea{0.0f, 0.0f, 1920.0f, 1080.0f};
    float dpi = 320.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

ScreenState& State() {
    static ProcessState<ScreenState> state("Screen");
    return *state;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
float Screen::dpi() {
    return State().dpi;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetResolution(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height));
    // Comes last, so layout code that asks Screen already gets the new size.
    Canvas::LayOutAll();
}

void Screen::SetSafeArea(Rect area) {
    ScreenState& state = State();
    const float w = static_cast<float>(state.width);
    const float h = static_cast<float>(state.height);
    // The far edges are clamped from the near edges already clamped, so an area off the screen
    // collapses instead of turning negative: on a 1920 wide screen, 2000 to 2100 becomes 1920 to
    // 1920, zero wide.
    const float xMin = std::clamp(area.xMin(), 0.0f, w);
    const float yMin = std::clamp(area.yMin(), 0.0f, h);
    const float xMax = std::clamp(area.xMax(), xMin, w);
    const float yMax = std::clamp(area.yMax(), yMin, h);
    state.safeArea = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

}  // namespace engine
