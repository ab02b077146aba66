/*
 * Moves scripted fingers through input frames and checks the touches, the simulated mouse and the
 * tilt that scripts read. Touches flattens a frame's fingers into Seen values, so a whole frame is
 * compared as one list, order included. An ended or cancelled finger stays in that list for one
 * frame and is gone in the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "tests/platform/input/input_test_support.h"

namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// dx and dy are the movement since the frame before. Exact float comparison works because the
// tests use small whole numbers.
struct Seen {
    int fingerId;
    TouchPhase phase;
    float x, y, dx, dy;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it to print readable touches when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{finger " << s.fingerId << " phase " << static_cast<int>(s.phase) << " at " << s.x << ","
               << s.y << " moved " << s.dx << "," << s.dy << "}";
}

std::vector<Seen> Touches() {
    std::vector<Seen> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        out.push_back(
            {t.fingerId, t.phase, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y});
    }
    return out;
}

using TouchInput = input_testing::ScriptedInputTest;

TEST_F(TouchInput, PhasesFollowEachFingerFromBeganToEnded) {
    source().Touch(5, {10, 20});
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{5, TouchPhase::Began, 10, 20, 0, 0}}));
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{5, TouchPhase::Stationary, 10, 20, 0, 0}}));
    source().Touch(5, {13, 16});
    source().Touch(2, {300, 40});
    Frames(1);
    // Movement is the new position minus the old: 13 - 10 = 3 and 16 - 20 = -4. Finger 5 stays
    // ahead of finger 2 because the list follows the order in which they went down, not their ids.
    EXPECT_EQ(Touches(), (std::vector<Seen>{{5, TouchPhase::Moved, 13, 16, 3, -4},
                                            {2, TouchPhase::Began, 300, 40, 0, 0}}));

    source().Release(5);
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{5, TouchPhase::Ended, 13, 16, 0, 0},
                                            {2, TouchPhase::Stationary, 300, 40, 0, 0}}));
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{2, TouchPhase::Stationary, 300, 40, 0, 0}}));

    source().Cancel(2);
    source().Touch(5, {1, 1});  // a new finger may take an id that was used before
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{2, TouchPhase::Canceled, 300, 40, 0, 0},
                                            {5, TouchPhase::Began, 1, 1, 0, 0}}));
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{5, TouchPhase::Stationary, 1, 1, 0, 0}}));
    // One touch is left, so 1 is the first index past the end.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(TouchInput, WithoutMultiTouchOnlyTheFirstFingerIsFollowed) {
    Input::SetMultiTouchEnabled(false);
    source().Touch(1, {5, 5});
    source().Touch(2, {50, 50});
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{1, TouchPhase::Began, 5, 5, 0, 0}}));
    source().Release(1);
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{1, TouchPhase::Ended, 5, 5, 0, 0}}));
    // Finger 2 has been down all along, but it is taken up only after finger 1's Ended frame has
    // passed, and it then starts with Began.
    Frames(1);
    EXPECT_EQ(Touches(), (std::vector<Seen>{{2, TouchPhase::Began, 50, 50, 0, 0}}));
}

TEST_F(TouchInput, TheFirstFingerActsAsTheMouseUnlessTurnedOff) {
    source().Touch(3, {40, 60});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 40.0f);
    EXPECT_EQ(Input::mousePosition().y, 60.0f);
    source().Touch(3, {45, 60});
    Frames(1);
    // The finger moved 5 pixels and the axis reads 0.5, a scale of 0.1 per pixel.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 0.5f, 1e-6f);
    source().Release(3);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::mousePosition().x, 45.0f) << "the pointer stays where the finger left it";

    Input::SetSimulateMouseWithTouches(false);
    source().Touch(4, {1, 1});
    Frames(1);
    // The finger is still reported as a touch; only its effect on button 0 is gone.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(TouchInput, AccelerationIsTheDevicesTiltThisFrame) {
    source().SetAcceleration({0.25f, -0.9f, 0.1f});
    Frames(1);
    // Compared exactly because the tilt must come through without smoothing or scaling.
    EXPECT_EQ(Input::acceleration().x, 0.25f);
    EXPECT_EQ(Input::acceleration().y, -0.9f);
    EXPECT_EQ(Input::acceleration().z, 0.1f);
}

}  // namespace
