// busgame: boots the engine (engine::Player) with the first scene of the build list and runs the
// frame loop, in a window where there is a display and headless elsewhere. Narration and failures
// go to stderr; the last line gives the frames run and the state digest (state_digest.h) a replay
// is checked against. The exit code is 0 for a clean run (or the code given to Application::Quit),
// 1 for a boot that fails (the asset folder, the build list, a scene, the key-value store, a
// recording to read or write, with the reason), 2 for a bad command line.
//
// The desktop has no phone: the Java stand-ins of the phone's SDKs run in their desktop mode, where
// the ad SDK acts like a live network (it fills most loads after a moment and the user closes a shown
// ad after a few seconds), so the log shows the ads' life. A run that records or replays leaves them
// as they are: the live network keeps real time, which a replay could not repeat.

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/run_options.h"
#include "platform/app/application.h"
#include "platform/app/player.h"
#include "platform/app/state_digest.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/replay_input_source.h"
#include "platform/java/android_java_class.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/game_window.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/screen.h"

namespace {

// printf's format, checked by the compiler against the arguments.
[[gnu::format(printf, 1, 2)]] void Say(const char* format, ...) {
    std::fprintf(stderr, "busgame: ");
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void PlayLiveAdNetwork() {
    try {
        engine::AndroidJavaClass("com.busgame.testing.StandIns").CallStatic("setDesktopMode", true);
        Say("ads: the phone's ad SDK stand-in plays a live network");
    } catch (const std::exception& error) {
        Say("ads: no Java side (%s); the game runs without ads", error.what());
    }
}

// The boot of a run: the asset folder, the store file and the first scene of the build list.
engine::PlayerOptions BootOptions(const busgame::RunOptions& options) {
    engine::PlayerOptions boot;
    if (options.assets) {
        boot.assets = *options.assets;
    } else if (std::getenv("BUSGAME_ASSETS") == nullptr) {
        boot.assets = BUSGAME_ASSET_DIR;
    }
    boot.store = engine::StoreFile{options.dataDir ? engine::PlayerPrefs::FileIn(*options.dataDir)
                                                   : engine::PlayerPrefs::DefaultFile()};
    boot.firstScene = 0;
    return boot;
}

std::unique_ptr<engine::GameWindow> OpenWindow(const busgame::RunOptions& options) {
    engine::GameWindowOptions settings;
    settings.window.vsync = options.vsync;
    settings.frameCap = options.fps;
    std::string error;
    auto window = engine::GameWindow::Open(settings, error);
    if (!window) {
        Say("no window (%s); running headless", error.c_str());
    } else {
        Say("window %dx%d on %s (F3: frame times)", window->window().width(), window->window().height(),
            window->window().rendererName().c_str());
    }
    return window;
}

// The frames of the run, each as long as `next` says; false from `next` ends it.
template <class NextFrame>
long RunFrames(engine::Player& player, engine::GameWindow* window, long limit, NextFrame next) {
    long ran = 0;
    while (ran < limit && !engine::Application::isQuitRequested()) {
        if (window != nullptr && !window->HandleEvents()) break;
        const std::optional<double> seconds = next();
        if (!seconds) break;
        player.RunFrame(*seconds);
        ++ran;
        if (window != nullptr) window->Present();
    }
    return ran;
}

int Run(const busgame::RunOptions& options) {
    std::shared_ptr<engine::ReplayInputSource> replay;
    if (options.replay) {
        std::string error;
        replay = engine::ReplayInputSource::Load(options.replay->string(), error);
        if (!replay) {
            Say("%s", error.c_str());
            return 1;
        }
        Say("replaying %zu frames from %s", replay->frameCount(), options.replay->string().c_str());
    }
    std::unique_ptr<engine::GameWindow> window;
    if (!options.headless && HasDisplay()) window = OpenWindow(options);
    if (!options.record && !replay) PlayLiveAdNetwork();
    engine::PlayerOptions boot = BootOptions(options);
    Say("assets: %s", boot.assets.value_or(engine::AssetPaths::Root()).string().c_str());
    Say("key-value store: %s", std::get<engine::StoreFile>(boot.store).file.string().c_str());
    std::optional<engine::Player> player;
    try {
        player.emplace(std::move(boot));
    } catch (const engine::BootError& error) {
        Say("%s", error.what());
        return 1;
    }
    Say("scene '%s' is running", engine::SceneManager::GetActiveScene().name().c_str());
    if (replay) {
        engine::InputSystem::SetSource(replay);
    } else if (window) {
        window->Attach();
    }
    if (options.record) {
        std::string error;
        if (!engine::InputSystem::StartRecording(options.record->string(), error)) {
            Say("%s", error.c_str());
            return 1;
        }
        Say("recording to %s", options.record->string().c_str());
    }

    long ran = 0;
    if (replay) {
        const long limit =
            busgame::HasRunLength(options) ? busgame::FramesToRun(options) : busgame::kMaxFrames;
        ran = RunFrames(*player, window.get(), limit, [&]() -> std::optional<double> {
            const std::optional<float> seconds = replay->nextDeltaTime();
            const engine::ScreenSize screen = replay->nextScreen();
            if (screen.known() &&
                (screen.width != engine::Screen::width() || screen.height != engine::Screen::height()))
                engine::Screen::SetResolution(screen.width, screen.height);
            return seconds;
        });
    } else if (window) {
        const long limit =
            busgame::HasRunLength(options) ? busgame::FramesToRun(options) : busgame::kMaxFrames;
        ran = RunFrames(*player, window.get(), limit, [&] { return std::optional(window->FrameSeconds()); });
    } else {
        const long frames = busgame::FramesToRun(options);
        Say("running %ld frames headless (virtual clock, %.0f frames per second)", frames,
            busgame::kFramesPerSecond);
        ran = RunFrames(*player, nullptr, frames,
                        [] { return std::optional(1.0 / busgame::kFramesPerSecond); });
    }
    engine::InputSystem::StopRecording();
    if (window && options.screenshot) {
        window->Draw();
        std::string error;
        if (window->window().ReadPixels().SavePng(options.screenshot->string(), error)) {
            Say("screenshot: %s", options.screenshot->string().c_str());
        } else {
            Say("%s", error.c_str());
        }
    }
    const int exitCode = engine::Application::isQuitRequested() ? engine::Application::exitCode() : 0;
    const double gameTime = engine::Time::time();
    const std::string digest = engine::StateDigestText();
    player->Shutdown();
    Say("ran %ld frames (%.2f s of game time); state %s; exit %d", ran, gameTime, digest.c_str(), exitCode);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    const busgame::ParsedOptions parsed =
        busgame::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        Say("%s", parsed.error.c_str());
        std::fputs(busgame::Usage().c_str(), stderr);
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(busgame::Usage().c_str(), stdout);
        return 0;
    }
    return Run(*parsed.options);
}
