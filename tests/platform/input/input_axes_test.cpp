/*
 * Plays scripted keys, mouse moves and scrolling into the input system frame by frame and checks
 * the smoothed and raw axis values. For key axes a table gives the keys to hold, the frames to run
 * and the values expected afterwards. Axis state carries over from one step to the next, so the
 * order of the steps matters.
 */
#include "platform/input/input_axes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/input/input_test_support.h"

namespace {

using engine::Input;
using engine::KeyCode;

enum class Held { None, Positive, Negative, Both };

struct AxisStep {
    Held held;
    int frames;
    float value;  // GetAxis after the frames
    float raw;    // GetAxisRaw after the frames
};

class AxisSmoothing : public input_testing::ScriptedInputTest {
  protected:
    // Writes both keys whichever case is given, so a key held in the previous step is released
    // without a separate call.
    void Hold(KeyCode negative, KeyCode positive, Held held) {
        source().SetKey(positive, held == Held::Positive || held == Held::Both);
        source().SetKey(negative, held == Held::Negative || held == Held::Both);
    }

    void Run(const char* axis, KeyCode negative, KeyCode positive, const std::vector<AxisStep>& steps) {
        int frame = 0;
        for (const auto& step : steps) {
            Hold(negative, positive, step.held);
            Frames(step.frames);
            frame += step.frames;
            // Smoothed values add up in floating point and need a tolerance; raw key values are
            // exactly -1, 0 or 1.
            EXPECT_NEAR(Input::GetAxis(axis), step.value, 1e-5f) << axis << " after frame " << frame;
            EXPECT_EQ(Input::GetAxisRaw(axis), step.raw) << axis << " after frame " << frame;
        }
    }
};

// Horizontal and Vertical: sensitivity 3 and gravity 3 per second, snap on reversal; at 0.02 s a
// frame that is 0.06 a frame.
const std::vector<AxisStep> kDirectionalSteps = {
    {Held::Positive, 1, 0.06f, 1.0f},   {Held::Positive, 4, 0.30f, 1.0f},  {Held::Positive, 11, 0.96f, 1.0f},
    {Held::Positive, 1, 1.0f, 1.0f},    {Held::Positive, 10, 1.0f, 1.0f},  {Held::None, 1, 0.94f, 0.0f},
    {Held::None, 9, 0.40f, 0.0f},       {Held::None, 6, 0.04f, 0.0f},      {Held::None, 1, 0.0f, 0.0f},
    {Held::None, 5, 0.0f, 0.0f},        {Held::Positive, 10, 0.60f, 1.0f}, {Held::Negative, 1, -0.06f, -1.0f},
    {Held::Negative, 9, -0.60f, -1.0f}, {Held::Both, 1, -0.54f, 0.0f},     {Held::Both, 4, -0.30f, 0.0f},
    {Held::Positive, 1, 0.06f, 1.0f},   {Held::None, 1, 0.0f, 0.0f},
};

// After 16 frames the value is 0.96, and the 17th is held at 1 instead of 1.02. Going from 0.60 to
// the opposite key drops to zero first, so one frame later it reads -0.06, not 0.54. Holding both
// keys counts as none: -0.60 falls back to -0.54.
TEST_F(AxisSmoothing, HorizontalFromTheArrowKeys) {
    Run("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, kDirectionalSteps);
}

TEST_F(AxisSmoothing, HorizontalFromTheLetterKeys) {
    Run("Horizontal", KeyCode::A, KeyCode::D, kDirectionalSteps);
}

TEST_F(AxisSmoothing, VerticalFromTheArrowKeys) {
    Run("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, kDirectionalSteps);
}

TEST_F(AxisSmoothing, VerticalFromTheLetterKeys) {
    Run("Vertical", KeyCode::S, KeyCode::W, kDirectionalSteps);
}

TEST_F(AxisSmoothing, ButtonsJumpToFullValueAndBackInOneFrame) {
    // No negative key exists for this axis, hence None in its place.
    Run("Jump", KeyCode::None, KeyCode::Space,
        {{Held::Positive, 1, 1.0f, 1.0f}, {Held::Positive, 3, 1.0f, 1.0f}, {Held::None, 1, 0.0f, 0.0f}});
}

TEST_F(AxisSmoothing, AValueInsideTheDeadZoneReadsZeroWhileRawShowsTheKey) {
    source().SetKey(KeyCode::RightArrow, true);
    Frames(1, 0.0001f);  // 3 x 0.0001 = 0.0003, under the dead zone of 0.001
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The hidden value keeps growing while zero is reported: 0.0003 + 0.0006 = 0.0009, then 0.0012
    // on the next frame, which is past the limit.
    Frames(1, 0.0002f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "0.0009 is still inside";
    Frames(1, 0.0001f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0012f, 1e-7f);
}

TEST_F(AxisSmoothing, MouseAxesAreTheFramesMovementTimesSensitivity) {
    source().SetMousePosition({100.0f, 100.0f});
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "the first frame has no movement";
    source().SetMousePosition({130.0f, 90.0f});
    Frames(1);
    // Moves of 30 and -10 give 3 and -1, a sensitivity of 0.1.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -1.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), 0.0f);
}

TEST_F(AxisSmoothing, TheScrollWheelAxisIsOneFramesNotchesTimesSensitivity) {
    // Turns within one frame add up: 1 + 2 = 3 notches, times 0.1 is 0.3.
    source().Scroll({0.0f, 1.0f});
    source().Scroll({0.5f, 2.0f});
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.3f, 1e-6f);
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2(0.5f, 3.0f));
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Mouse ScrollWheel"), 0.0f) << "a turn is reported once";
    EXPECT_EQ(Input::mouseScrollDelta(), engine::Vector2::zero);
}

TEST_F(AxisSmoothing, UnknownNamesThrowAsTheEngineDoes) {
    Frames(1);
    // Caught by hand because the message is compared as well as the type.
    try {
        Input::GetAxis("Steer");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Input Axis Steer is not setup.");
    }
    EXPECT_THROW(Input::GetButtonDown("Boost"), std::invalid_argument);
}

}  // namespace
