/*
 * Boots, steps and shuts down the engine for one run. Boot and Shutdown are paired through
 * running_: the constructor and Restart boot, while the destructor, Restart and a failed boot shut
 * down. The helpers above the class methods turn store and scene failures into BootError.
 */
#include "platform/app/player.h"

#include <exception>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/load_time_hooks.h"
#include "platform/core/scene_registry.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/scene_manager.h"

namespace engine {
namespace {

void OpenStore(const StoreChoice& store) {
    // Starts as a success, so that NoStore, which matches neither branch, passes the check.
    PrefsOpenResult opened{true, {}};
    if (const auto* file = std::get_if<StoreFile>(&store)) {
        opened = PlayerPrefs::Open(file->file);
    } else if (std::holds_alternative<InMemoryStore>(store)) {
        opened = PlayerPrefs::OpenInMemory();
    }
    if (!opened) throw BootError("cannot open the key-value store: " + opened.error);
}

// The scenes come from the asset folder; say so plainly when it is not there.
void CheckAssetFolder() {
    const std::filesystem::path root = AssetPaths::Root();
    std::error_code error;
    // This overload reports through `error` instead of throwing, so a failed lookup ends in one of
    // the BootErrors below.
    const auto status = std::filesystem::status(root, error);
    if (!std::filesystem::exists(status))
        throw BootError("the asset folder " + root.string() + " does not exist");
    if (!std::filesystem::is_directory(status)) throw BootError(root.string() + " is not a folder of assets");
}

void LoadFirstScene(const FirstScene& scene) {
    if (std::holds_alternative<std::monostate>(scene)) return;
    // Stays outside the try block, so its own message is not wrapped in "cannot load the first
    // scene".
    CheckAssetFolder();
    try {
        if (const int* index = std::get_if<int>(&scene)) {
            SceneManager::LoadSceneNow(*index);
        } else {
            SceneManager::LoadSceneNow(std::get<std::string>(scene));
        }
    } catch (const std::exception& error) {
        throw BootError(std::string("cannot load the first scene: ") + error.what());
    }
}

void RunLoadTimePhases(std::initializer_list<LoadTimePhase> phases) {
    for (const LoadTimePhase phase : phases) RunLoadTimeHooks(phase);
}

}  // namespace

Player::Player(PlayerOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::make_shared<VirtualClock>()) {
    Boot();
}

Player::~Player() {
    Shutdown();
}

void Player::Boot() {
    // Set before anything can fail, because Shutdown does nothing while this is false.
    running_ = true;
    try {
        Engine::Reset(clock_);
        if (options_.assets) AssetPaths::SetRoot(*options_.assets);
        OpenStore(options_.store);
        if (options_.runLoadTimeHooks) {
            RunLoadTimePhases({LoadTimePhase::SubsystemRegistration, LoadTimePhase::AfterAssembliesLoaded,
                               LoadTimePhase::BeforeSplashScreen, LoadTimePhase::BeforeSceneLoad});
        }
        LoadFirstScene(options_.firstScene);
        if (options_.runLoadTimeHooks) RunLoadTimePhases({LoadTimePhase::AfterSceneLoad});
    } catch (...) {
        // When the constructor throws, the destructor does not run, so the clean-up has to happen
        // here.
        Shutdown();
        throw;
    }
}

void Player::Restart() {
    Shutdown();
    Boot();
}

void Player::RunFrame(double seconds) {
    // The clock moves first, so the frame already sees the new time.
    clock_->Advance(seconds);
    FrameLoop::RunFrame();
}

void Player::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
}

void Player::Shutdown() {
    if (!running_) return;
    // Cleared at once, which makes a second call, such as the destructor's after an explicit
    // Shutdown, return early.
    running_ = false;
    // The quit message needs the scripts alive, so it precedes the unloading; saving comes after
    // both, so preferences written during them are kept.
    FrameLoop::SendApplicationQuit();
    SceneRegistry::UnloadAll();
    // With no store chosen, saving would open the default file; what was set is committed anyway.
    if (!std::holds_alternative<NoStore>(options_.store)) PlayerPrefs::Save();
    PlayerPrefs::Close();
    Engine::Reset(std::make_shared<VirtualClock>());
}

}  // namespace engine
