// busgame: boots the engine (engine::Player) with the first scene of the build list and runs the
// frame loop. Narration and failures go to stderr; the exit code is 0 for a clean run (or the code
// given to Application::Quit), 1 for a boot that fails (the asset folder, the build list, a scene or
// the key-value store, with the reason), 2 for a bad command line.
//
// The desktop has no phone: the Java stand-ins of the phone's SDKs run in their desktop mode, where
// the ad SDK acts like a live network (it fills most loads after a moment and the user closes a shown
// ad after a few seconds), so the log shows the ads' life.

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/run_options.h"
#include "platform/app/application.h"
#include "platform/app/player.h"
#include "platform/core/time.h"
#include "platform/java/android_java_class.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/scene_manager.h"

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

int Run(const busgame::RunOptions& options) {
    if (!options.headless && HasDisplay()) Say("no window back-end in this build; running headless");
    PlayLiveAdNetwork();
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

    const long frames = busgame::FramesToRun(options);
    Say("running %ld frames headless (virtual clock, %.0f frames per second%s)", frames,
        busgame::kFramesPerSecond, options.fast ? ", back to back" : ", in step with the wall clock");
    const std::chrono::duration<double> frameTime(1.0 / busgame::kFramesPerSecond);
    const auto start = std::chrono::steady_clock::now();
    long ran = 0;
    while (ran < frames && !engine::Application::isQuitRequested()) {
        player->RunFrame(frameTime.count());
        ++ran;
        if (!options.fast)
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              frameTime * static_cast<double>(ran)));
    }
    const int exitCode = engine::Application::isQuitRequested() ? engine::Application::exitCode() : 0;
    const double gameTime = engine::Time::time();
    player->Shutdown();
    Say("ran %ld frames (%.2f s of game time); exit %d", ran, gameTime, exitCode);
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
