// The controller's input steps: which source steers in which mode, the on-screen steering wheel's
// touch handling, the GUI pass, and the on-screen buttons.

#include <algorithm>

#include "platform/core/math/mathf.h"
#include "platform/scene/reflection.h"
#include "platform/scene/resources.h"
#include "platform/ui/gui.h"
#include "tests/vehicle/bus_fixture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/veh_button_input.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Stands in for the AI driver, which the controller knows only by its registered name.
class FakeAiDriver : public engine::MonoBehaviour {};
const auto fakeAi = engine::RegisterComponent<FakeAiDriver>("VehAICarController");

// A bus with on-screen buttons of the first kind under a panel (so hiding them can be seen).
class ControllerInputTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        Ground();
        bus_ = MakeBus({0, 0.05f, 0});
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        vehicle::VehCarController& car = bus_.car();
        for (auto [slot, name] : {std::pair{&car.gasPedalUI, "Gas"}, std::pair{&car.brakePedalUI, "Brake"},
                                  std::pair{&car.leftArrowUI, "Left"}, std::pair{&car.rightArrowUI, "Right"},
                                  std::pair{&car.handbrakeUI, "Handbrake"}}) {
            *slot = Child(panel, name, {}).AddComponent<vehicle::VehUIController>();
        }
    }

    // Screen points (origin bottom left) around the wheel's centre, as laid out at start.
    Vector2 AtWheel(float dx, float dy) const { return bus_.car().steeringWheelCenter + Vector2{dx, dy}; }
    int WheelDraws() const {
        const auto& frame = engine::GuiRecord::LastFrame();
        return static_cast<int>(
            std::count_if(frame.begin(), frame.end(), [](const engine::GuiCommand& command) {
                return command.kind == engine::GuiCommandKind::DrawTexture;
            }));
    }

    TestBus bus_;
};

void Press(vehicle::VehButtonInput& button, bool down) {
    engine::PointerEventData data;
    down ? button.OnPointerDown(data) : button.OnPointerUp(data);
}

enum class Source { Keyboard, Arrows, Tilt, Wheel, None };

struct PriorityCase {
    const char* what;
    bool mobile, ai, tilt, wheel;
    Source expected;
};

class InputPriorityTest : public ControllerInputTest, public ::testing::WithParamInterface<PriorityCase> {};

