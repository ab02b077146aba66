/*
 * Tabulates a speed limit every metre and lowers it so that braking can meet what lies ahead. The
 * constructor calls the limit once per sample and does all the planning; At and SlopeAt only read
 * the table, as straight lines between samples.
 */
#include "tests/support/speed_profile.h"

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

constexpr float kSpacing = 1.0f;

}  // namespace

SpeedProfile::SpeedProfile(float length, const std::function<float(float s)>& limit, float deceleration) {
    const auto samples = static_cast<std::size_t>(std::ceil(std::max(length, 0.0f) / kSpacing)) + 1;
    speeds_.resize(samples);
    for (std::size_t i = 0; i < samples; ++i)
        speeds_[i] = std::max(limit(static_cast<float>(i) * kSpacing), 0.0f);
    // Backwards, since each sample needs its successor's final speed. With a limit of 0 at 100 and
    // a deceleration of 2, sample 99 gets 2 and sample 98 gets sqrt(4 + 4) = 2.83.
    for (std::size_t i = samples - 1; i-- > 0;) {
        speeds_[i] =
            std::min(speeds_[i], std::sqrt(speeds_[i + 1] * speeds_[i + 1] + 2.0f * deceleration * kSpacing));
    }
}

float SpeedProfile::At(float s) const {
    const float at = std::clamp(s / kSpacing, 0.0f, static_cast<float>(speeds_.size() - 1));
    const auto i = std::min(static_cast<std::size_t>(at), speeds_.size() - 1);
    if (i + 1 >= speeds_.size()) return speeds_.back();
    const float t = at - static_cast<float>(i);
    return speeds_[i] + (speeds_[i + 1] - speeds_[i]) * t;
}

float SpeedProfile::SlopeAt(float s) const {
    if (speeds_.size() < 2) return 0.0f;
    const auto i = std::min(
        static_cast<std::size_t>(std::clamp(s / kSpacing, 0.0f, static_cast<float>(speeds_.size() - 2))),
        speeds_.size() - 2);
    return (speeds_[i + 1] - speeds_[i]) / kSpacing;
}

}  // namespace testing_support
