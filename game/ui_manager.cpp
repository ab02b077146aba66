/*
 * Paints the level buttons from the stored unlocks. Start opens the first level of each set and
 * then runs InitLevel for every index, which picks one of three fixed looks and copies its flags
 * onto the button and its child images. The set's highest unlocked level decides between done and
 * current, so the unlocks have to be in place before the loop.
 */
#include "game/ui_manager.h"

#include "game/level_unlocks.h"
#include "platform/core/transform.h"
#include "platform/scene/reflection.h"
#include "platform/ui/image.h"

namespace game {
namespace {

// Which images of a level button are on, and whether it takes presses.
struct ButtonLook {
    bool interactable;
    bool doneImage;
    bool lockedPlate;
    bool donePlate;
    bool currentPlate;
    bool lockImage;
};

constexpr ButtonLook kDone{true, true, false, true, false, false};
constexpr ButtonLook kCurrent{true, false, false, false, true, false};
constexpr ButtonLook kLocked{false, false, true, false, false, true};

// The child must carry an image; its object stays active and only the image is switched.
void ShowImage(const engine::Transform& child, bool on) {
    child.gameObject().GetComponent<engine::Image>()->SetEnabled(on);
}

}  // namespace

void UIManager::Start() {
    LevelUnlocks::Unlock(1);
    LevelUnlocks::Unlock(11);
    for (int i = 0; i < kLevelCount; ++i) InitLevel(i);
}

void UIManager::InitLevel(int i) {
    // Index 9 is level 10, the last country level; index 10 is level 11, the first city level.
    const int max = i > 9 ? GetCurCityMaxLevel() : GetCurCountryMaxLevel();
    const int n = i + 1;
    // The lock is tested first, so a gap stays locked. With levels 1, 2 and 5 unlocked the max is
    // 5: 1 and 2 are done, 3 and 4 locked, 5 current.
    const ButtonLook& look = !LevelUnlocks::IsUnlocked(n) ? kLocked : n < max ? kDone : kCurrent;

    // at() throws on a list that is too short, where plain indexing would read past its end.
    engine::Button& button = *levelButtons.at(static_cast<std::size_t>(i));
    button.SetInteractable(look.interactable);
    const engine::Transform& root = button.transform();
    ShowImage(root.GetChild(0), look.doneImage);
    const engine::Transform& plates = root.GetChild(1);
    ShowImage(plates.GetChild(0), look.lockedPlate);
    ShowImage(plates.GetChild(1), look.donePlate);
    ShowImage(plates.GetChild(2), look.currentPlate);
    ShowImage(root.GetChild(2), look.lockImage);
}

int UIManager::GetCurCountryMaxLevel() {
    return LevelUnlocks::ScanHighestUnlocked(1, 10, curCountryMaxLevel);
}

int UIManager::GetCurCityMaxLevel() {
    return LevelUnlocks::ScanHighestUnlocked(11, 20, curCityMaxLevel);
}

namespace {
const auto registration = engine::RegisterComponent<UIManager>("UIManager")
                              .Field("levelButtons", &UIManager::levelButtons)
                              .Field("curCountryMaxLevel", &UIManager::curCountryMaxLevel)
                              .Field("curCityMaxLevel", &UIManager::curCityMaxLevel);
}  // namespace

}  // namespace game
