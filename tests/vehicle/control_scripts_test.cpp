// The in-level scripts: the steering-mode buttons on the shipped bus (their own toggles, out of
// step with the level flow's calls as the game has them), the camera-rig swap, the drag handle, the
// pedal needle and the constant rotators with their frame-rate-dependent steps.

#include <functional>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/vehicle/camera_fixture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/changecam.h"
#include "vehicle/needlepress.h"
#include "vehicle/scenery_rotators.h"
#include "vehicle/steering_mode_buttons.h"
#include "vehicle/steermove.h"

namespace vehicle_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using vehicle_test::PrintTo;

// Adds nothing of its own to CameraTest. The suites below build on it, so they all get LoadBus,
// the scripted input, the captured log and Errors(), under a suite name of this file's own.
class ControlScriptsTest : public CameraTest {};

// Two flags are in play: the button's steeringOn and the car's steeringWheelControl. A press flips
// the first and copies the result to the second, so they agree only while nothing else writes to
// the car.
TEST_F(ControlScriptsTest, TheSteeringButtonSwitchesTheWheelOnThenOffAndKeepsItsOwnToggle) {
    LoadBus({0, 0.2f, 0});
    auto& button = engine::GameObject::Create("Steering Button").AddComponent<vehicle::changecontrol>();
    ASSERT_FALSE(car_->steeringWheelControl);

    button.changeControl1();
    // The test never sets player1, so the press itself must have found the bus.
    EXPECT_EQ(button.player1.get(), bus_);
    EXPECT_TRUE(button.steeringOn);
    EXPECT_TRUE(car_->steeringWheelControl) << "the first press switches the wheel on";
    button.changeControl1();
    EXPECT_FALSE(button.steeringOn);
    EXPECT_FALSE(car_->steeringWheelControl) << "and the second back to the arrows";

    // The level flow switches the wheel on; the button does not know, so its next press switches
    // on what is on already, and only the one after turns it off.
    car_->enablesteering();
    // steeringOn is false after the two presses above while the car's flag is now true. This press
    // takes steeringOn to true and leaves the car on; the next takes both to false.
    button.changeControl1();
    EXPECT_TRUE(car_->steeringWheelControl);
    button.changeControl1();
    EXPECT_FALSE(car_->steeringWheelControl);

    // hidesteering has to clear the car's flag even though the button's own toggle already stands
    // at off.
    car_->enablesteering();
    button.hidesteering();
    EXPECT_FALSE(car_->steeringWheelControl);
    EXPECT_EQ(Errors(), 0u);
}

// A press that reaches no car must leave steeringOn alone. If it flipped, the first press after a
// bus appeared would switch the wheel off instead of on.
TEST_F(ControlScriptsTest, TheSteeringButtonsWithoutABusChangeNothing) {
    auto& button = engine::GameObject::Create("Steering Button").AddComponent<vehicle::changecontrol>();
    button.hidesteering();
    button.changeControl1();
    EXPECT_FALSE(button.steeringOn);
    EXPECT_FALSE(button.player1);
    // This object can be found by the "bus" tag but has no car controller, so finding a bus is not
    // enough to let the toggle flip.
    engine::GameObject& carless = engine::GameObject::Create("Carless bus");
    carless.SetTag("bus");
    button.changeControl1();
    EXPECT_FALSE(button.steeringOn);
    button.hidesteering();
    EXPECT_EQ(Errors(), 0u);
}

// One call of Control() on three buses: state and wheelBefore go in, wheelAfter and stateAfter are
// expected. wheelBefore is set apart from state so that a row can have the two disagree.
struct VariantCase {
    const char* what;
    int state;
    bool wheelBefore;
    bool wheelAfter;
    int stateAfter;
};

class ThreeVariants : public ControlScriptsTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ThreeVariants, ControlSwitchesAllThreeByItsState) {
    const VariantCase& c = GetParam();
    auto& control = engine::GameObject::Create("Control").AddComponent<vehicle::Controlchange1>();
    std::vector<vehicle::VehCarController*> cars;
    // LoadBus leaves bus_ and car_ pointing at the bus it loaded last, so both are stored before
    // the next pass. The x values stand the buses 10 m apart. The first pair spells out its type
    // because bare braces alone would give the loop nothing to deduce from.
    for (auto [slot, x] : {std::pair{&control.red, -10.0f}, {&control.blue, 0.0f}, {&control.white, 10.0f}}) {
        LoadBus({x, 0.2f, 0});
        car_->steeringWheelControl = c.wheelBefore;
        *slot = *bus_;
        cars.push_back(car_);
    }
    control.controlState = c.state;
    control.Control();
    for (const auto* car : cars) EXPECT_EQ(car->steeringWheelControl, c.wheelAfter);
    EXPECT_EQ(control.controlState, c.stateAfter);
}

