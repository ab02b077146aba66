#pragma once
// Window: an SDL2 window with an OpenGL 3.3 core context, the one place that starts and stops SDL's
// video. Open fails (nothing, with the reason) where there is no display or no such OpenGL; the
// rest of the engine then runs headless. Sizes are the drawable's, in pixels. One window at a
// time; main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "busgame";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    bool hidden = false;  // tests that only read the pixels back
};

// Pixels read back from the window, RGBA, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) from the top left as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const;
    // False with `error` set when the file cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;
};

class Window {
  public:
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const;
    int height() const;
    // Whether the swap waits for the display (vsync could be switched on).
    bool vsync() const { return vsync_; }
    // The OpenGL renderer's own name ("llvmpipe ...").
    std::string rendererName() const;

    // Every pending event, in order.
    void PollEvents(const std::function<void(const SDL_Event&)>& handle);
    void SwapBuffers();
    // The frame drawn so far (before the swap).
    PixelImage ReadPixels() const;

    SDL_Window* handle() const { return window_; }

  private:
    Window(SDL_Window* window, void* context, bool vsync);

    SDL_Window* window_;
    void* context_;
    bool vsync_;
};

}  // namespace engine
