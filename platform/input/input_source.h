#pragma once
// Where raw input comes from. The frame loop polls the current source once per frame; each back-end
// (scripted for tests, replay from a recording, later the window) lives in its own file behind this.

#include "platform/input/input_frame.h"

namespace engine {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // The devices' state for the frame that is starting.
    virtual InputFrame Poll() = 0;
};

}  // namespace engine
