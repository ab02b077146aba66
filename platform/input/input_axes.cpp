/*
 * Builds the table of default axes and computes one smoothing step for the key-driven ones. Small
 * factory functions fill in the settings for two-sided axes, buttons and mouse axes. StepKeyAxis
 * keeps no state: the caller stores the value and passes it in again each frame.
 */
#include "platform/input/input_axes.h"

#include <cmath>

namespace engine {
namespace {

// Buttons reach full value within one frame and let go within one frame.
constexpr float kButtonRate = 1000.0f;
constexpr float kDefaultDead = 0.001f;
constexpr float kDirectionalRate = 3.0f;
constexpr float kMouseSensitivity = 0.1f;

InputAxisSettings Directional(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                              KeyCode altPositive) {
    // Positional initialisation: the order must follow the fields of InputAxisSettings, with
    // gravity before dead and sensitivity after it.
    return {std::move(name),  negative,     positive,         altNegative, altPositive,
            kDirectionalRate, kDefaultDead, kDirectionalRate, true,        AxisKind::Keys};
}

// With no negative key the target is only ever 0 or 1. At a rate of 1000 per second, any frame of
// 1 ms or longer covers the whole range.
InputAxisSettings Button(std::string name, KeyCode positive, KeyCode altPositive = KeyCode::None) {
    return {std::move(name), KeyCode::None, positive,    KeyCode::None, altPositive,
            kButtonRate,     kDefaultDead,  kButtonRate, false,         AxisKind::Keys};
}

// The other fields keep their defaults; dead stays 0, so GetAxis does not cut off small movements.
InputAxisSettings Mouse(std::string name, AxisKind kind) {
    InputAxisSettings axis;
    axis.name = std::move(name);
    axis.sensitivity = kMouseSensitivity;
    axis.kind = kind;
    return axis;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

const std::vector<InputAxisSettings>& DefaultInputAxes() {
    static const std::vector<InputAxisSettings> axes = {
        Directional("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
        Directional("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
        Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
        Button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
        Button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
        Button("Jump", KeyCode::Space),
        Mouse("Mouse X", AxisKind::MouseX),
        Mouse("Mouse Y", AxisKind::MouseY),
        Mouse("Mouse ScrollWheel", AxisKind::MouseScrollWheel),
        Button("Submit", KeyCode::Return),
        Button("Cancel", KeyCode::Escape),
        // The bus's manual gearbox.
        Button("VehShiftUp", KeyCode::E),
        Button("VehShiftDown", KeyCode::Q),
    };
    return axes;
}

float StepKeyAxis(const InputAxisSettings& axis, float value, bool positiveHeld, bool negativeHeld,
                  float deltaTime) {
    const float target = positiveHeld == negativeHeld ? 0.0f : (positiveHeld ? 1.0f : -1.0f);
    if (target == 0.0f) return MoveTowards(value, 0.0f, axis.gravity * deltaTime);
    // The product is negative only when value and target lie on opposite sides. With sensitivity
    // 3, a step of 0.1 s and value 0.5, pressing the negative side gives 0 and then -0.3; without
    // snap it would give 0.2.
    if (axis.snap && value * target < 0.0f) value = 0.0f;
    return MoveTowards(value, target, axis.sensitivity * deltaTime);
}

}  // namespace engine
