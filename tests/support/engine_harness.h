#pragma once
// EngineHarness: a headless engine for one test, booted as the game boots (engine::Player: a reset
// on a virtual clock, the load-time hooks, every area's frame hooks) with an in-memory key-value
// store, a captured log and the shipped assets; destroying it shuts the player down (the quit
// message, every scene unloaded with OnDisable/OnDestroy as usual, the store closed, the engine
// reset), so the next test starts clean. One harness at a time.
//
// Frames run at 60 per second of virtual time. Paths are scene paths ("Canvas/Panel/Button": the
// first name is a root object of a loaded scene, the persistent one included; inactive objects are
// found too). Find, Get and Click fail the test (a GoogleTest fatal failure via an exception the
// test body does not catch) when the path names nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "tests/support/log_capture.h"

namespace testing_support {

class EngineHarness {
  public:
    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Where things are
    static std::filesystem::path AssetDir();    // the shipped assets/
    static std::filesystem::path FixtureDir();  // tests/fixtures/
    // Scenes, prefabs and resources from `root` (laid out as assets/) until the harness ends.
    void UseAssets(const std::filesystem::path& root);
    // The files under `root` (laid out as assets/) stand in for the shipped ones of the same name
    // until the harness ends; the rest still come from the shipped assets.
    void OverlayAssets(const std::filesystem::path& root);

    // Scenes, loaded at once; a bad one throws engine::SceneError.
    engine::Scene& LoadScene(std::string_view buildListName);
    engine::Scene& LoadFixture(std::string_view fileName);  // tests/fixtures/<fileName>

    // Time
    void RunFrames(int count);
    void RunSeconds(double seconds);  // rounded up to whole frames
    // One frame `seconds` long (a window's real frame, a replay's recorded one).
    void RunFrame(double seconds);
    engine::VirtualClock& clock() { return player_.clock(); }
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Objects
    engine::GameObject& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const;

    // Input: a pointer click at the centre of the UI object at `path`, through the UI's pointer
    // router; true when the object's own click handler got it.
    bool Click(std::string_view path);

    const LogCapture& log() const { return log_; }
    LogCapture& log() { return log_; }

  private:
    LogCapture log_;  // made before the boot and kept past the shutdown, so it hears both
    engine::Player player_;
};

// Thrown by the look-ups; GoogleTest reports it as a failure of the test.
class HarnessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
T& EngineHarness::Get(std::string_view path) const {
    engine::GameObject& object = Find(path);
    T* component = object.GetComponent<T>().get();
    if (component == nullptr) throw HarnessError("no such component on '" + std::string(path) + "'");
    return *component;
}

}  // namespace testing_support
