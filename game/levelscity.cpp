/*
 * Starts a level from the city panel: the ten buttons all lead to StartCityLevel, which does its
 * work in one call without a wait. The chosen number is kept twice, in process state for this run
 * and in PlayerPrefs beyond it.
 */
#include "game/levelscity.h"

#include "game/level_report.h"
#include "game/menu_flow.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_manager.h"

namespace game {

int& Levelscity::levelnum() {
    static engine::ProcessState<int> current("Levelscity.levelnum");
    return *current;
}

void Levelscity::StartCityLevel(int n) {
    // Stands before any change, so a repeated press with another number leaves both the kept and
    // the stored number alone.
    if (*levelStarted_) return;
    *levelStarted_ = true;
    levelnum() = n;
    // The cover goes up before the load is requested, because an asynchronous load leaves this
    // scene on screen until the next one is ready.
    load->SetActive(true);
    engine::Time::SetTimeScale(1.0f);
    engine::PlayerPrefs::SetInt(kLevelCityKey, n);
    LevelReport::Started(levelnum());
    engine::SceneManager::LoadSceneAsync("gameplay");
}

void Levelscity::PanelActive() {
    Levelpanel->SetActive(true);
}

namespace {
// The buttons are registered by name, without an argument, so a further level needs both its own
// wrapper in the class and an entry here.
const auto registration = engine::RegisterComponent<Levelscity>("Levelscity")
                              .Field("Levelpanel", &Levelscity::Levelpanel)
                              .Field("load", &Levelscity::load)
                              .Method("level1city", &Levelscity::level1city)
                              .Method("level2city", &Levelscity::level2city)
                              .Method("level3city", &Levelscity::level3city)
                              .Method("level4city", &Levelscity::level4city)
                              .Method("level5city", &Levelscity::level5city)
                              .Method("level6city", &Levelscity::level6city)
                              .Method("level7city", &Levelscity::level7city)
                              .Method("level8city", &Levelscity::level8city)
                              .Method("level9city", &Levelscity::level9city)
                              .Method("level10city", &Levelscity::level10city)
                              .Method("PanelActive", &Levelscity::PanelActive);
}  // namespace

}  // namespace game
