// busgame: boots the engine, loads the first scene of the build list and runs the frame loop.
// Narration and failures go to stderr; the exit code is 0 for a clean run (or the code given to
// Application::Quit), 1 for a bad scene, build list or key-value store, 2 for a bad command line.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/load_time_hooks.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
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

bool OpenStore(const busgame::RunOptions& options) {
    const std::filesystem::path file =
        options.dataDir ? engine::PlayerPrefs::FileIn(*options.dataDir) : engine::PlayerPrefs::DefaultFile();
    const engine::PrefsOpenResult opened = engine::PlayerPrefs::Open(file);
    if (!opened) {
        Say("cannot open the key-value store: %s", opened.error.c_str());
        return false;
    }
    Say("key-value store: %s", file.string().c_str());
    return true;
}

int Run(const busgame::RunOptions& options) {
    if (!options.headless && HasDisplay()) Say("no window back-end in this build; running headless");
    if (options.assets) {
        engine::AssetPaths::SetRoot(*options.assets);
    } else if (std::getenv("BUSGAME_ASSETS") == nullptr) {
        engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
    }
    Say("assets: %s", engine::AssetPaths::Root().string().c_str());
    if (!OpenStore(options)) return 1;

    auto clock = std::make_shared<engine::VirtualClock>();
    engine::Engine::Reset(clock);
    using engine::LoadTimePhase;
    for (LoadTimePhase phase : {LoadTimePhase::SubsystemRegistration, LoadTimePhase::AfterAssembliesLoaded,
                                LoadTimePhase::BeforeSplashScreen, LoadTimePhase::BeforeSceneLoad}) {
        engine::RunLoadTimeHooks(phase);
    }
    try {
        const auto first = engine::SceneManager::SceneNameAt(0);
        if (!first) {
            Say("the build list has no scenes");
            return 1;
        }
        Say("loading scene '%s'", first->c_str());
        engine::SceneManager::LoadSceneNow(0);
    } catch (const std::exception& error) {
        Say("cannot load the first scene: %s", error.what());
        return 1;
    }
    engine::RunLoadTimeHooks(LoadTimePhase::AfterSceneLoad);

    const long frames = busgame::FramesToRun(options);
    Say("running %ld frames headless (virtual clock, %.0f frames per second)", frames,
        busgame::kFramesPerSecond);
    long ran = 0;
    while (ran < frames && !engine::Application::isQuitRequested()) {
        clock->Advance(1.0 / busgame::kFramesPerSecond);
        engine::FrameLoop::RunFrame();
        ++ran;
    }
    engine::FrameLoop::SendApplicationQuit();
    engine::SceneRegistry::UnloadAll();
    engine::PlayerPrefs::Save();
    const int exitCode = engine::Application::isQuitRequested() ? engine::Application::exitCode() : 0;
    Say("ran %ld frames (%.2f s of game time); exit %d", ran, static_cast<double>(engine::Time::time()),
        exitCode);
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
