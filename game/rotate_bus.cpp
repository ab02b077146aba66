/*
 * Uses the active flags of the three bus models as the only record of which bus is shown. Paging
 * moves that flag and refreshes the label. Selecting goes through a rewarded ad, whose callback
 * turns the flag into a number and stores it under `kColorKey`, where checkBtnText reads it back.
 */
#include "game/rotate_bus.h"

#include "platform/core/delegate.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/reflection.h"
#include "sdk/runtime/sdk_manager.h"

namespace game {

void RotateBus::Next() {
    PageAlong({redbus, blue, white});
    checkBtnText();
}

void RotateBus::prev() {
    // The same walk over the reversed cycle: with white shown, k is 1 and the entry after it is
    // blue.
    PageAlong({redbus, white, blue});
    checkBtnText();
}

void RotateBus::PageAlong(const engine::Ref<engine::GameObject> (&order)[3]) {
    for (int k = 0; k < 3; ++k) {
        if (!order[k]->activeSelf()) continue;
        // The remainder wraps the cycle: for the last entry, k = 2, index 0 is shown and index 1
        // hidden.
        order[(k + 1) % 3]->SetActive(true);
        order[(k + 2) % 3]->SetActive(false);
        order[k]->SetActive(false);
        // Without this return the loop could reach the model just shown, find it active and page
        // again.
        return;
    }
}

// Leaves the storing to the reward callback, so a press alone changes neither the colour nor the
// panels.
void RotateBus::Select() {
    SDK::Runtime::SDKManager::ShowRewardedAd(
        "GetSkin", engine::Delegate<void()>(engine::Ref(this), &RotateBus::OnSkinRewarded), nullptr);
}

void RotateBus::OnSkinRewarded() {
    Select_skin();
}

void RotateBus::Select_skin() {
    // Reads the bus shown when the reward arrives, not when Select was pressed. 0 means no bus is
    // active, and then the stored colour and the panels stay as they are.
    const int colour = redbus->activeSelf() ? 1 : blue->activeSelf() ? 2 : white->activeSelf() ? 3 : 0;
    if (colour != 0) {
        engine::PlayerPrefs::SetInt(kColorKey, colour);
        levelspanel->SetActive(true);
        carselect->SetActive(false);
    }
    checkBtnText();
}

void RotateBus::checkBtnText() {
    const int stored = engine::PlayerPrefs::GetInt(kColorKey);
    // The numbers must match those Select_skin stores. With 2 stored, a shown red bus gives true
    // and a shown blue one false; with no bus active all three terms are false and the label is
    // hidden.
    const bool notStored = (redbus->activeSelf() && stored != 1) || (blue->activeSelf() && stored != 2) ||
                           (white->activeSelf() && stored != 3);
    ad_text->SetActive(notStored);
}

// Only swaps the panels; the shown bus and the stored colour stay as they are.
void RotateBus::Back() {
    home->SetActive(true);
    carselect->SetActive(false);
}

namespace {
const auto registration = engine::RegisterComponent<RotateBus>("RotateBus")
                              .Field("redbus", &RotateBus::redbus)
                              .Field("blue", &RotateBus::blue)
                              .Field("white", &RotateBus::white)
                              .Field("carselect", &RotateBus::carselect)
                              .Field("levelspanel", &RotateBus::levelspanel)
                              .Field("home", &RotateBus::home)
                              .Field("ad_text", &RotateBus::ad_text)
                              .Method("Next", &RotateBus::Next)
                              .Method("prev", &RotateBus::prev)
                              .Method("Select", &RotateBus::Select)
                              .Method("Back", &RotateBus::Back)
                              .Method("OnSkinRewarded", &RotateBus::OnSkinRewarded)
                              .Method("Select_skin", &RotateBus::Select_skin)
                              .Method("checkBtnText", &RotateBus::checkBtnText);
}  // namespace

}  // namespace game
