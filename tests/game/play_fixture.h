#pragma once
// The fixture play scene (tests/fixtures/game/play: a build list of the shipped "Main" and the fixture
// "gameplay" and "gameplay1", both the FixtureLevel prefab on the shipped bus) booted as the game
// boots, with the SDK facade's calls journalled. Helpers reach the scene's components, let the bus
// enter a zone (the message every script on the bus gets from the physics) and run in game time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/controlmanager.h"
#include "game/endpoint.h"
#include "game/level_outcome.h"
#include "game/levelmanger.h"
#include "game/levels.h"
#include "game/timer.h"
#include "game/trigger.h"
#include "platform/audio/audio_journal.h"
#include "platform/core/mono_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace game_test {

class PlayTest : public ::testing::Test {
  protected:
    PlayTest() { harness.OverlayAssets(testing_support::EngineHarness::FixtureDir() / "game" / "play"); }

    // The play scene at `level` (the current level set first, as the menu does), loaded; its
    // scripts start at the next frame.
    void Load(int level, std::string_view scene = "gameplay") {
        game::Levels::levelnum() = level;
        harness.LoadScene(scene);
    }
    // The same, started (one frame run) and the facade journal cleared.
    void Play(int level, std::string_view scene = "gameplay") {
        Load(level, scene);
        harness.RunFrames(1);
        facade.clear();
    }
    // The city scene for levels 11-20, the country one else.
    void PlayLevel(int level) { Play(level, level >= 11 && level <= 20 ? "gameplay1" : "gameplay"); }
    // The same, past the hand-over of the controls, with the facade and audio journals emptied.
    void Driving(int level) {
        PlayLevel(level);
        RunSeconds(3.5);
        facade.clear();
        engine::AudioJournal::Clear();
    }

    engine::GameObject& Find(std::string_view path) const {
        return harness.Find("Level/" + std::string(path));
    }
    bool Shown(std::string_view path) const { return Find(path).activeSelf(); }
    template <class T>
    T& Get(std::string_view path) const {
        return harness.Get<T>("Level/" + std::string(path));
    }
    game::Endpoint& endpoint() const { return Get<game::Endpoint>("Bus"); }
    game::trigger& triggers() const { return Get<game::trigger>("Bus"); }
    game::Timer& timer() const { return Get<game::Timer>("Manager"); }
    game::Controlmanager& controls() const { return Get<game::Controlmanager>("Manager"); }
    game::LevelEnd outcome() const {
        return game::LevelOutcome::state(engine::SceneManager::GetActiveScene());
    }
    bool BusHeld() const { return endpoint().rb->isKinematic(); }

    // The bus enters the zone at `path` (below "Level/Zones/"): every script on the bus hears it.
    void Enter(std::string_view zone) {
        engine::Collider& collider = *Find("Zones/" + std::string(zone)).GetComponent<engine::Collider>();
        for (auto* script : Find("Bus").GetComponents<engine::MonoBehaviour>())
            script->OnTriggerEnter(collider);
    }

    void RunSeconds(double seconds) { harness.RunSeconds(seconds); }

    // Game seconds since `from` of the first play of the sound at "Level/Sounds/<name>" in the audio
    // journal; none when it did not play.
    static std::optional<double> PlayedAt(std::string_view name, double from = 0.0) {
        const std::string source = "Level/Sounds/" + std::string(name);
        for (const auto& entry : engine::AudioJournal::Entries()) {
            if (entry.event == engine::AudioEvent::Play && entry.source == source) return entry.time - from;
        }
        return std::nullopt;
    }
    static bool Played(std::string_view name) { return PlayedAt(name).has_value(); }

    // The reports of the facade journal (progression and tracking) only.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const std::string& call : facade.calls()) {
            if (call.starts_with("NewProgressionEvent") || call.starts_with("TrackGameLevel"))
                reports.push_back(call);
        }
        return reports;
    }

    testing_support::EngineHarness harness;
    testing_support::FacadeJournal facade;
};

}  // namespace game_test
