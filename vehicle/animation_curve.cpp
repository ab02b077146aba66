/*
 * Stores keys in time order and blends between the two around the requested time. Evaluate relies
 * on the order SetKeys establishes, both for its end checks and for its binary search.
 */
#include "vehicle/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at the same time get slope 0 instead of a division by zero. From (0, 10) to (5, 20)
    // the slope is 2, and Evaluate(1) gives 12.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given, so the last of them starts the
    // segment that follows.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // A NaN time reads the first key rather than poisoning whatever the value feeds.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above guarantee a key on either side, so `next` is neither the first key nor
    // the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Infinite tangents (stepped keys) hold the earlier value, as the original engine draws them.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace vehicle
