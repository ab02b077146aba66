/*
 * Restarts the current scene on key release, checked once per frame; holding the key down
 * therefore does not trigger one reload after another.
 */
#include "vehicle/veh_reset_scene.h"

#include "platform/input/input.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_manager.h"

namespace vehicle {
namespace {
const auto registration = engine::RegisterComponent<VehResetScene>("VehResetScene");
}  // namespace

void VehResetScene::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::R))
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace vehicle
