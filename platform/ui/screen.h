#pragma once
// Screen: the display as scripts see it: size in pixels, the safe area (the part clear of notches
// and rounded corners, in pixels from the bottom left), dots per inch and orientation. Headless
// the values are settings (1920 x 1080 landscape until changed); the window back-end sets them
// from the real display. Changing the size lays the canvases out again at once. An
// engine reset restores the defaults. Main thread only.

#include "platform/core/math/rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
  public:
    static int width();
    static int height();
    static Rect safeArea();
    static float dpi();
    static ScreenOrientation orientation();

    // Also sets the safe area to the whole screen. Sizes below 1 pixel become 1.
    static void SetResolution(int width, int height);
    // Clipped to the screen.
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
