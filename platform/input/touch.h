#pragma once
// One finger on the screen as scripts see it in a frame. Positions are screen pixels, origin at the
// bottom left. A finger keeps its id from Began to Ended or Canceled; an id may be used again by a
// later finger.

#include "platform/core/math/vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame; zero in the frame it began or ended
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
