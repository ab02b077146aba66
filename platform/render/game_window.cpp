/*
 * Ties a window to its renderers, input and sound, and times the frames. After Open, Attach
 * connects the input and screen size to the engine. Each frame then runs HandleEvents,
 * FrameSeconds, the caller's update and Present. FrameSeconds reports the previous frame from the
 * time stamps that Present left, so the two must alternate.
 */
#include "platform/render/game_window.h"

#include <thread>

#include <SDL2/SDL.h>

#include "platform/audio/sdl_audio_output.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/window_input_source.h"
#include "platform/render/font.h"
#include "platform/render/gl.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/screen.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const GameWindowOptions& options, std::string& error) {
    std::unique_ptr<GameWindow> game(new GameWindow(options));
    game->window_ = Window::Open(options.window, error);
    if (!game->window_) return nullptr;
    // The window comes first because the renderers need its OpenGL context. A renderer that throws
    // fails the whole Open, while a missing font or sound device only logs a warning.
    try {
        game->scene_ = std::make_unique<SceneRenderer>();
        std::string fontError;
        std::unique_ptr<Font> font = Font::Load(
            options.font.empty() ? std::filesystem::path(BUSGAME_FONT_FILE) : options.font, fontError);
        if (!font) Debug::LogWarning("No texts in the window: " + fontError);
        game->ui_ = std::make_unique<UiRenderer>(std::move(font));
    } catch (const std::exception& failure) {
        error = std::string("the renderer cannot start: ") + failure.what();
        return nullptr;
    }
    game->rendererName_ = game->window_->rendererName();
    game->input_ = std::make_shared<WindowInputSource>(SDL_GetWindowID(game->window_->handle()));
    if (options.sound) {
        std::string soundError;
        game->sound_ = SdlAudioOutput::Open(soundError);
        if (!game->sound_) Debug::LogWarning("The window plays silent: " + soundError);
    }
    game->FollowWindowSize();
    return game;
}

GameWindow::GameWindow(const GameWindowOptions& options) : options_(options) {
}

GameWindow::~GameWindow() {
    // The renderers' OpenGL objects go while the context is still there.
    ui_.reset();
    scene_.reset();
    sound_.reset();
    window_.reset();
}

void GameWindow::FollowWindowSize() {
    const int width = window_->width();
    const int height = window_->height();
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_->handle(), &points, &pointsHigh);
    // The last argument is the ratio of the window's width to SDL's, for example 2560 / 1280 = 2,
    // or 1 when SDL reports no width.
    input_->SetScreen(width, height,
                      points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f);
    if (attached_ && (width != Screen::width() || height != Screen::height()))
        Screen::SetResolution(width, height);
}

void GameWindow::Attach() {
    // Set before FollowWindowSize, which leaves Screen alone until the window is attached.
    attached_ = true;
    InputSystem::SetSource(input_);
    FollowWindowSize();
}

bool GameWindow::HandleEvents() {
    bool open = true;
    window_->PollEvents([&](const SDL_Event& event) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Closing only sets the flag, so the events still queued behind it reach the input as
            // well.
            open = false;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && event.key.repeat == 0)
            frameTimesShown_ = !frameTimesShown_;
        input_->Handle(event);
    });
    FollowWindowSize();
    return open;
}

// The first call has no earlier frame to measure and returns 1/60 s without adding a sample. For a
// start at 0 ms, update end at 4, draw end at 10 and the next start at 16, the sample is 16, 4 and
// 6 ms.
double GameWindow::FrameSeconds() {
    const Clock::time_point now = Clock::now();
    double seconds = 1.0 / 60.0;
    if (started_) {
        seconds = std::chrono::duration<double>(now - frameStart_).count();
        stats_.Add(seconds, std::chrono::duration<double>(updateEnd_ - frameStart_).count(),
                   std::chrono::duration<double>(drawEnd_ - updateEnd_).count());
    }
    started_ = true;
    frameStart_ = now;
    return static_cast<double>(static_cast<float>(seconds));
}

void GameWindow::Draw() {
    const int width = window_->width();
    const int height = window_->height();
    scene_->Render(width, height, Time::deltaTime());
    ui_->Render(width, height);
    // Drawn last so that it lies over the scene and the UI.
    if (frameTimesShown_) ui_->DrawOverlay(width, height, stats_.Lines(rendererName_));
}

void GameWindow::Show() {
    window_->SwapBuffers();
    if (sound_) sound_->Update();
}

void GameWindow::Present() {
    updateEnd_ = Clock::now();
    Draw();
    Show();
    // Taken after the swap and before the sleep, so drawing time includes any wait in the swap but
    // not the frame cap's pause.
    drawEnd_ = Clock::now();
    // The deadline counts from the frame's start: a cap of 50 makes it 20 ms later, and a frame
    // that already took longer does not sleep. Without a FrameSeconds call there is no start to
    // count from.
    if (options_.frameCap > 0.0 && started_) {
        const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(1.0 / options_.frameCap));
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
