/*
 * Opens the level menu, records which level was chosen and brings up its play scene. Both
 * selection buttons go through StartLevel, which sets the process-wide number before the load,
 * because levelmanger reads it when the play scene starts. Unlocks, reports, the opening and the
 * store addresses are left to their own helpers.
 */
#include "game/levels.h"

#include <utility>

#include "game/level_report.h"
#include "game/level_unlocks.h"
#include "game/menu_flow.h"
#include "platform/app/application.h"
#include "platform/core/process_state.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_manager.h"

namespace game {

int& Levels::levelnum() {
    static engine::ProcessState<int> current("Levels.levelnum");
    return *current;
}

void Levels::Start() {
    GetCurMaxLevel();
    MenuFlow::OpenAtFullSpeed();
    StartCoroutine(MenuFlow::ShowPlayAfterLoading(play, load1));
}

int Levels::GetCurMaxLevel() {
    // The field is passed by reference, so the scan starts from its present value and can raise it
    // but not lower it.
    return LevelUnlocks::ScanHighestUnlocked(1, 20, curMaxlevelnum);
}

void Levels::LevelSelection(int d) {
    StartLevel(d, "gameplay");
}

void Levels::LevelSelection2(int d) {
    StartLevel(d, "gameplay1");
}

void Levels::StartLevel(int d, std::string scene) {
    // Taken at the press, not when the load begins, so a second press during the two-second wait
    // finds it set.
    if (*levelStarted_) return;
    *levelStarted_ = true;
    levelnum() = d;
    LevelReport::Started(d);
    StartCoroutine(LoadPlaySceneDelayed(std::move(scene)));
}

// Takes the name by value: the coroutine then owns its copy across the waits, while a reference to
// StartLevel's string would dangle by the time LoadScene uses it.
engine::Routine Levels::LoadPlaySceneDelayed(std::string scene) {
    load2->SetActive(true);
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{1.0f};
    engine::SceneManager::LoadScene(scene);
}

void Levels::rateus() {
    engine::Application::OpenURL(StoreLinks::RateUsUrl(storePages));
}

void Levels::more() {
    engine::Application::OpenURL(StoreLinks::MoreGamesUrl(storePages));
}

namespace {
const auto registration = engine::RegisterComponent<Levels>("Levels")
                              .Field("load1", &Levels::load1)
                              .Field("load2", &Levels::load2)
                              .Field("play", &Levels::play)
                              .Field("curMaxlevelnum", &Levels::curMaxlevelnum)
                              .Field("storePages", &Levels::storePages)
                              .Method("LevelSelection", &Levels::LevelSelection)
                              .Method("LevelSelection2", &Levels::LevelSelection2)
                              .Method("rateus", &Levels::rateus)
                              .Method("more", &Levels::more);
}  // namespace

}  // namespace game
