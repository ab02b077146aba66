// VehCarController: the input steps (keyboard, on-screen buttons, tilt, on-screen steering wheel),
// the steering wheel's layout, and the GUI pass that draws the wheel and shows or hides the
// on-screen buttons by steering mode.

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/gui.h"
#include "platform/ui/screen.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_math.h"

namespace vehicle {

using detail::ClampSafe;
using detail::MoveBy;
using detail::Rate;
using engine::Input;
using engine::KeyCode;
using engine::Mathf;
using engine::Time;
using engine::Vector2;

namespace {

// The unsigned angle in degrees between screen up and `a`; 0 for a (near) zero vector.
float AngleFromUp(Vector2 a) {
    // The reference direction has length 1, so the product of lengths is simply the length of `a`,
    // and the test below keeps a zero vector out of the division.
    const Vector2 up{0.0f, 1.0f};
    const float lengths = up.magnitude() * a.magnitude();
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp. The
    // result runs from 0 to 180 and carries no side: (1, 0) and (-1, 0) both give 90, so the
    // caller has to work out the direction of turn itself.
    return std::acos(ClampSafe(Vector2::Dot(up, a) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// A button slot may be empty, which this accepts, so OnGUI can switch buttons without testing each
// one.
void SetActive(VehButtonInput* button, bool active) {
    if (button != nullptr) button->gameObject().SetActive(active);
}

}  // namespace

// Update calls this after the input steps, so steerInput already holds this frame's value. Both
// front colliders must be set, as they are dereferenced without a test.
void VehCarController::SteerFrontWheels() {
    ApplySteering(*FrontLeftWheelCollider);
    ApplySteering(*FrontRightWheelCollider);
}

// Splits one vertical axis into two pedals: -0.6 gives a gas target of 0 and a brake target of
// 0.6. Pedals and steering ease towards their targets, while handbrake and boost are taken as they
// are.
void VehCarController::KeyboardControlling() {
    if (Input::GetKeyDown(KeyCode::I)) KillOrStartEngine();
    const float dt = Time::deltaTime();
    const float vertical = Input::GetAxis("Vertical");
    // At 0.02 s per frame the factor is 0.2, so a fully pressed pedal goes 0, 0.2, 0.36 and so on.
    // Rate caps the factor at 1, so a long frame lands on the target instead of overshooting it.
    const float pedal = Rate(10.0f, dt);
    // During a gear change the target is 0, so the gas eases off and comes back smoothly while the
    // key stays down.
    gasInput = MoveBy(gasInput, changingGear ? 0.0f : Mathf::Clamp(vertical, 0.0f, 1.0f), pedal);
    brakeInput = MoveBy(brakeInput, -Mathf::Clamp(vertical, -1.0f, 0.0f), pedal);
    handbrakeInput = Input::GetAxis("Jump");
    steerInput = MoveBy(steerInput, Input::GetAxis("Horizontal"), Rate(20.0f, dt));
    boostInput = Input::GetButton("Fire2") ? 1.5f : 1.0f;
}

// Gas, brake, handbrake and, when the arrows steer, both arrows are required; boost is optional. A
// missing required button throws out of Update too, so the inputs not yet written keep their
// previous values for that frame.
void VehCarController::MobileButtonControlling() {
    // A missing button is a scene error: dereferencing its Ref stops this step with a log line.
    auto input = [this](ButtonRole role) -> float {
        VehButtonInput* button = Button(role);
        if (button == nullptr)
            throw engine::MissingReferenceException("VehCarController: an on-screen button is not set");
        return button->input;
    };
    // Unlike the keyboard step, the gas drops to 0 at once during a gear change.
    gasInput = changingGear ? 0.0f : input(ButtonRole::Gas);
    brakeInput = input(ButtonRole::Brake);
    // Tilt and the on-screen wheel write steerInput in their own steps, and their arrows are
    // hidden, so the arrows are read only when neither is on. Holding both arrows cancels out to
    // 0.
    if (!useAccelerometerForSteer && !steeringWheelControl) {
        steerInput = input(ButtonRole::Right) - input(ButtonRole::Left);
    }
    // Turns a gradual button value into on or off, so a light touch up to 0.1 does not count.
    handbrakeInput = input(ButtonRole::Handbrake) > 0.1f ? 1.0f : 0.0f;
    if (VehButtonInput* boost = Button(ButtonRole::Boost)) {
        // Input up to 0.5 gives no boost (1.0), 0.6 gives 1.2, and 0.75 or more gives the full
        // 1.5, the same range as the keyboard.
        boostInput = Mathf::Clamp(2.0f * boost->input, 1.0f, 1.5f);
    }
}

void VehCarController::GyroSteering() {
    if (useAccelerometerForSteer) steerInput = Input::acceleration().x * gyroTiltMultiplier;
}

// Start calls this once, so the layout follows the screen size at that moment. Drawing, touch
// tests and turning all rely on the rectangle and centre computed here.
void VehCarController::SteeringWheelInit() {
    steeringWheelTouching = false;
    steeringWheelAngle = 0.0f;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // A 1080 pixel wide screen with a scale of 256 gives 400 x 0.5 = 200 pixels.
    steeringWheelSize = (width / 2.7f) * (steeringWheelGuiScale / 512.0f);
    const float size = steeringWheelSize;
    // GUI coordinates count y downwards from the top. With height 600, size 200 and a y offset of
    // 50, the top edge is at 350 and the bottom edge 50 pixels above the screen's bottom.
    steeringWheelRect = {steeringWheelXOffset + size / width, height - size - steeringWheelYOffset, size,
                         size};
    // Touch positions count y upwards, so the centre is flipped into that system: 600 - 350 - 100
    // = 150 in the same example.
    steeringWheelCenter = {steeringWheelRect.x + size / 2.0f, height - steeringWheelRect.y - size / 2.0f};
}

// Works in two states. While a finger holds the wheel, its movement around the centre turns it;
// otherwise a new touch may grab it and the wheel springs back. Both normally end by turning the
// angle into steerInput.
void VehCarController::SteeringWheelControlling() {
    const std::vector<engine::Touch> touches = Input::touches();
    if (steeringWheelTouching) {
        // The finger may have been lifted while steering was off, so its end was never seen: a hold
        // whose finger is gone (or whose id a newly begun finger now carries) ends here, or a later
        // finger with the same id would jerk the wheel.
        bool fingerPresent = false;
        for (const engine::Touch& touch : touches) {
            if (touch.fingerId != steeringWheelTouchId || touch.phase == engine::TouchPhase::Began) continue;
            fingerPresent = true;
            steeringWheelTouchPos = touch.position;
            // The hold ends here, but the finger's last movement is still applied below; the
            // spring takes over on the next call.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                steeringWheelTouching = false;
            }
        }
        if (!fingerPresent) {
            steeringWheelTouching = false;
            steeringWheelTouchId = -1;
        } else {
            const Vector2 offset = steeringWheelTouchPos - steeringWheelCenter;
            const float angle = AngleFromUp(offset);
            // Within 20 pixels of the centre a tiny movement swings the angle widely, so it does
            // not turn the wheel. The old angle is still updated below, so moving out again causes
            // no jump.
            if (offset.magnitude() > 20.0f) {
                const float delta = angle - steeringWheelOldAngle;
                // Going clockwise, the unsigned angle grows on the right half and shrinks on the
                // left, so the sign flips with the side. From 30 to 40 on the right and from 90 to
                // 80 on the left both lower the wheel angle by 10.
                if (steeringWheelTouchPos.x > steeringWheelCenter.x) {
                    steeringWheelAngle -= delta;
                } else {
                    steeringWheelAngle += delta;
                }
            }
            // Finger travel past the stop is dropped, not stored, so turning back responds
            // immediately.
            steeringWheelAngle = Mathf::Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle,
                                              steeringWheelMaximumsteerAngle);
            steeringWheelOldAngle = angle;
        }
    } else {
        const auto height = static_cast<float>(engine::Screen::height());
        for (const engine::Touch& touch : touches) {
            if (touch.phase != engine::TouchPhase::Began) continue;
            // The rectangle is in GUI coordinates, so the touch's y is flipped before the test.
            if (steeringWheelRect.Contains({touch.position.x, height - touch.position.y})) {
                steeringWheelTouching = true;
                // Remembering the angle at the grab makes later turns relative to it, so the wheel
                // does not jump to the finger. If several touches begin inside in one frame, the
                // last in the list holds the wheel.
                steeringWheelOldAngle = AngleFromUp(touch.position - steeringWheelCenter);
                steeringWheelTouchId = touch.fingerId;
            }
        }
        if (!Mathf::Approximately(steeringWheelAngle, 0.0f)) {
            const float step = steeringWheelResetPosspeed * Time::deltaTime();
            // The last step would cross the centre and make the wheel swing to and fro, so it
            // stops at 0: with 3 degrees left and a step of 4, it snaps.
            if (std::fabs(step) > std::fabs(steeringWheelAngle)) {
                steeringWheelAngle = 0.0f;
                return;
            }
            steeringWheelAngle += steeringWheelAngle > 0.0f ? -step : step;
        }
    }
    // A clockwise turn is a negative angle, so the sign is reversed to make right positive as with
    // the arrows: -90 of 270 gives about 0.33. Ratio yields 0 for a maximum of 0.
    steerInput = -detail::Ratio(steeringWheelAngle, steeringWheelMaximumsteerAngle);
}

void VehCarController::OnGUI() {
    engine::GUISkin& skin = engine::GUI::skin();
    skin.label.fontSize = 12;
    skin.box.fontSize = 12;
    // Outside normal time scale, or without control, nothing is drawn or switched, and the buttons
    // keep the state of the last full pass.
    if (!canControl || Time::timeScale() != 1.0f) return;

    VehButtonInput* left = Button(ButtonRole::Left);
    VehButtonInput* right = Button(ButtonRole::Right);
    VehButtonInput* brakePedalButton = Button(ButtonRole::Brake);
    const bool wheelShown = steeringWheelControl && mobileController;
    // Tilt takes precedence over the wheel. With the arrows hidden, the brake pedal moves to the
    // left arrow's place.
    if (useAccelerometerForSteer && mobileController) {
        SetActive(left, false);
        SetActive(right, false);
        SetActive(Button(ButtonRole::Handbrake), true);
        if (brakePedalButton != nullptr && left != nullptr) {
            brakePedalButton->transform().SetPosition(left->transform().position());
        }
        // Clearing the mode here keeps the wheel from being drawn below and stops Update from
        // running its touch step.
        steeringWheelControl = false;
    } else if (mobileController) {
        SetActive(Button(ButtonRole::Gas), true);
        // The wheel replaces the arrows; deciding their state once spares them a show and a hide
        // in every pass.
        SetActive(left, !wheelShown);
        SetActive(right, !wheelShown);
        SetActive(Button(ButtonRole::Handbrake), true);
        if (_mobileControllerType == MobileGUIType::UIController) SetActive(brakePedalButton, true);
        // Undoes the move made in tilt mode, using the position that Start stored.
        if (brakePedalButton != nullptr) brakePedalButton->transform().SetPosition(defBrakePedalPosition);
    }

    if (steeringWheelControl && mobileController) {
        // The matrix applies to all later GUI drawing, so it is put back after the wheel;
        // otherwise the diagnostics would be rotated too.
        const engine::Matrix4x4 saved = engine::GUI::matrix();
        engine::GUIUtility::RotateAroundPivot(
            -steeringWheelAngle,
            steeringWheelRect.position() + steeringWheelRect.size() / 2.0f + steeringWheelPivotPos);
        engine::GUI::DrawTexture(steeringWheelRect, steeringWheelTexture);
        engine::GUI::SetMatrix(saved);
    }

    if (demoGUI) DrawDiagnostics();
}

// Draws the readout and pedal bars and, on mobile, two steering mode switches whose effect shows
// from the next pass on.
void VehCarController::DrawDiagnostics() {
    using engine::GUI;
    using engine::Rect;
    const auto width = static_cast<float>(engine::Screen::width());
    const float left = width - 420.0f;
    GUI::Box({left, 10.0f, 400.0f, 220.0f}, "");

    // Front-wheel drive shows the front pair; every other drive type shows the rear pair.
    const bool front = _wheelTypeChoise == WheelType::FWD;
    const Ref<engine::WheelCollider>& leftWheel = front ? FrontLeftWheelCollider : RearLeftWheelCollider;
    const Ref<engine::WheelCollider>& rightWheel = front ? FrontRightWheelCollider : RearRightWheelCollider;
    const engine::Vector3 tilt = Input::acceleration();
    // A collider that is not set reads as 0, so the panel still draws.
    auto wheelValue = [](const Ref<engine::WheelCollider>& wheel,
                         float (engine::WheelCollider::*read)()
                             const) { return wheel ? ((*wheel).*read)() : 0.0f; };
    const std::pair<const char*, float> lines[] = {
        {"Engine RPM : ", engineRPM},
        {"speed : ", speed},
        {"Horizontal Tilt : ", tilt.x},
        {"Vertical Tilt : ", tilt.y},
        {"Left Wheel RPM : ", wheelValue(leftWheel, &engine::WheelCollider::rpm)},
        {"Right Wheel RPM : ", wheelValue(rightWheel, &engine::WheelCollider::rpm)},
        {"Left Wheel Torque : ", wheelValue(leftWheel, &engine::WheelCollider::motorTorque)},
        {"Right Wheel Torque : ", wheelValue(rightWheel, &engine::WheelCollider::motorTorque)},
        {"Left Wheel brake : ", wheelValue(leftWheel, &engine::WheelCollider::brakeTorque)},
        {"Right Wheel brake : ", wheelValue(rightWheel, &engine::WheelCollider::brakeTorque)},
        {"Steer Angle : ", wheelValue(FrontLeftWheelCollider, &engine::WheelCollider::steerAngle)},
    };
    // Eleven rows of 18 pixels put the last at 195, ending at 215, inside the box that ends at
    // 230. A further row would overrun it.
    float y = 15.0f;
    for (const auto& [label, value] : lines) {
        GUI::Label({left + 10.0f, y, 200.0f, 20.0f}, label);
        GUI::Label({left + 150.0f, y, 200.0f, 20.0f}, fmt::format("{:.1f}", value));
        y += 18.0f;
    }

    // Pedal bars, 100 pixels per unit, growing upwards from the box's bottom.
    const engine::Color saved = GUI::color();
    const std::pair<engine::Color, float> bars[] = {{engine::Color::green, gasInput},
                                                    {engine::Color::red, brakeInput},
                                                    {engine::Color::blue, clutchInput}};
    float x = left + 300.0f;
    for (const auto& [colour, value] : bars) {
        // A pedal at 0.5 gives a 50 pixel bar with its top at 170. The clamp keeps bars in the box
        // and turns NaN into an empty one.
        const float barHeight = 100.0f * ClampSafe(value, 0.0f, 1.0f);
        GUI::SetColor(colour);
        GUI::Box(Rect{x, 220.0f - barHeight, 20.0f, barHeight}, "");
        x += 30.0f;
    }
    // The colour is shared GUI state; without this the buttons below would come out blue.
    GUI::SetColor(saved);

    if (mobileController) {
        if (GUI::Button({left, 240.0f, 150.0f, 40.0f}, "Use Accelerometer \n For Steer")) {
            useAccelerometerForSteer = !useAccelerometerForSteer;
        }
        if (GUI::Button({left + 160.0f, 240.0f, 150.0f, 40.0f}, "Use Steering Wheel")) {
            steeringWheelControl = !steeringWheelControl;
        }
    }
}

}  // namespace vehicle
