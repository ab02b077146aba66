#pragma once
// Named virtual axes and buttons, as the original engine's default input settings define them
// (without the joystick entries), and the smoothing that turns held keys into a value in -1..1.
//
// A key axis each frame: with only its positive (or only its negative) side held, the value moves
// towards +1 (or -1) by sensitivity x dt; if it was on the other side and `snap` is set it first
// jumps to 0. With neither side or both held it falls back to 0 by gravity x dt. A value within
// `dead` of 0 reads as 0. The raw value is the held side itself: -1, 0 or 1. A mouse axis is the
// pointer's movement this frame in pixels x sensitivity, unsmoothed; the scroll wheel's is the
// notches turned this frame x sensitivity (0.1 a notch).

#include <string>
#include <vector>

#include "platform/input/key_code.h"

namespace engine {

enum class AxisKind { Keys, MouseX, MouseY, MouseScrollWheel };

struct InputAxisSettings {
    std::string name;
    KeyCode negative = KeyCode::None;
    KeyCode positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    float gravity = 0.0f;
    float dead = 0.0f;
    float sensitivity = 0.0f;
    bool snap = false;
    AxisKind kind = AxisKind::Keys;
};

// Horizontal, Vertical, Fire1, Fire2, Fire3, Jump, Mouse X, Mouse Y, Mouse ScrollWheel, Submit,
// Cancel.
const std::vector<InputAxisSettings>& DefaultInputAxes();

// One frame of key-axis smoothing: the new value from the old one and the held sides.
float StepKeyAxis(const InputAxisSettings& axis, float value, bool positiveHeld, bool negativeHeld,
                  float deltaTime);

}  // namespace engine
