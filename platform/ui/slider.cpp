/*
 * Keeps a slider's value within its range. Value and range setters all end in Set, which clamps,
 * compares and stores before it notifies, so the rule for when listeners are called lives in one
 * place.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/reflection.h"

namespace engine {

// Scene data sets the value silently: listeners are not called while a scene is being built.
static const auto sliderType = RegisterComponent<Slider>("Slider")
                                   .Base<Selectable>()
                                   .Field("minValue", &Slider::SetMinValue)
                                   .Field("maxValue", &Slider::SetMaxValue)
                                   .Field("wholeNumbers", &Slider::SetWholeNumbers)
                                   .Field("direction", &Slider::SetDirection)
                                   .Field("value", &Slider::SetValueWithoutNotify)
                                   .Field("onValueChanged", &Slider::SetOnValueChanged)
                                   .Method("SetValue", &Slider::SetValue);

Slider::Slider() {
    onValueChanged_.SetOwner(*this);
}

void Slider::SetOnValueChanged(PersistentEvent<float> event) {
    onValueChanged_ = std::move(event);
    // Set again after the move, because the incoming event takes the place of the one the
    // constructor prepared.
    onValueChanged_.SetOwner(*this);
}

float Slider::Clamped(float value) const {
    // A reversed range clamps between its ends, as the original engine does.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    // Halves round away from zero: in a range of 0 to 10, 2.5 becomes 3.
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    if (next == value_) return;
    // Stored before the event goes out, so a listener that reads value() sees the new value.
    value_ = next;
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    if (value == minValue_) return;
    minValue_ = value;
    // Passes the current value through the new range: with 0.2 held, raising the minimum to 0.5
    // moves the value to 0.5 and tells the listeners.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_) return;
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Works for a reversed range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace engine
