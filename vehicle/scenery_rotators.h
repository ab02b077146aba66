#pragma once
// Constant rotators for scenery and menu objects: each frame they turn their object about its own
// axes by a fixed Euler step (degrees). The steps are per frame, not per second, except for the z
// parts that scale with the frame time, so the speed depends on the frame rate: intended.
//   wheelrotation   (30, 0, 0)
//   camrotate2      (1, 1, frame time)
//   cemerarotation  (-0.7, -0.7, -0.7 x frame time)

#include "platform/core/mono_behaviour.h"

namespace vehicle {

class wheelrotation : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

class camrotate2 : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

class cemerarotation : public engine::MonoBehaviour {
  protected:
    void Update() override;
};

}  // namespace vehicle
