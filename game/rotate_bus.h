#pragma once
// RotateBus: the bus colour panel of the scene "Main". Of its three bus models (`redbus`, `blue`,
// `white`) one is active: the shown bus. Next pages red → blue → white → red, prev the other way;
// both then update the ad label, which shows while the shown bus is not the colour stored under
// "color" (1 red, 2 blue, 3 white; missing reads 0, so every bus shows it). Select asks the SDK for
// a rewarded ad "GetSkin" on every press; only its reward (OnSkinRewarded, bound to this component,
// so a reward that comes after the scene is gone does nothing) stores the shown colour and opens
// the level panel in place of this one. A failed ad changes nothing. With no bus active, paging
// and selecting change nothing but the label. The panel's start does nothing. Main thread only.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class RotateBus : public engine::MonoBehaviour {
  public:
    static constexpr const char* kColorKey = "color";

    // Scene data
    engine::Ref<engine::GameObject> redbus;
    engine::Ref<engine::GameObject> blue;
    engine::Ref<engine::GameObject> white;
    engine::Ref<engine::GameObject> carselect;    // this colour panel
    engine::Ref<engine::GameObject> levelspanel;  // the level panel opened after a colour is chosen
    engine::Ref<engine::GameObject> home;         // the home panel the back button opens
    engine::Ref<engine::GameObject> ad_text;      // the ad label

    // Buttons
    void Next();
    void prev();
    void Select();
    void Back();

    // The reward of Select's ad, and what it does: store the shown colour, open the level panel.
    void OnSkinRewarded();
    void Select_skin();
    // Shows ad_text when the shown bus is not the stored colour.
    void checkBtnText();

  private:
    // Shows the bus after the first active one of `order` (cyclically) and hides the other two.
    void PageAlong(const engine::Ref<engine::GameObject> (&order)[3]);
};

}  // namespace game
