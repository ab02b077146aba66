/*
 * Answers script input queries from one process-wide input state and moves that state forward once
 * a frame. The registered hook calls BeginFrame, which polls the source, passes the frame to the
 * recorder if there is one, and then updates the state. The queries only forward to that state, so
 * between two updates they all describe the same frame. State, source and recorder sit together in
 * one ProcessState object that every method reaches through Globals().
 */
#include "platform/input/input.h"

#include "platform/core/frame_hooks.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_state.h"

namespace engine {
namespace {

struct InputGlobals {
    InputState state;
    std::shared_ptr<InputSource> source;
    std::unique_ptr<InputRecorder> recorder;
};

// No source, no recording, every key up, no fingers, settings at their defaults.
InputGlobals& Globals() {
    static ProcessState<InputGlobals> globals("Input");
    return *globals;
}

const InputState& State() {
    return Globals().state;
}

// Every program that links the input area polls its source once a frame, on unscaled time.
const FrameHookRegistrar inputUpdate(FramePhase::InputUpdate, "Input",
                                     [] { InputSystem::BeginFrame(Time::unscaledDeltaTime()); });

}  // namespace

bool Input::GetKey(KeyCode key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State().GetKeyUp(key);
}

float Input::GetAxis(std::string_view name) {
    return State().GetAxis(name);
}
float Input::GetAxisRaw(std::string_view name) {
    return State().GetAxisRaw(name);
}
bool Input::GetButton(std::string_view name) {
    return State().GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
    return State().GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
    return State().GetButtonUp(name);
}

bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    return State().mousePosition();
}

Vector2 Input::mouseScrollDelta() {
    return State().mouseScrollDelta();
}

int Input::touchCount() {
    return State().touchCount();
}
Touch Input::GetTouch(int index) {
    return State().GetTouch(index);
}
// Copies the list, so a caller may keep it after the next Update has replaced the state's own
// touches.
std::vector<Touch> Input::touches() {
    return State().touches();
}
Vector3 Input::acceleration() {
    return State().acceleration();
}

bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    // Only the flag changes here; the current touches stay as they are until the next
    // UpdateTouches reads it.
    Globals().state.multiTouchEnabled = enabled;
}
bool Input::simulateMouseWithTouches() {
    return State().simulateMouseWithTouches;
}
void Input::SetSimulateMouseWithTouches(bool enabled) {
    Globals().state.simulateMouseWithTouches = enabled;
}

void InputSystem::SetSource(std::shared_ptr<InputSource> source) {
    Globals().source = std::move(source);
}

void InputSystem::BeginFrame(float unscaledDeltaTime) {
    auto& globals = Globals();
    // Without a source an empty frame still goes through Update, so keys that were held get their
    // up edge and fingers are reported as Ended instead of sticking.
    const InputFrame frame = globals.source ? globals.source->Poll() : InputFrame{};
    if (globals.recorder) globals.recorder->Write(unscaledDeltaTime, frame);
    globals.state.Update(frame, unscaledDeltaTime);
}

bool InputSystem::StartRecording(const std::string& path, std::string& error) {
    auto& globals = Globals();
    // The old recorder goes first, so its file is closed before the new one is opened, even if
    // both use the same path. If Create then fails, the earlier recording has still ended and
    // isRecording() is false.
    globals.recorder.reset();
    globals.recorder = InputRecorder::Create(path, error);
    return globals.recorder != nullptr;
}

void InputSystem::StopRecording() {
    Globals().recorder.reset();
}

bool InputSystem::isRecording() {
    return Globals().recorder != nullptr;
}

}  // namespace engine
