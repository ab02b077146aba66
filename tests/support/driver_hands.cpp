#include "tests/support/driver_hands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_axes.h"
#include "platform/ui/ui_testing.h"

namespace testing_support {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Mathf;
using engine::Vector2;
using vehicle::VehButtonInput;

constexpr float kFallbackFrame = 1.0f / 60.0f;
// How far the wheel finger travels round the wheel in one frame at most: a brisk hand, full lock
// (half a turn) in a quarter of a second at 60 frames a second.
constexpr float kWheelStepDegrees = 12.0f;
// The wheel turns only with the finger more than 20 px from its centre.
constexpr float kWheelMinimumRadius = 25.0f;

float Seconds(float frame) {
    return frame > 0.0f ? frame : kFallbackFrame;
}

const engine::InputAxisSettings& AxisSettings(std::string_view name) {
    for (const engine::InputAxisSettings& axis : engine::DefaultInputAxes()) {
        if (axis.name == name) return axis;
    }
    throw std::invalid_argument("no input axis named " + std::string(name));
}

// The side of the axis (+1, -1, or 0 for neither key) whose key brings the axis nearest `aim` in
// the coming frame; neither when nothing does better.
int AxisSide(std::string_view name, float aim) {
    const engine::InputAxisSettings& axis = AxisSettings(name);
    const float value = Input::GetAxis(name);
    const float dt = Seconds(engine::Time::unscaledDeltaTime());
    int best = 0;
    float bestMiss = std::fabs(engine::StepKeyAxis(axis, value, false, false, dt) - aim);
    for (const int side : {1, -1}) {
        const float miss = std::fabs(engine::StepKeyAxis(axis, value, side > 0, side < 0, dt) - aim);
        if (miss < bestMiss) {
            best = side;
            bestMiss = miss;
        }
    }
    return best;
}

// A button's input after the coming frame, pressed or not.
float Ramp(const VehButtonInput& button, bool pressed) {
    const float step = button.sensitivity * Seconds(engine::Time::deltaTime());
    return Mathf::Clamp01(pressed ? button.input + step : button.input - step);
}

bool PressFor(const VehButtonInput* button, float aim) {
    if (button == nullptr) return false;
    return std::fabs(Ramp(*button, true) - aim) < std::fabs(Ramp(*button, false) - aim);
}

template <class UI, class NGUI>
VehButtonInput* ButtonOf(const vehicle::VehCarController& car, const engine::Ref<UI>& ui,
                         const engine::Ref<NGUI>& ngui) {
    if (car._mobileControllerType == vehicle::MobileGUIType::NGUIController) return ngui.get();
    return ui.get();
}

}  // namespace

DriverHands::DriverHands(std::shared_ptr<engine::ScriptedInputSource> input) : input_(std::move(input)) {
}

void DriverHands::Apply(const vehicle::VehCarController& car, const PedalCommand& command) {
    if (car.mobileController) {
        ReleaseKeys();
        Buttons(car, command);
    } else {
        for (const Finger finger : {kGas, kBrake, kLeft, kRight, kHandbrake, kWheel}) Lift(finger);
        Keyboard(car, command);
    }
}

void DriverHands::LetGo() {
    ReleaseKeys();
    for (const Finger finger : {kGas, kBrake, kLeft, kRight, kHandbrake, kWheel}) Lift(finger);
}

void DriverHands::Keyboard(const vehicle::VehCarController& car, const PedalCommand& command) {
    // One axis carries both pedals: the controller reads its positive side as gas, its negative
    // side as brake.
    const int vertical = AxisSide("Vertical", command.gas - command.brake);
    input_->SetKey(KeyCode::UpArrow, vertical > 0);
    input_->SetKey(KeyCode::DownArrow, vertical < 0);
    const int horizontal = AxisSide("Horizontal", Mathf::Clamp(command.steer, -1.0f, 1.0f));
    input_->SetKey(KeyCode::RightArrow, horizontal > 0);
    input_->SetKey(KeyCode::LeftArrow, horizontal < 0);
    input_->SetKey(KeyCode::Space, command.handbrake);
    // A stopped engine is started with a press of I (a press while it runs would stop it).
    engineKeyHeld_ = !engineKeyHeld_ && !car.engineRunning && !car.engineStarting;
    input_->SetKey(KeyCode::I, engineKeyHeld_);
}