// The third row shows that the state decides and not the cars: with the wheels on already, state 0
// sets them on again and still moves to 1. A plain flip of each car would turn them off.
INSTANTIATE_TEST_SUITE_P(Table, ThreeVariants,
                         ::testing::Values(VariantCase{"state 0 switches the wheels on", 0, false, true, 1},
                                           VariantCase{"state 1 switches them off", 1, true, false, 0},
                                           VariantCase{"state 0 with the wheels on already", 0, true, true,
                                                       1},
                                           VariantCase{"any other state does nothing", 2, true, true, 2}),
                         CaseName{});

struct RigCase {
    const char* what;
    bool veh1Before, veh2Before;
    bool veh1After, veh2After;
    const char* logged;  // nullptr: nothing
};

class RigSwap : public ControlScriptsTest, public ::testing::WithParamInterface<RigCase> {};

// The button's script is called directly with no frame run, so the flags and the log show the
// effect of a single call.
TEST_P(RigSwap, ChangeCameraShowsTheOtherRig) {
    const RigCase& c = GetParam();
    engine::GameObject& veh1 = engine::GameObject::Create("Rig 1");
    engine::GameObject& veh2 = engine::GameObject::Create("Rig 2");
    veh1.SetActive(c.veh1Before);
    veh2.SetActive(c.veh2Before);
    auto& swap = engine::GameObject::Create("Camera Button").AddComponent<vehicle::changecam>();
    swap.veh1 = veh1;
    swap.veh2 = veh2;
    swap.ChangeCamera();
    EXPECT_EQ(veh1.activeSelf(), c.veh1After);
    EXPECT_EQ(veh2.activeSelf(), c.veh2After);
    if (c.logged != nullptr) {
        // The whole list is compared, so an extra message fails too; the next line adds that it
        // came as a plain log entry.
        EXPECT_EQ(log_.Messages(), std::vector<std::string>{c.logged});
        EXPECT_TRUE(log_.Contains(engine::LogType::Log, c.logged));
    } else {
        EXPECT_TRUE(log_.Messages().empty());
    }
}

// An active veh2 decides the outcome whatever veh1 is, so with both active the result is the same
// as in the second row. With neither active nothing is switched on, so the swap cannot bring a rig
// back by itself.
INSTANTIATE_TEST_SUITE_P(Table, RigSwap,
                         ::testing::Values(RigCase{"from rig 1 to rig 2", true, false, false, true, "hehe"},
                                           RigCase{"from rig 2 to rig 1", false, true, true, false, "haha"},
                                           RigCase{"both active: rig 1 wins", true, true, true, false,
                                                   "haha"},
                                           RigCase{"neither active", false, false, false, false, nullptr}),
                         CaseName{});

// The main camera at the origin looking along +z on a 1920 x 1080 screen; the handle's ray leaves
// the near plane (0.3 m), so 100 units along it is 100.3 m out.
class DragHandle : public ControlScriptsTest {
  protected:
    // Unlike MakeMainCamera this adds no chase camera, which could move the view away from the
    // origin that the expected positions rely on.
    void SetUp() override {
        ControlScriptsTest::SetUp();
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
    }
    // One frame runs before the handle is returned, so its components have been through a frame
    // before a test presses the button.
    engine::GameObject& Handle(Vector3 position) {
        engine::GameObject& handle = engine::GameObject::Create("Handle");
        handle.transform().SetPosition(position);
        handle.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
        handle.AddComponent<vehicle::Steermove>();
        RunFrames(1);
        return handle;
    }
    // Press and release take a frame each. Without the released frame a second Click would look
    // like one long hold and bring no new press.
    void Click(engine::Vector2 at) {
        input_->SetMousePosition(at);
        input_->SetMouseButton(0, true);
        RunFrames(1);
        input_->SetMouseButton(0, false);
        RunFrames(1);
    }
};

