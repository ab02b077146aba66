#pragma once
// Pendulum: swings its object about the world z axis, `angle` degrees either side of the rotation
// it has when it starts. Each physics step the swing phase advances by the step's time, and the
// rotation is the normalised linear interpolation from `swingFrom` to `swingTo` at
// t = (sin(swingClock x speed + pi/2) + 1) / 2: it starts at `swingTo`, reaches `swingFrom` half a
// swing later, and is back after a full swing of 2 pi / speed seconds.

#include "platform/core/copy_rules.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class Pendulum : public engine::MonoBehaviour {
  public:
    float angle = 90.0f;  // degrees either side
    float speed = 1.5f;   // radians of swing phase per second
    engine::Quaternion swingFrom;
    engine::Quaternion swingTo;
    engine::Fresh<float> swingClock;  // seconds of swing; a copy starts its own at 0

    // The object's world rotation with `offset` degrees added to its z angle, the sum wrapped
    // into [-180, 180].
    engine::Quaternion pendulumRotation(float offset) const;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
