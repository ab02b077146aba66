#pragma once
// AnimationCurve: a value authored as keys over time (a gear's torque over speed), evaluated as the
// original engine does: cubic Hermite between neighbouring keys with their out and in tangents,
// the end keys' values before the first and after the last key, 0 for a curve without keys.
// Keys are kept sorted by time. Plain value type; scene data gives {"keys": [{"time", "value",
// "inTangent", "outTangent"}, ...]}.

#include <vector>

namespace vehicle {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace vehicle
