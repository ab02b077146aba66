/*
 * Links the add-time button to a rewarded ad and to the event bus. Start finds the button below
 * this object and subscribes to its click and to the two warning events. A click asks for the ad,
 * and the reward goes out as an event, so this class does not touch the clock. The warning events
 * come in from the countdown and switch the hint through SetHint.
 */
#include "game/ui_main.h"

#include <string>

#include "game/event_bus.h"
#include "platform/core/delegate.h"
#include "platform/scene/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sdk/runtime/sdk_manager.h"

namespace game {

void UIMain::Start() {
    const engine::Ref<engine::Transform> addTime = transform().Find("control/Addtime");
    if (addTime) {
        if (auto image = addTime->GetComponent<engine::Image>()) addTimeMaterial = image->material();
    }
    auto button = addTime->GetComponent<engine::Button>();
    button->onClick().AddListener(engine::Ref(this), &UIMain::OnAddTimeClicked);
    EventBus::AddListener(GameEventId::TIME_WARING, engine::Ref(this), &UIMain::ShowAddTimeHint);
    EventBus::AddListener(GameEventId::TIME_WARING_Cancel, engine::Ref(this), &UIMain::HideAddTimeHint);
    // Comes after the material lookup, since SetHint does nothing without the material; it gives
    // the hint a known state whatever value the material was saved with.
    HideAddTimeHint();
}

void UIMain::OnDestroy() {
    EventBus::RemoveListener(GameEventId::TIME_WARING, engine::Ref(this), &UIMain::ShowAddTimeHint);
    EventBus::RemoveListener(GameEventId::TIME_WARING_Cancel, engine::Ref(this), &UIMain::HideAddTimeHint);
}

void UIMain::OnAddTimeClicked() {
    // An empty std::function tests false, so the callback is built on the first click only. The
    // lambda holds a delegate bound to this component instead of a bare this pointer.
    if (!*rewarded_) {
        *rewarded_ = [rewarded = engine::Delegate<void()>(engine::Ref(this), &UIMain::OnAddTimeRewarded)] {
            rewarded();
        };
    }
    SDK::Runtime::SDKManager::ShowRewardedAd(std::string("GetMoney"), *rewarded_, nullptr);
}

// The countdown's listener adds the time and raises TIME_WARING_Cancel, which comes back to
// HideAddTimeHint.
void UIMain::OnAddTimeRewarded() {
    EventBus::Raise(GameEventId::AD_ADD_TIME);
}

void UIMain::ShowAddTimeHint() {
    SetHint(1.0f);
}

void UIMain::HideAddTimeHint() {
    SetHint(0.0f);
}

// Without an image on the button there is no hint to show.
void UIMain::SetHint(float shown) {
    if (addTimeMaterial) addTimeMaterial->SetFloat("_bShow", shown);
}

namespace {
const auto registration = engine::RegisterComponent<UIMain>("UIMain")
                              .Field("addTimeMaterial", &UIMain::addTimeMaterial)
                              .Method("OnAddTimeClicked", &UIMain::OnAddTimeClicked)
                              .Method("OnAddTimeRewarded", &UIMain::OnAddTimeRewarded)
                              .Method("ShowAddTimeHint", &UIMain::ShowAddTimeHint)
                              .Method("HideAddTimeHint", &UIMain::HideAddTimeHint);
}  // namespace

}  // namespace game
