// Ten minutes of random driving: every body, wheel and controller value stays a finite number.

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/vehicle/bus_fixture.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Vector3;

class SoakTest : public BusTest {};

// The buttons and both control modes are exercised in one run on one bus, so state left by one
// mode carries over into the next, as when a button is still held at the switch.
TEST_F(SoakTest, TenMinutesOfRandomInputsKeepEveryValueFinite) {
    Ground();
    TestBus bus = MakeBus({0, 0.05f, 0});
    vehicle::VehCarController& car = bus.car();
    car.canEngineStall = false;
    car.steeringWheelControl = true;
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    for (auto* slot :
         {&car.gasPedalUI, &car.brakePedalUI, &car.leftArrowUI, &car.rightArrowUI, &car.handbrakeUI}) {
        *slot = Child(panel, "Button", {}).AddComponent<vehicle::VehUIController>();
    }
    float fastest = 0.0f;

    // The fixed seed repeats the same drive with a given standard library, so a reported frame can
    // be reached again. Every draw comes from this one generator: adding, removing or reordering a
    // draw changes all the inputs after it.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coin(0, 1);
    std::bernoulli_distribution often(0.75), seldom(0.15);
    std::uniform_real_distribution<float> screen(0.0f, 1000.0f);
    const KeyCode keys[] = {KeyCode::UpArrow,    KeyCode::DownArrow, KeyCode::LeftArrow,
                            KeyCode::RightArrow, KeyCode::Space,     KeyCode::LeftAlt};
    auto finite = [](float value) { return std::isfinite(value); };
    int bad = 0;
    // 50 frames of 0.02 s make a second, so this is 30000 frames. The loop also ends at the first
    // bad frame, which gives one failure instead of one for each frame that follows.
    constexpr int kFrames = 10 * 60 * 50;
    for (int frame = 0; frame < kFrames && bad == 0; ++frame) {
        if (frame % 100 == 0) {
            // Mostly on the gas, so the bus gets going and through its gears.
            for (KeyCode key : keys) input_->SetKey(key, coin(random) == 1);
            // Overrides the even coin the loop above gave this key; Down and Space are overridden
            // as well, while the side arrows and LeftAlt keep theirs.
            input_->SetKey(KeyCode::UpArrow, often(random));
            input_->SetKey(KeyCode::DownArrow, seldom(random));
            auto press = [](vehicle::VehButtonInput& button, bool down) {
                engine::PointerEventData data;
                down ? button.OnPointerDown(data) : button.OnPointerUp(data);
            };
            press(*car.gasPedalUI, often(random));
            press(*car.brakePedalUI, seldom(random));
            press(*car.leftArrowUI, coin(random) == 1);
            press(*car.rightArrowUI, coin(random) == 1);
            input_->SetKey(KeyCode::Space, seldom(random));
            // Once a minute the engine goes off for three seconds.
            input_->SetKey(KeyCode::I, frame % 3000 == 2800 || (frame > 0 && frame % 3000 == 0));
            // Integer division numbers the minutes: frames 0 to 2999 give 0 and use the keyboard,
            // 3000 to 5999 give 1 and use the on-screen controls, and 6000 goes back.
            car.mobileController = (frame / 3000) % 2 == 1;  // half the time the on-screen wheel steers
            // The same finger id is used throughout, so two touches in a row drag one finger
            // across the screen, while a release in between makes the next one a new touch.
            if (coin(random) == 1) {
                input_->Touch(0, {screen(random), screen(random)});
            } else {
                input_->Release(0);
            }
        }
        RunFrames(1);
        // A NaN speed compares false and leaves the maximum alone; the check further down is what
        // catches it.
        fastest = std::max(fastest, car.speed);
        const engine::Rigidbody& body = *bus.body;
        bad += !Finite(body.position()) || !Finite(body.velocity()) || !Finite(body.angularVelocity()) ||
               !Finite(bus.root->transform().eulerAngles());
        for (const engine::WheelCollider* wheel : bus.wheels) {
            Vector3 position;
            engine::Quaternion rotation;
            wheel->GetWorldPose(position, rotation);
            bad += !Finite(position) || !finite(rotation.w) || !finite(wheel->rpm()) ||
                   !finite(wheel->motorTorque()) || !finite(wheel->brakeTorque()) ||
                   !finite(wheel->steerAngle());
        }
        bad += !finite(car.speed) || !finite(car.engineRPM) || !finite(car.clutchInput) ||
               !finite(car.leftDiffFactor) || !finite(car.rightDiffFactor) || !finite(car.steerInput) ||
               !finite(car.acceleration) || !finite(car.verticalLean) || !finite(car.horizontalLean);
        if (bad != 0) ADD_FAILURE() << "a value went non-finite at frame " << frame;
    }
    // A bus that never moved would pass every finite check, so the run counts only if it got up to
    // speed.
    EXPECT_GT(fastest, 30.0f) << "it did drive";
    EXPECT_FALSE(log_.Contains(engine::LogType::Exception, ""));
}

}  // namespace
}  // namespace vehicle_test