void DriverHands::Buttons(const vehicle::VehCarController& car, const PedalCommand& command) {
    VehButtonInput* gas = ButtonOf(car, car.gasPedalUI, car.gasPedal);
    VehButtonInput* brake = ButtonOf(car, car.brakePedalUI, car.brakePedal);
    Hold(gas, kGas, PressFor(gas, command.gas));
    Hold(brake, kBrake, PressFor(brake, command.brake));
    Hold(ButtonOf(car, car.handbrakeUI, car.handbrakeGui), kHandbrake, command.handbrake);
    const float steer = Mathf::Clamp(command.steer, -1.0f, 1.0f);
    if (car.steeringWheelControl) {
        Lift(kLeft);
        Lift(kRight);
        Wheel(car, steer);
    } else {
        Lift(kWheel);
        Arrows(car, steer);
    }
}

void DriverHands::Arrows(const vehicle::VehCarController& car, float steer) {
    VehButtonInput* left = ButtonOf(car, car.leftArrowUI, car.leftArrow);
    VehButtonInput* right = ButtonOf(car, car.rightArrowUI, car.rightArrow);
    if (left == nullptr || right == nullptr) return;
    // The controller steers by right minus left; press the one side that brings that nearest.
    struct Choice {
        bool left, right;
    };
    constexpr std::array<Choice, 3> choices{{{false, false}, {false, true}, {true, false}}};
    Choice best = choices[0];
    float bestMiss = 2.0f;
    for (const Choice& choice : choices) {
        const float miss = std::fabs(Ramp(*right, choice.right) - Ramp(*left, choice.left) - steer);
        if (miss < bestMiss) {
            best = choice;
            bestMiss = miss;
        }
    }
    Hold(left, kLeft, best.left);
    Hold(right, kRight, best.right);
}

void DriverHands::Wheel(const vehicle::VehCarController& car, float steer) {
    const float radius = std::max(0.35f * car.steeringWheelSize, kWheelMinimumRadius);
    auto at = [&](float degrees) {
        const float radians = degrees * Mathf::Deg2Rad;
        return car.steeringWheelCenter + Vector2{std::sin(radians), std::cos(radians)} * radius;
    };
    if (!IsDown(kWheel)) {
        wheelFinger_ = 0.0f;  // take the wheel at its top
        input_->Touch(kWheel, at(wheelFinger_));
        down_ |= Bit(kWheel);
        return;
    }
    // The wheel's angle falls as the finger goes round clockwise, and steer is minus the angle over
    // its limit.
    const float aim = -steer * car.steeringWheelMaximumsteerAngle;
    wheelFinger_ += Mathf::Clamp(car.steeringWheelAngle - aim, -kWheelStepDegrees, kWheelStepDegrees);
    input_->Touch(kWheel, at(wheelFinger_));
}

void DriverHands::ReleaseKeys() {
    for (const KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                              KeyCode::Space, KeyCode::I}) {
        input_->SetKey(key, false);
    }
    engineKeyHeld_ = false;
}

void DriverHands::Hold(VehButtonInput* button, Finger finger, bool held) {
    // A finger that came down while its button was hidden or covered never pressed it, and the
    // button will not notice it now: lift it so that it comes down afresh next frame.
    if (button == nullptr || !held || (IsDown(finger) && !button->pressing)) {
        Lift(finger);
        return;
    }
    input_->Touch(finger, engine::ui_testing::CentreOf(button->gameObject()));
    down_ |= Bit(finger);
}

void DriverHands::Lift(Finger finger) {
    if (!IsDown(finger)) return;
    input_->Release(finger);
    down_ &= ~Bit(finger);
}

}  // namespace testing_support
