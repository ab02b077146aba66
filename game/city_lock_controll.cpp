/*
 * Decides once, at start, whether the city entry is open, and sets the button, the grey tint and
 * the lock picture from that single result.
 */
#include "game/city_lock_controll.h"

#include "game/level_unlocks.h"
#include "platform/anim/material.h"
#include "platform/core/transform.h"
#include "platform/scene/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

void CityLockControll::Start() {
    const int max = GetCurCountryMaxLevel();
    const engine::Ref<engine::Transform> background = transform().Find("cityBg");
    const engine::Ref<engine::Material> material =
        background->gameObject().GetComponent<engine::Image>()->material();
    // The children and the image are looked up before anything changes, so a missing one stops
    // Start with the button still untouched.
    engine::GameObject& lock = transform().Find("cityBg/lock")->gameObject();

    // A highest level of 9 keeps the city locked; 10 opens it.
    const bool open = max > 9;
    gameObject().GetComponent<engine::Button>()->SetEnabled(open);
    material->SetFloat("_GrayScale", open ? 0.0f : 1.0f);
    lock.SetActive(!open);
}

int CityLockControll::GetCurCountryMaxLevel() {
    return LevelUnlocks::ScanHighestUnlocked(1, 10, curCountryMaxLevel);
}

namespace {
const auto registration = engine::RegisterComponent<CityLockControll>("CityLockControll")
                              .Field("curCountryMaxLevel", &CityLockControll::curCountryMaxLevel);
}  // namespace

}  // namespace game
