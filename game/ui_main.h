#pragma once
// UIMain: the HUD's add-time button, at "control/Addtime" below the component's object. A click
// asks the SDK for the rewarded ad "GetMoney"; watching it to its reward raises AD_ADD_TIME on the
// event bus, and the countdown adds 30 s. The button works in every game state; an ad that fails
// or is closed early changes nothing. While the countdown warns (TIME_WARING, until
// TIME_WARING_Cancel) the button's material shows a hint ("_bShow" 1).
//
// The HUD's bus listeners and its reward callback are bound to this component: they are removed
// when it is destroyed and silent from then on, so a reward that arrives after the scene has gone
// raises nothing and a later HUD never shares the bus with an earlier one.

#include <functional>

#include "platform/anim/material.h"
#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace game {

class UIMain : public engine::MonoBehaviour {
  public:
    // The material of the image on "control/Addtime", found at start; empty without an image.
    engine::Ref<engine::Material> addTimeMaterial;

    void OnAddTimeClicked();
    void OnAddTimeRewarded();
    void ShowAddTimeHint();
    void HideAddTimeHint();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetHint(float shown);

    // The reward callback handed to the SDK: made at the first click, reused for every later one.
    engine::Fresh<std::function<void()>> rewarded_;
};

}  // namespace game
