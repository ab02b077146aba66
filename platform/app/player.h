#pragma once
// Player: the one way to start, run and stop the engine, the same for the game (busgame), the test
// harness and every test fixture, so a test runs the engine as the game does.
//
// Booting does, in this order:
//   Engine::Reset on the clock (every process state fresh, time 0; see process_state.h),
//   the asset root, when one is given,
//   the key-value store: a file, in memory, or none chosen (PlayerPrefs then opens its default file
//     at first use),
//   the load-time hooks of SubsystemRegistration, AfterAssembliesLoaded, BeforeSplashScreen and
//     BeforeSceneLoad (each hook runs once per process: a later boot runs only those registered
//     since),
//   the first scene, by build-list index or by name, when one is asked for,
//   the AfterSceneLoad hooks.
// A failure throws BootError, whose text says what failed and why (the store and its file; the
// asset folder, the build list or the scene file, with the line where there is one), after the
// player has shut down what it had started.
//
// Frames run on the player's virtual clock: RunFrame advances it and runs one frame of the loop.
// Shutdown sends the application-quit message to the live scripts, unloads every scene, saves and
// closes the store and resets the engine once more, so nothing of the run outlives it; the
// destructor shuts down a player that is still running. Restart is a shutdown and a boot with the
// same options: a new run in the same process (tests). One player at a time; main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "platform/core/time.h"

namespace engine {

// Where the key-value store lives for the run.
struct NoStore {};  // none chosen: PlayerPrefs' default file at first use
struct InMemoryStore {};
struct StoreFile {
    std::filesystem::path file;
};
using StoreChoice = std::variant<NoStore, InMemoryStore, StoreFile>;

// The first scene: none, a build-list index or a build-list name.
using FirstScene = std::variant<std::monostate, int, std::string>;

struct PlayerOptions {
    std::shared_ptr<VirtualClock> clock;          // null: a new one
    std::optional<std::filesystem::path> assets;  // none: AssetPaths' own default
    StoreChoice store = InMemoryStore{};
    FirstScene firstScene;
    // Off only in a test of the start-up hooks themselves, or of what comes before them.
    bool runLoadTimeHooks = true;
};

class BootError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Player {
  public:
    explicit Player(PlayerOptions options = {});  // boots; throws BootError
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Advances the clock by `seconds` and runs one frame.
    void RunFrame(double seconds);
    void RunFrames(int count, double seconds);
    VirtualClock& clock() const { return *clock_; }

    void Shutdown();
    void Restart();
    bool running() const { return running_; }

  private:
    void Boot();

    PlayerOptions options_;
    std::shared_ptr<VirtualClock> clock_;
    bool running_ = false;
};

}  // namespace engine
