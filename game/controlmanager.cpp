/*
 * Runs the pause, restart, next-level and home buttons of a play scene by changing global state
 * (time scale, volume, current level number) and then asking for a scene load. The country and
 * city variants of Next share NextLevel, which differs between them only in scene name, level
 * report and banner call.
 */
#include "game/controlmanager.h"

#include <optional>
#include <string>

#include "game/level_report.h"
#include "game/level_unlocks.h"
#include "game/levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_manager.h"
#include "sdk/runtime/sdk_manager.h"
#include "vehicle/veh_car_controller.h"

namespace game {
namespace {

using SDK::Runtime::SDKManager;

// Needs a bus that is set and carries the car controller; neither is checked here.
void SetControllerEnabled(const engine::Ref<engine::GameObject>& bus, bool enabled) {
    auto controller = bus->GetComponent<vehicle::VehCarController>();
    controller->SetEnabled(enabled);
}

}  // namespace

void Controlmanager::Update() {
    if (!player) player = engine::GameObject::FindWithTag("bus");
}

void Controlmanager::Pause() {
    // The controller goes first: with no bus the call stops here, before sound and time are
    // touched, so the game isn't left frozen.
    SetControllerEnabled(player, false);
    engine::AudioListener::SetVolume(0.0f);
    engine::Time::SetTimeScale(0.0f);
}

void Controlmanager::Resume() {
    SetControllerEnabled(player, true);
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    Pausepanel->SetActive(false);
}

void Controlmanager::Restart() {
    loding->SetActive(true);
    LevelReport::Started(Levels::levelnum());
    engine::SceneManager::LoadScene("gameplay");
    // The load takes effect at the end of the frame, so the lines after it still run. The time
    // scale is global and has to be raised here, or a restart from pause would begin frozen.
    engine::Time::SetTimeScale(1.0f);
    SDKManager::ShowInterstitialAd(std::nullopt);
    SDKManager::ShowBannerView(false);
}

void Controlmanager::Restart2() {
    loding->SetActive(true);
    engine::SceneManager::LoadScene("gameplay1");
    LevelReport::Started(Levels::levelnum());
    engine::Time::SetTimeScale(1.0f);
}

void Controlmanager::Next() {
    NextLevel(true);
}

void Controlmanager::Next2() {
    NextLevel(false);
}

// From level 9 this unlocks 10, raises the current level to 10 and loads the play scene; from
// level 10 it returns to "Main" with the level number unchanged.
void Controlmanager::NextLevel(bool country) {
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(0.0f);
    loding->SetActive(true);
    // A reference to the shared level number, so the increment below is what the next scene reads.
    int& level = Levels::levelnum();
    if (level == 10 || level == 20) {
        engine::SceneManager::LoadSceneAsync("Main");
        SDKManager::ShowInterstitialAd(std::nullopt);
        if (country) SDKManager::ShowBannerView(false);
        return;
    }
    // Levels 10 and 20 have already returned, so this unlocks 2 to 10 or 12 to 20, never 11. It
    // must precede the increment, since the key is level + 1. A number outside 1 to 20 still
    // advances, but unlocks nothing.
    if (level >= 1 && level <= 20) {
        LevelUnlocks::Unlock(level + 1);
        engine::Debug::Log(engine::PlayerPrefs::GetString(LevelUnlocks::Key(level + 1)));
    }
    ++level;
    if (country) LevelReport::Started(level);
    engine::SceneManager::LoadSceneAsync(country ? "gameplay" : "gameplay1");
    SDKManager::ShowInterstitialAd(std::nullopt);
    if (country) SDKManager::ShowBannerView(false);
}

void Controlmanager::Home() {
    engine::SceneManager::LoadScene("Main");
    SDKManager::ShowInterstitialAd(std::nullopt);
    SDKManager::ShowBannerView(false);
}

namespace {
using C = Controlmanager;
const auto registration = engine::RegisterComponent<Controlmanager>("Controlmanager")
                              .Field("Pausepanel", &C::Pausepanel)
                              .Field("loding", &C::loding)
                              .Field("player", &C::player)
                              .Method("Pause", &C::Pause)
                              .Method("Resume", &C::Resume)
                              .Method("Restart", &C::Restart)
                              .Method("Restart2", &C::Restart2)
                              .Method("Next", &C::Next)
                              .Method("Next2", &C::Next2)
                              .Method("Home", &C::Home);
}  // namespace

}  // namespace game
