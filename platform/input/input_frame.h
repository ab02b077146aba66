#pragma once
// The raw state of every input device at one frame, as a source delivers it: what is held, where
// the pointer and the fingers are, how the device is tilted. Input derives everything else (down and
// up edges, axis smoothing, touch phases) from a sequence of these, so a recorded sequence replays
// to the same result. Equality is exact, component by component.

#include <set>
#include <vector>

#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/input/key_code.h"

namespace engine {

// Mouse buttons 0 (primary), 1 (secondary) and 2 (middle).
inline constexpr int kMouseButtonCount = 3;

struct RawTouch {
    int fingerId = 0;
    Vector2 position;
    // The system took the finger away (a call came in, say): the touch ends as Canceled.
    bool canceled = false;
};

struct InputFrame {
    std::set<KeyCode> keys;         // held keyboard keys; mouse buttons are in mouseButtons
    unsigned mouseButtons = 0;      // bit i set while mouse button i is held
    Vector2 mousePosition;          // screen pixels, origin at the bottom left
    Vector2 scroll;                 // wheel turned since the last frame, in notches (y > 0: away from you)
    std::vector<RawTouch> touches;  // fingers on the screen, in the order they came down
    Vector3 acceleration;           // in g, device axes
};

bool operator==(const RawTouch& a, const RawTouch& b);
bool operator==(const InputFrame& a, const InputFrame& b);

}  // namespace engine