// Every source offers a different steer at once: keyboard left, right arrow, tilt 0.4 right, and
// the wheel turned a quarter to the left (-0.5). The mode decides which one lands.
TEST_P(InputPriorityTest, TheModeDecidesWhichSourceSteers) {
    const PriorityCase& c = GetParam();
    vehicle::VehCarController& car = bus_.car();
    car.mobileController = c.mobile;
    car.useAccelerometerForSteer = c.tilt;
    car.steeringWheelControl = c.wheel;
    RunFrames(1);
    car.AIController = c.ai;
    car.steerInput = 0.77f;

    input_->SetKey(KeyCode::LeftArrow, true);
    input_->SetAcceleration({0.2f, 0, 0});
    Press(*car.rightArrowUI, true);
    input_->Touch(0, AtWheel(0, 100));
    RunFrames(1);
    input_->Touch(0, AtWheel(-100, 0));
    RunFrames(10);

    switch (c.expected) {
        case Source::Keyboard:
            EXPECT_LT(car.steerInput, -0.1f);
            break;
        case Source::Arrows:
            EXPECT_GT(car.steerInput, 0.5f);
            break;
        case Source::Tilt:
            EXPECT_FLOAT_EQ(car.steerInput, 0.4f);
            break;
        case Source::Wheel:
            EXPECT_NEAR(car.steerInput, -0.5f, 1e-4f);
            break;
        case Source::None:
            EXPECT_FLOAT_EQ(car.steerInput, 0.77f);
            break;
    }
    // The front wheels follow whatever steers (the AI's value included).
    EXPECT_NEAR(bus_.fl().steerAngle(), car.steerAngle * engine::Mathf::Clamp(car.steerInput, -1.0f, 1.0f),
                1e-3f);
    if (c.mobile && c.tilt && !c.ai) {
        EXPECT_FALSE(car.steeringWheelControl);  // tilt switches the wheel off
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InputPriorityTest,
    ::testing::Values(PriorityCase{"keyboard", false, false, false, false, Source::Keyboard},
                      PriorityCase{"keyboard ignores the mobile modes", false, false, true, true,
                                   Source::Keyboard},
                      PriorityCase{"arrows", true, false, false, false, Source::Arrows},
                      PriorityCase{"wheel beats arrows", true, false, false, true, Source::Wheel},
                      PriorityCase{"tilt", true, false, true, false, Source::Tilt},
                      PriorityCase{"tilt beats the wheel", true, false, true, true, Source::Tilt},
                      PriorityCase{"AI driver", false, true, false, false, Source::None},
                      PriorityCase{"AI driver on mobile", true, true, true, true, Source::None}),
    CaseName{});

TEST_F(ControllerInputTest, TheAiFlagSurvivesOnlyBesideAnAiDriver) {
    for (bool withDriver : {false, true}) {
        engine::GameObject& other = engine::GameObject::Create("Other");
        other.SetActive(false);
        if (withDriver) other.AddComponent<FakeAiDriver>();
        auto& car = other.AddComponent<vehicle::VehCarController>();
        car.AIController = true;
        other.SetActive(true);  // Awake
        EXPECT_EQ(car.AIController, withDriver);
        engine::Object::DestroyImmediate(other);
    }
}

TEST_F(ControllerInputTest, WithoutControlThePedalsAreReleasedAndTheInputStepSkipped) {
    vehicle::VehCarController& car = bus_.car();
    RunFrames(1);
    car.canControl = false;
    car.gasInput = car.brakeInput = 0.8f;
    car.boostInput = 1.4f;
    input_->SetKey(KeyCode::RightArrow, true);
    RunFrames(5);
    EXPECT_EQ(car.gasInput, 0.0f);
    EXPECT_EQ(car.brakeInput, 0.0f);
    EXPECT_EQ(car.boostInput, 1.0f);
    EXPECT_EQ(car.steerInput, 0.0f);
}

TEST_F(ControllerInputTest, KeyboardPedalsShareOneAxisAndGasIsHeldOffDuringAShift) {
    vehicle::VehCarController& car = bus_.car();
    RunFrames(1);
    input_->SetKey(KeyCode::UpArrow, true);
    RunFrames(30);
    EXPECT_GT(car.gasInput, 0.9f);
    EXPECT_EQ(car.brakeInput, 0.0f);
    const float held = car.gasInput;
    car.changingGear = true;
    RunFrames(1);
    EXPECT_NEAR(car.gasInput, held * 0.8f, 1e-5f);  // moving towards 0 by 10 x 0.02 a frame
    car.changingGear = false;
    input_->SetKey(KeyCode::UpArrow, false);
    input_->SetKey(KeyCode::DownArrow, true);
    RunFrames(40);
    EXPECT_GT(car.brakeInput, 0.9f);
    EXPECT_LT(car.gasInput, 0.01f);
}

// The wheel's touch handling, with the wheel the only steering source.
class SteeringWheelTest : public ControllerInputTest {
  protected:
    void SetUp() override {
        ControllerInputTest::SetUp();
        bus_.car().mobileController = true;
        bus_.car().steeringWheelControl = true;
        bus_.car().steeringWheelTexture =
            engine::Resources::Add("Wheel", std::make_unique<engine::Texture2D>("Wheel", 256, 256));
        RunFrames(1);
    }
    float angle() const { return bus_.car().steeringWheelAngle; }
};

TEST_F(SteeringWheelTest, DraggingAroundTurnsTheWheelUpToItsLimit) {
    input_->Touch(3, AtWheel(0, 100));
    RunFrames(1);
    EXPECT_TRUE(bus_.car().steeringWheelTouching);
    input_->Touch(3, AtWheel(100, 0));
    RunFrames(1);
    EXPECT_NEAR(angle(), -90.0f, 1e-3f);
    EXPECT_NEAR(bus_.car().steerInput, 0.5f, 1e-5f);
    // On round the right half and up the left half: a full clockwise turn, stopped at -180.
    for (Vector2 at : {Vector2{10, -100}, Vector2{-10, -100}, Vector2{-100, 0}, Vector2{-10, 100}}) {
        input_->Touch(3, AtWheel(at.x, at.y));
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(angle(), -180.0f);
    EXPECT_FLOAT_EQ(bus_.car().steerInput, 1.0f);
    // Within 20 pixels of the centre the wheel holds its angle.
    input_->Touch(3, AtWheel(5, 5));
    RunFrames(1);
    EXPECT_FLOAT_EQ(angle(), -180.0f);
}

TEST_F(SteeringWheelTest, ATouchStartedOutsideTheWheelNeverTurnsIt) {
    input_->Touch(1, AtWheel(400, 0));
    RunFrames(1);
    for (Vector2 at : {Vector2{0, 100}, Vector2{100, 0}}) {
        input_->Touch(1, AtWheel(at.x, at.y));
        RunFrames(1);
    }
    EXPECT_FALSE(bus_.car().steeringWheelTouching);
    EXPECT_EQ(angle(), 0.0f);
}

TEST_F(SteeringWheelTest, AReleasedWheelReturnsAtItsSpeedAndTheLastStepKeepsTheSteer) {
    input_->Touch(0, AtWheel(0, 100));
    RunFrames(1);
    input_->Touch(0, AtWheel(-100, 0));
    RunFrames(1);
    ASSERT_NEAR(angle(), 90.0f, 1e-3f);
    input_->Release(0);
    RunFrames(1);  // the release frame still reads the finger
    EXPECT_FALSE(bus_.car().steeringWheelTouching);
    RunFrames(10);  // 200 degrees/s at 0.02 s: 4 degrees a frame
    EXPECT_NEAR(angle(), 50.0f, 1e-2f);
    RunFrames(12);
    EXPECT_NEAR(angle(), 2.0f, 1e-2f);  // 90 - 22 x 4
    const float steer = bus_.car().steerInput;
    RunFrames(1);  // 4 > 2: the wheel snaps to 0 and leaves the steer as it was
    EXPECT_EQ(angle(), 0.0f);
    EXPECT_EQ(bus_.car().steerInput, steer);
    RunFrames(1);
    EXPECT_EQ(bus_.car().steerInput, 0.0f);
}

TEST_F(SteeringWheelTest, DisablingWhileHeldFreezesTheWheelAndHandsSteeringToTheArrows) {
    vehicle::VehCarController& car = bus_.car();
    input_->Touch(0, AtWheel(0, 100));
    RunFrames(1);
    input_->Touch(0, AtWheel(100, 0));
    RunFrames(1);
    EXPECT_EQ(WheelDraws(), 1);
    car.disablesteering();
    car.rightArrowUI->sensitivity = 0.0f;
    car.rightArrowUI->input = 0.5f;
    input_->Touch(0, AtWheel(0, -100));
    RunFrames(5);
    EXPECT_NEAR(angle(), -90.0f, 1e-3f);  // neither turned nor returned
    EXPECT_EQ(WheelDraws(), 0);
    EXPECT_TRUE(car.rightArrowUI->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(car.steerInput, 0.5f);
    EXPECT_FALSE(car.mobileController && car.steeringWheelControl);
    car.enablesteering();
    RunFrames(1);
    EXPECT_FALSE(car.rightArrowUI->gameObject().activeSelf());  // the wheel hides the arrows again
    EXPECT_EQ(WheelDraws(), 1);
}

// The hold of a finger lifted while steering was off ends when steering comes back, so a later
// finger with the same id (ids are reused) cannot grab the wheel from wherever it lands.
TEST_F(SteeringWheelTest, AFingerLiftedWhileSteeringWasOffNoLongerHoldsTheWheel) {
    vehicle::VehCarController& car = bus_.car();
    input_->Touch(0, AtWheel(0, 100));
    RunFrames(1);
    input_->Touch(0, AtWheel(100, 0));
    RunFrames(1);
    car.disablesteering();
    input_->Release(0);
    RunFrames(3);
    car.enablesteering();
    RunFrames(1);
    EXPECT_FALSE(car.steeringWheelTouching);
    const float before = angle();
    input_->Touch(0, AtWheel(-600, -150));  // far outside the wheel, same finger id
    RunFrames(1);
    input_->Touch(0, AtWheel(-700, 300));
    RunFrames(1);
    EXPECT_FALSE(car.steeringWheelTouching);
    EXPECT_NEAR(angle(), before + 2 * 4.0f, 1e-3f);  // only the return to centre moved it
}

// Re-enabling in the same frame as the new finger lands: a finger that has just begun is not the
// one that held the wheel.
TEST_F(SteeringWheelTest, ANewFingerWithTheHeldIdDoesNotInheritTheHold) {
    vehicle::VehCarController& car = bus_.car();
    input_->Touch(0, AtWheel(0, 100));
    RunFrames(1);
    car.disablesteering();
    input_->Release(0);
    RunFrames(2);
    car.enablesteering();
    input_->Touch(0, AtWheel(-600, -150));
    RunFrames(1);
    input_->Touch(0, AtWheel(-700, 300));
    RunFrames(1);
    EXPECT_EQ(angle(), 0.0f);
    EXPECT_FALSE(car.steeringWheelTouching);
}

TEST_F(SteeringWheelTest, TheGuiPassDrawsOnlyAtFullTimeScale) {
    bus_.car().demoGUI = true;
    for (float scale : {1.0f, 0.3f, 0.0f}) {
        engine::Time::SetTimeScale(scale);
        RunFrames(1);
        EXPECT_EQ(engine::GuiRecord::LastFrame().empty(), scale != 1.0f) << scale;
        EXPECT_EQ(WheelDraws(), scale == 1.0f ? 1 : 0) << scale;
    }
}

TEST_F(ControllerInputTest, AHeldPedalRampsAtItsSensitivityAndAHiddenOneLetsGo) {
    vehicle::VehUIController& gas = *bus_.car().gasPedalUI;
    Press(gas, true);
    RunFrames(10);
    EXPECT_NEAR(gas.input, 0.6f, 1e-4f);
    RunFrames(10);
    EXPECT_EQ(gas.input, 1.0f);
    Press(gas, false);
    RunFrames(5);
    EXPECT_NEAR(gas.input, 0.7f, 1e-4f);

    Press(gas, true);
    gas.gameObject().SetActive(false);  // hidden under the finger: its release never arrives
    EXPECT_FALSE(gas.pressing);
    EXPECT_EQ(gas.input, 0.0f);
    gas.gameObject().SetActive(true);
    RunFrames(5);
    EXPECT_EQ(gas.input, 0.0f);
}

TEST_F(ControllerInputTest, OnScreenPedalsDriveTheInputsAndGasIsHeldOffDuringAShift) {
    vehicle::VehCarController& car = bus_.car();
    car.mobileController = true;
    RunFrames(1);
    car.gasPedalUI->sensitivity = 0.0f;  // holds the value set here
    car.gasPedalUI->input = 0.42f;
    Press(*car.handbrakeUI, true);
    RunFrames(3);
    EXPECT_FLOAT_EQ(car.gasInput, 0.42f);
    EXPECT_EQ(car.handbrakeInput, 1.0f);  // over 0.1 counts as fully pulled
    car.changingGear = true;
    RunFrames(1);
    EXPECT_EQ(car.gasInput, 0.0f);
}

}  // namespace
}  // namespace vehicle_test
