#pragma once
// GameWindow: the game in a window: the SDL window with its OpenGL context (window.h), the scene
// and UI renderers, the window's input (platform/input/window_input_source.h) and sound
// (platform/audio/sdl_audio_output.h). A runner drives it around the engine's frames:
//
//     window->Attach();                        // after the engine's boot
//     while (window->HandleEvents()) {
//         player.RunFrame(window->FrameSeconds());
//         window->Present();
//     }
//
// HandleEvents hands the window's events to the input and the window's size to Screen before the
// frame (so scripts lay out against the window and a recording holds the size); it is false once
// the window is closed. F3 shows or hides the frame-time display (it is no key of the engine's, so
// the game never sees it). FrameSeconds is the real time since the previous frame, as a float's
// value so a recording repeats it exactly; the first frame's is 1/60 s. Present draws the engine's
// state (Draw), shows it and, unless vsync already holds the frames back, waits out the frame cap.
// Without a sound device the window plays silent. Main thread only; one window at a time.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/frame_stats.h"
#include "platform/render/window.h"

namespace engine {

class SceneRenderer;
class UiRenderer;
class WindowInputSource;
class SdlAudioOutput;

struct GameWindowOptions {
    WindowSettings window;
    double frameCap = 60.0;  // frames per second at most; 0 for no cap
    bool sound = true;
    std::filesystem::path font;  // empty: the font the build names (Debian's DejaVu Sans)
};

class GameWindow {
  public:
    static std::unique_ptr<GameWindow> Open(const GameWindowOptions& options, std::string& error);
    ~GameWindow();

    // Makes the window the engine's input and screen (an engine reset forgets both). A window
    // that is not attached only shows the engine (a replay's).
    void Attach();
    bool HandleEvents();
    double FrameSeconds();
    void Present();

    // The parts of Present, for tests that read the picture back between them.
    void Draw();
    void Show();

    void ShowFrameTimes(bool shown) { frameTimesShown_ = shown; }
    bool frameTimesShown() const { return frameTimesShown_; }
    const FrameStats& stats() const { return stats_; }
    Window& window() { return *window_; }
    const SceneRenderer& scene() const { return *scene_; }
    const UiRenderer& ui() const { return *ui_; }
    WindowInputSource& input() { return *input_; }
    // Null when there is no sound device.
    const SdlAudioOutput* sound() const { return sound_.get(); }

  private:
    using Clock = std::chrono::steady_clock;
    explicit GameWindow(const GameWindowOptions& options);
    void FollowWindowSize();

    GameWindowOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::shared_ptr<WindowInputSource> input_;
    std::unique_ptr<SdlAudioOutput> sound_;
    FrameStats stats_;
    bool frameTimesShown_ = false;
    std::string rendererName_;
    Clock::time_point frameStart_{};
    Clock::time_point updateEnd_{};
    Clock::time_point drawEnd_{};
    bool started_ = false;
    bool attached_ = false;
};

}  // namespace engine
