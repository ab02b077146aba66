/*
 * Drives scripted keys and mouse buttons through single input frames and compares the held, down
 * and up flags that scripts read. A change to the source shows at the next Frames call, so each
 * step sets the source, runs frames and then reads. The cases cover edges that last one frame, a
 * virtual button fed by two inputs, frames with no elapsed time, and removal of the source.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "tests/platform/input/input_test_support.h"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;

using KeyEdges = input_testing::ScriptedInputTest;

// The three flags are compared together, so an unexpected edge fails a test just as a missing one
// does.
struct Observed {
    bool held, down, up;
    bool operator==(const Observed&) const = default;
};

Observed Key(KeyCode key) {
    return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
}
Observed Mouse(int button) {
    return {Input::GetMouseButton(button), Input::GetMouseButtonDown(button),
            Input::GetMouseButtonUp(button)};
}
Observed Button(const char* name) {
    return {Input::GetButton(name), Input::GetButtonDown(name), Input::GetButtonUp(name)};
}

TEST_F(KeyEdges, DownAndUpLastExactlyOneFrame) {
    const Observed idle{false, false, false}, pressed{true, true, false}, holding{true, false, false},
        released{false, false, true};

    source().SetKey(KeyCode::I, true);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::I), pressed);
    EXPECT_EQ(Key(KeyCode::C), idle);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::I), holding);
    Frames(5);
    EXPECT_EQ(Key(KeyCode::I), holding);
    source().SetKey(KeyCode::I, false);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::I), released);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::I), idle);

    // A press on the frame right after a release is a new press.
    source().SetKey(KeyCode::I, true);
    Frames(1);
    source().SetKey(KeyCode::I, false);
    Frames(1);
    source().SetKey(KeyCode::I, true);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::I), pressed);
}

TEST_F(KeyEdges, MouseButtonsReadAsButtonsKeysAndVirtualButtons) {
    source().SetMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(Mouse(1), (Observed{true, true, false}));
    EXPECT_EQ(Key(KeyCode::Mouse1), (Observed{true, true, false}));
    EXPECT_EQ(Button("Fire2"), (Observed{true, true, false}));
    EXPECT_EQ(Mouse(0), (Observed{false, false, false}));

    source().SetKey(KeyCode::LeftAlt, true);  // Fire2's other key: still one press of the button
    Frames(1);
    EXPECT_EQ(Button("Fire2"), (Observed{true, false, false}));
    source().SetMouseButton(1, false);
    Frames(1);
    // LeftAlt still holds Fire2, so letting go of the mouse button gives an up edge for button 1
    // but none for the virtual button.
    EXPECT_EQ(Mouse(1), (Observed{false, false, true}));
    EXPECT_EQ(Button("Fire2"), (Observed{true, false, false}));
    source().SetKey(KeyCode::LeftAlt, false);
    Frames(1);
    EXPECT_EQ(Button("Fire2"), (Observed{false, false, true}));
    // An index as high as 7 reads as not held and does not throw.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(KeyEdges, EdgesDoNotDependOnTheTimeStep) {
    source().SetKey(KeyCode::Space, true);
    Frames(1, 0.0f);  // a frame at time scale 0 still sees the press
    EXPECT_EQ(Button("Jump"), (Observed{true, true, false}));
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f) << "no time, no travel";
    Frames(1, 0.5f);
    // The press edge was used up by the zero-length frame, so only the hold is left, while half a
    // second takes the axis all the way to 1.
    EXPECT_EQ(Button("Jump"), (Observed{true, false, false}));
    EXPECT_EQ(Input::GetAxis("Jump"), 1.0f);
}

TEST_F(KeyEdges, WithoutASourceNothingIsHeld) {
    source().SetKey(KeyCode::R, true);
    Frames(1);
    // Taking the source away counts as letting go: R was held in the frame before, so the next one
    // reports a normal release edge.
    InputSystem::SetSource(nullptr);
    Frames(1);
    EXPECT_EQ(Key(KeyCode::R), (Observed{false, false, true}));
}

}  // namespace
