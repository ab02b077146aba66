#pragma once
// AdsCountDown: the overlay that counts down, on a slider and in whole seconds, the last seconds
// before a timed interstitial is shown. The ads adapter finds the first active one in the loaded
// scenes, shortens its own wait by Duration() and awaits Play before it shows the ad; without one
// the ad comes without a countdown.
//
// The overlay (a canvas group) is hidden from wake on, shown while Play runs and hidden again however
// Play ends. Play counts Duration() seconds of real time, whatever the time scale: each frame it
// shows the time left on the slider and, rounded to the nearest second (a half away from zero), on
// the text, then takes away the frame's unscaled time, until the time left reaches the slider's
// minimum. A cancellation or a missing reference ends Play with that failure, after the overlay is
// hidden. The object survives scene changes.
//
// Main thread only.

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/tasks/tasks.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace SDK::QAds {

class AdsCountDown final : public engine::MonoBehaviour {
  public:
    AdsCountDown() = default;
    AdsCountDown(const AdsCountDown&) = default;

    // Set up in the scene
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_Second;

    float Duration() const { return duration_; }
    engine::Task<> Play(engine::CancellationToken token);

  protected:
    void Awake() override;

  private:
    float duration_ = 5.0f;
};

}  // namespace SDK::QAds
