#pragma once
// LimitedFloat and LimitedInt: a current value with its limits, for the follow camera's distance,
// height and pans. The constructors store what they are given, unclamped (the one-argument form
// spans the type's whole range); setting `min` stores it unchanged; setting `max` keeps it at or
// above `min` (and within the type's range); setting `current` clamps it to [min, max]. Added gives
// a copy moved by a delta, clamped the same way; the operand is left alone.
//
// Inverted limits: the constructors, scene data and a `min` set above `max` can leave min > max.
// Then the minimum wins: every clamp gives `min`, as if `max` had been raised to it (which is what
// setting `max` would do). A NaN value clamps to `min` as well, and so does every value while `max`
// is NaN; nothing is left undefined.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace vehicle {

template <class T>
class LimitedValue {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int>, "LimitedFloat or LimitedInt");

  public:
    LimitedValue(T current, T min, T max) : min_(min), max_(max), current_(current) {}
    explicit LimitedValue(T current)
        : LimitedValue(current, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()) {}

    T min() const { return min_; }
    void SetMin(T value) { min_ = value; }
    T max() const { return max_; }
    void SetMax(T value) { max_ = Clamp(value, min_, std::numeric_limits<T>::max()); }
    T current() const { return current_; }
    void SetCurrent(T value) { current_ = Clamp(value, min_, max_); }

    static LimitedValue Added(const LimitedValue& value, T delta) {
        LimitedValue sum = value;
        if constexpr (std::is_integral_v<T>) {
            // Summed wide and saturated, so a large delta cannot overflow.
            const std::int64_t wide = std::int64_t{value.current_} + std::int64_t{delta};
            sum.current_ = Clamp(static_cast<T>(std::clamp<std::int64_t>(wide, std::numeric_limits<T>::min(),
                                                                         std::numeric_limits<T>::max())),
                                 value.min_, value.max_);
        } else {
            sum.current_ = Clamp(value.current_ + delta, value.min_, value.max_);
        }
        return sum;
    }

    // The clamp of the rules above: [lo, hi], or lo alone when hi is below lo or NaN.
    static T Clamp(T value, T lo, T hi) {
        if (!(value >= lo)) return lo;
        if (value <= hi) return value;
        return hi >= lo ? hi : lo;
    }

  private:
    friend struct LimitedValueFields;  // scene data stores the three values as they are

    T min_;
    T max_;
    T current_;
};

using LimitedFloat = LimitedValue<float>;
using LimitedInt = LimitedValue<int>;

}  // namespace vehicle
