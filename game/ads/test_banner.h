#pragma once
// TestBanner: a pair of buttons that show and hide the banner through the SDK's facade. When it
// starts it adds ShowBanner to the show button's clicks and HideBanner to the hide button's; the
// facade loads a new banner on every show.

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace game {

class TestBanner : public engine::MonoBehaviour {
  public:
    // Set up in the scene
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> hideBtn;

    void ShowBanner();
    void HideBanner();

  protected:
    void Start() override;
};

}  // namespace game
