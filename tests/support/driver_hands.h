#pragma once
// DriverHands: a player's hands on the bus's controls. Each frame it is told the pedals and the
// steering that the bus should have (gas and brake 0..1, steer -1..1 with right positive, the
// handbrake on or off) and sets the devices of a scripted input source for the next frame so that
// the controller's own input step moves its inputs there: the keys behind the axes "Vertical" and
// "Horizontal" and the key Space, or fingers on the on-screen pedals, arrows and steering wheel.
// It never writes the controller's input fields.
//
// Which controls it uses follows the controller's mode at each call, as a player would see it:
// - keyboard (`mobileController` off): the arrow keys and Space; the engine key I once when the
//   engine stands stopped. `steeringWheelControl` changes nothing here.
// - on-screen buttons (`mobileController` on): the pedal and handbrake buttons of the selected kind;
//   the arrow buttons while `steeringWheelControl` is off, a finger turning the on-screen wheel
//   while it is on. A finger whose press did not reach its button (the button was hidden or covered
//   when it came down, as the game's control panel is for the first seconds of a level) is lifted
//   and put down again. Tilt steering is not driven.
// Keys and buttons give whole presses only, so a part value is reached by pressing in some frames
// and not in others, each frame the choice that brings the smoothed value nearest the aim.

#include <memory>

#include "platform/input/scripted_input_source.h"
#include "vehicle/veh_car_controller.h"

namespace testing_support {

struct PedalCommand {
    float gas = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    bool handbrake = false;
};

class DriverHands {
  public:
    explicit DriverHands(std::shared_ptr<engine::ScriptedInputSource> input);

    // Sets the devices for the next frame.
    void Apply(const vehicle::VehCarController& car, const PedalCommand& command);
    // Lets go of every key and lifts every finger it holds.
    void LetGo();

  private:
    enum Finger { kGas = 11, kBrake, kLeft, kRight, kHandbrake, kWheel };

    void Keyboard(const vehicle::VehCarController& car, const PedalCommand& command);
    void Buttons(const vehicle::VehCarController& car, const PedalCommand& command);
    void Arrows(const vehicle::VehCarController& car, float steer);
    void Wheel(const vehicle::VehCarController& car, float steer);
    void ReleaseKeys();
    // Holds or lifts `finger` on `button`'s centre; a hold the button did not take is lifted.
    void Hold(vehicle::VehButtonInput* button, Finger finger, bool held);
    void Lift(Finger finger);
    bool IsDown(Finger finger) const { return (down_ & Bit(finger)) != 0; }
    static unsigned Bit(Finger finger) { return 1u << (finger - kGas); }

    std::shared_ptr<engine::ScriptedInputSource> input_;
    unsigned down_ = 0;         // fingers on the screen, one bit per Finger
    float wheelFinger_ = 0.0f;  // the wheel finger's angle, degrees clockwise from the wheel's top
    bool engineKeyHeld_ = false;
};

}  // namespace testing_support
