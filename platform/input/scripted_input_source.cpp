#include "platform/input/scripted_input_source.h"

#include <algorithm>

namespace engine {

InputFrame ScriptedInputSource::Poll() {
    InputFrame frame = state_;
    std::erase_if(state_.touches, [](const RawTouch& t) { return t.canceled; });
    state_.scroll = Vector2::zero;
    return frame;
}

void ScriptedInputSource::SetKey(KeyCode key, bool held) {
    if (const auto button = MouseButtonOf(key)) {
        SetMouseButton(*button, held);
    } else if (held) {
        state_.keys.insert(key);
    } else {
        state_.keys.erase(key);
    }
}

void ScriptedInputSource::SetMouseButton(int button, bool held) {
    if (button < 0 || button >= kMouseButtonCount) return;
    const unsigned bit = 1u << button;
    state_.mouseButtons = held ? (state_.mouseButtons | bit) : (state_.mouseButtons & ~bit);
}

void ScriptedInputSource::SetMousePosition(Vector2 position) {
    state_.mousePosition = position;
}

void ScriptedInputSource::Scroll(Vector2 notches) {
    state_.scroll += notches;
}

void ScriptedInputSource::Touch(int fingerId, Vector2 position) {
    if (auto* touch = Find(fingerId)) {
        touch->position = position;
    } else {
        state_.touches.push_back({fingerId, position, false});
    }
}

void ScriptedInputSource::Release(int fingerId) {
    std::erase_if(state_.touches, [fingerId](const RawTouch& t) { return t.fingerId == fingerId; });
}

void ScriptedInputSource::Cancel(int fingerId) {
    if (auto* touch = Find(fingerId)) touch->canceled = true;
}

void ScriptedInputSource::SetAcceleration(Vector3 acceleration) {
    state_.acceleration = acceleration;
}

void ScriptedInputSource::Clear() {
    state_ = InputFrame{};
}

RawTouch* ScriptedInputSource::Find(int fingerId) {
    const auto it = std::ranges::find_if(state_.touches,
                                         [fingerId](const RawTouch& t) { return t.fingerId == fingerId; });
    return it == state_.touches.end() ? nullptr : &*it;
}

}  // namespace engine