TEST_F(DragHandle, APressOnItsColliderMovesItAHundredUnitsAlongThePointersRay) {
    engine::GameObject& handle = Handle({0, 0, 20});
    // The centre of the screen, so the ray runs straight along +z: x stays 0 and z becomes 0.3 +
    // 100.
    input_->SetMousePosition({960, 540});
    input_->SetMouseButton(0, true);
    RunFrames(5);  // held: only the frame it went down counts
    EXPECT_NEAR(handle.transform().position().z, 100.3f, 1e-3f);
    EXPECT_NEAR(handle.transform().position().x, 0.0f, 1e-4f);

    input_->SetMouseButton(0, false);
    RunFrames(1);
    Click({960, 540});  // 100.3 m away now, out of reach
    EXPECT_NEAR(handle.transform().position().z, 100.3f, 1e-3f);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(DragHandle, APressBesideItOrBeyondAHundredUnitsLeavesItAlone) {
    engine::GameObject& near = Handle({0, 0, 20});
    engine::GameObject& far = Handle({30, 0, 150});
    Click({100, 100});
    EXPECT_EQ(near.transform().position(), Vector3(0, 0, 20));
    // Aiming at the far handle's own pixel leaves distance as the only reason for it to stay. The
    // ray also misses the near handle: at z = 20 it passes x = 30 * 20 / 150 = 4, and that box
    // reaches only to x = 1.
    const engine::Vector3 farScreen = engine::Camera::main()->WorldToScreenPoint(far.transform().position());
    Click({farScreen.x, farScreen.y});
    EXPECT_EQ(far.transform().position(), Vector3(30, 0, 150));
    EXPECT_EQ(near.transform().position(), Vector3(0, 0, 20));
}

// Based on ControlScriptsTest and not on DragHandle, whose SetUp would create the camera.
TEST_F(ControlScriptsTest, TheDragHandleWithoutAMainCameraLogsOneErrorAndStays) {
    engine::GameObject& handle = engine::GameObject::Create("Handle");
    handle.AddComponent<engine::BoxCollider>();
    handle.AddComponent<vehicle::Steermove>();
    for (int i = 0; i < 3; ++i) {
        // The button goes down for i = 0 and 2 and stays up for 1: two presses over six frames,
        // yet a single error is expected, so it must not repeat per press or per frame.
        input_->SetMouseButton(0, i % 2 == 0);
        RunFrames(1);
        input_->SetMouseButton(0, false);
        RunFrames(1);
    }
    EXPECT_EQ(handle.transform().position(), Vector3::zero);
    EXPECT_EQ(log_.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains("Steermove on 'Handle' has no main camera"));
}

TEST_F(ControlScriptsTest, ThePedalNeedleFollowsPressAndRelease) {
    engine::GameObject& needle = engine::GameObject::Create("Needle");
    auto& animator = needle.AddComponent<engine::Animator>();
    auto& pedal = engine::GameObject::Create("Pedal").AddComponent<vehicle::Needlepress>();
    pedal.pres();  // no animator set: nothing
    // The journal is reached through the class and not through one animator, so this check also
    // gives the count of two below a known empty start.
    EXPECT_TRUE(engine::Animator::Journal().empty());
    pedal.nedl = animator;
    pedal.pres();
    EXPECT_TRUE(animator.GetBool("needle"));
    pedal.unpres();
    EXPECT_FALSE(animator.GetBool("needle"));
    ASSERT_EQ(engine::Animator::Journal().size(), 2u);
    EXPECT_EQ(engine::Animator::Journal()[0].parameter, "needle");
}

// The component's type cannot be a runtime parameter, so add carries it as a function. step gives
// the expected turn for a frame of dt seconds, in which an axis may ignore dt.
struct RotatorCase {
    const char* what;
    std::function<void(engine::GameObject&)> add;
    std::function<Vector3(float dt)> step;  // Euler degrees per frame
};

class Rotator : public ControlScriptsTest, public ::testing::WithParamInterface<RotatorCase> {};

// Each frame turns the object by its step about its own axes, after a start pose of its own, so a
// frame rate twice as high turns the x and y axes twice as far in the same time.
TEST_P(Rotator, TurnsByItsStepEachFrameAboutItsOwnAxes) {
    const RotatorCase& c = GetParam();
    engine::GameObject& object = engine::GameObject::Create("Prop");
    const Quaternion start = Quaternion::Euler(0, 45, 0);
    object.transform().SetRotation(start);
    c.add(object);
    RunFrames(3);
    const Quaternion step = Quaternion::Euler(c.step(kStep));
    // Each step multiplies on the right, which turns about the object's own axes; on the left it
    // would turn about the world's. The 45 degree start makes the two differ.
    EXPECT_EQ(object.transform().rotation(), start * step * step * step);

    object.transform().SetRotation(start);
    // Three frames of half the length: wheelrotation still turns 3 * 30 = 90 degrees, while the z
    // turn of the other two is halved.
    for (int i = 0; i < 3; ++i) player_.RunFrame(kStep / 2);
    const Quaternion halfStep = Quaternion::Euler(c.step(kStep / 2));
    EXPECT_EQ(object.transform().rotation(), start * halfStep * halfStep * halfStep);
}

// Drops AddComponent's return value, so that Add<T> fits the add field as it stands.
template <class T>
void Add(engine::GameObject& object) {
    object.AddComponent<T>();
}

// For camrotate2, x and y gain 1 degree a frame, so 50 degrees a second at 50 frames and 100 at
// 100, while z gains 1 degree a second at either rate.
INSTANTIATE_TEST_SUITE_P(Table, Rotator,
                         ::testing::Values(RotatorCase{"wheelrotation", Add<vehicle::wheelrotation>,
                                                       [](float) { return Vector3(30, 0, 0); }},
                                           RotatorCase{"camrotate2", Add<vehicle::camrotate2>,
                                                       [](float dt) { return Vector3(1, 1, dt); }},
                                           RotatorCase{
                                               "cemerarotation", Add<vehicle::cemerarotation>,
                                               [](float dt) { return Vector3(-0.7f, -0.7f, -0.7f * dt); }}),
                         CaseName{});

}  // namespace
}  // namespace vehicle_test
