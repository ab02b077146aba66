/*
 * Registers the component with its three scene references and runs the countdown as a coroutine on
 * the player loop. Awake hides the overlay; Play shows it, fills the slider, then alternates
 * between drawing the time left and waiting one frame. A normal finish and an exception both pass
 * through the same hiding step at the end.
 */
#include "sdk/ads/ads_count_down.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace SDK::QAds {
namespace {

// The numeric pattern "0": the nearest whole number, a half away from zero.
std::string WholeSeconds(float seconds) {
    return engine::text::FormatInt(std::llround(seconds));
}

const auto registration = engine::RegisterComponent<AdsCountDown>("AdsCountDown")
                              .Field("m_CanvasGroup", &AdsCountDown::m_CanvasGroup)
                              .Field("m_Slider", &AdsCountDown::m_Slider)
                              .Field("m_Second", &AdsCountDown::m_Second);

}  // namespace

void AdsCountDown::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    m_CanvasGroup->SetAlpha(0.0f);
}

// After each wait the component is reached through `self`, which throws once it is destroyed.
engine::Task<> AdsCountDown::Play(engine::CancellationToken token) {
    const engine::Ref<AdsCountDown> self(this);
    // Kept beyond the catch block so that the overlay is hidden first and the awaiting caller
    // still gets the failure.
    std::exception_ptr failure;
    try {
        self->m_CanvasGroup->SetAlpha(1.0f);
        engine::Slider& slider = *self->m_Slider;
        slider.SetWholeNumbers(false);
        // The range sits on top of the slider's own minimum: with 5 seconds, a minimum of 0 gives
        // a maximum of 5.
        slider.SetMaxValue(slider.minValue() + self->duration_);
        slider.SetValue(slider.maxValue());
        float timer = slider.maxValue();
        do {
            self->m_Slider->SetValue(timer);
            self->m_Second->SetText(WholeSeconds(timer));
            co_await engine::tasks::NextFrame(engine::PlayerLoopTiming::Update, token);
            timer -= engine::Time::unscaledDeltaTime();
        } while (timer > self->m_Slider->minValue());
    } catch (...) {
        failure = std::current_exception();
    }
    // The component may have been destroyed during a wait; using a dead reference here would throw
    // and replace the stored failure.
    if (self && self->m_CanvasGroup) self->m_CanvasGroup->SetAlpha(0.0f);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace SDK::QAds
