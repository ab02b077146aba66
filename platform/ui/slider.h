#pragma once
// Slider: a value between minValue and maxValue, optionally whole numbers, with `onValueChanged`
// (persistent_event.h) sent only when the value really changes: setting the same value, or one
// that clamps or rounds to the current value, sends nothing. Changing the range clamps the value
// again, which may send. SetValueWithoutNotify changes it silently. Headless a slider is not
// dragged; scripts and tests set its value.

#include "platform/core/enum_names.h"
#include "platform/scene/persistent_event.h"
#include "platform/ui/selectable.h"

namespace engine {

ENGINE_ENUM(SliderDirection, int, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3);

class Slider final : public Selectable {
  public:
    Slider();
    Slider(const Slider& other) = default;  // Instantiate points the copy's event at the copy

    // Range
    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    // Value
    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    PersistentEvent<float>& onValueChanged() { return onValueChanged_; }
    const PersistentEvent<float>& onValueChanged() const { return onValueChanged_; }
    void SetOnValueChanged(PersistentEvent<float> event);

  private:
    float Clamped(float value) const;
    void Set(float value, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0.0f;
    PersistentEvent<float> onValueChanged_;
};

}  // namespace engine
