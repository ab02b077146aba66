/*
 * Turns each raw frame into what scripts can query, by comparing it with what was kept from the
 * frame before. Update runs the steps in a fixed order: keys, touches, mouse, then axes, where
 * each step may use the results of the earlier ones. Edges are not stored but worked out on
 * request from the current and previous keys, buttons and axis flags. Touches are the exception:
 * their phases are computed once in Update and kept in the list.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

bool IsDown(TouchPhase phase) {
    return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

bool SamePoint(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// Points into the given vector, so the result is valid only while that vector is unchanged.
const RawTouch* FindRaw(const std::vector<RawTouch>& raw, int fingerId) {
    const auto it =
        std::ranges::find_if(raw, [fingerId](const RawTouch& t) { return t.fingerId == fingerId; });
    return it == raw.end() ? nullptr : &*it;
}

}  // namespace

InputState::InputState() {
    // Each axis gets its own copy of the settings next to its running value; the list does not
    // change size afterwards.
    for (const auto& settings : DefaultInputAxes()) axes_.push_back({settings});
}

void InputState::Update(const InputFrame& raw, float deltaTime) {
    previousKeys_ = std::move(keys_);
    keys_ = raw.keys;
    // Touches come before the mouse because the first finger may drive the pointer and button 0,
    // and the mouse before the axes because they read the buttons and the pointer movement.
    UpdateTouches(raw.touches);
    UpdateMouse(raw);
    UpdateAxes(deltaTime);
    acceleration_ = raw.acceleration;
    started_ = true;
}

void InputState::UpdateTouches(const std::vector<RawTouch>& allRaw) {
    std::vector<RawTouch> raw = allRaw;
    if (!multiTouchEnabled) {
        const auto followed = std::ranges::find_if(touches_, [](const Touch& t) { return IsDown(t.phase); });
        if (followed != touches_.end()) {
            // While the followed finger was down last frame, all others are dropped, even in the
            // frame it lifts. If finger 1 lifts while finger 2 stays down, this frame reports only
            // 1 as Ended, and 2 becomes Began in the next.
            std::erase_if(raw, [id = followed->fingerId](const RawTouch& t) { return t.fingerId != id; });
        } else if (raw.size() > 1) {
            raw.resize(1);
        }
    }

    std::vector<Touch> next;
    for (const auto& old : touches_) {
        // A touch that ended or was canceled last frame has had its one final report and is
        // dropped here.
        if (!IsDown(old.phase)) continue;
        const RawTouch* now = FindRaw(raw, old.fingerId);
        if (now == nullptr) {
            next.push_back({old.fingerId, old.position, Vector2::zero, TouchPhase::Ended});
            continue;
        }
        // Cancellation wins over movement, so a finger that moved and was canceled in the same
        // frame is reported as Canceled, still at its new position.
        const TouchPhase phase = now->canceled                            ? TouchPhase::Canceled
                                 : SamePoint(now->position, old.position) ? TouchPhase::Stationary
                                                                          : TouchPhase::Moved;
        next.push_back({old.fingerId, now->position, now->position - old.position, phase});
    }
    // Existing fingers were added first and new ones go behind them, which keeps the order they
    // came down in. The check against next also stops an id that occurs twice in the raw list from
    // being added twice.
    for (const auto& touch : raw) {
        const bool known =
            std::ranges::any_of(next, [&](const Touch& t) { return t.fingerId == touch.fingerId; });
        // A finger canceled before it was ever reported never happened, as far as scripts know.
        if (!known && !touch.canceled)
            next.push_back({touch.fingerId, touch.position, Vector2::zero, TouchPhase::Began});
    }
    touches_ = std::move(next);
}

void InputState::UpdateMouse(const InputFrame& raw) {
    previousButtons_ = buttons_;
    previousMousePosition_ = mousePosition_;
    buttons_ = raw.mouseButtons;
    scroll_ = raw.scroll;
    // The pointer follows the mouse only when the mouse moves, so it stays where a simulated touch
    // left it instead of jumping back to a mouse that nobody touched.
    if (!started_ || !SamePoint(raw.mousePosition, lastRawMousePosition_)) mousePosition_ = raw.mousePosition;
    lastRawMousePosition_ = raw.mousePosition;
    if (simulateMouseWithTouches && !touches_.empty()) {
        const Touch& first = touches_.front();
        mousePosition_ = first.position;
        // Sets bit 0 beside any real buttons. In the frame the finger ends the bit is not set, so
        // button 0 gets its up edge while the pointer is still at the last touch position.
        if (IsDown(first.phase)) buttons_ |= 1u;
    }
    // Makes the first frame's movement zero; otherwise the pointer's distance from its initial
    // value would show up on the mouse axes.
    if (!started_) previousMousePosition_ = mousePosition_;
}

void InputState::UpdateAxes(float deltaTime) {
    // Includes movement caused by a simulated touch: a finger dragged 30 pixels to the right gives
    // Mouse X 30 x 0.1 = 3.
    const Vector2 movement = mousePosition_ - previousMousePosition_;
    for (auto& axis : axes_) {
        const auto& settings = axis.settings;
        axis.wasHeld = axis.held;
        switch (settings.kind) {
            case AxisKind::Keys: {
                const bool positive =
                    Held(settings.positive, keys_, buttons_) || Held(settings.altPositive, keys_, buttons_);
                const bool negative =
                    Held(settings.negative, keys_, buttons_) || Held(settings.altNegative, keys_, buttons_);
                axis.value = StepKeyAxis(settings, axis.value, positive, negative, deltaTime);
                axis.raw = positive == negative ? 0.0f : (positive ? 1.0f : -1.0f);
                // Either side counts as held, so going straight from one side to the other gives
                // no new down edge. Mouse axes never set this flag and read as released buttons.
                axis.held = positive || negative;
                break;
            }
            case AxisKind::MouseX:
                axis.value = axis.raw = movement.x * settings.sensitivity;
                break;
            case AxisKind::MouseY:
                axis.value = axis.raw = movement.y * settings.sensitivity;
                break;
            case AxisKind::MouseScrollWheel:
                axis.value = axis.raw = scroll_.y * settings.sensitivity;
                break;
        }
    }
}

// Takes the keys and buttons as arguments so the same lookup serves the current and the previous
// frame. Mouse keys are read from the button mask, so a simulated touch also counts as Mouse0.
bool InputState::Held(KeyCode key, const std::set<KeyCode>& keys, unsigned buttons) const {
    if (key == KeyCode::None) return false;
    if (const auto button = MouseButtonOf(key)) return (buttons >> *button) & 1u;
    return keys.contains(key);
}

bool InputState::GetKey(KeyCode key) const {
    return Held(key, keys_, buttons_);
}

bool InputState::GetKeyDown(KeyCode key) const {
    return Held(key, keys_, buttons_) && !Held(key, previousKeys_, previousButtons_);
}

bool InputState::GetKeyUp(KeyCode key) const {
    return !Held(key, keys_, buttons_) && Held(key, previousKeys_, previousButtons_);
}

// Names must match exactly, including case; `kind` is used only in the error message.
const InputState::VirtualAxis& InputState::Axis(std::string_view name, const char* kind) const {
    const auto it =
        std::ranges::find_if(axes_, [name](const VirtualAxis& a) { return a.settings.name == name; });
    if (it == axes_.end()) throw std::invalid_argument(fmt::format("Input {} {} is not setup.", kind, name));
    return *it;
}

float InputState::GetAxis(std::string_view name) const {
    const auto& axis = Axis(name, "Axis");
    // The raw value skips this cut-off. With dead at 0.001, a value of 0.0005 reads as 0 and 0.001
    // itself is returned.
    return std::abs(axis.value) < axis.settings.dead ? 0.0f : axis.value;
}

float InputState::GetAxisRaw(std::string_view name) const {
    return Axis(name, "Axis").raw;
}

bool InputState::GetButton(std::string_view name) const {
    return Axis(name, "Button").held;
}

bool InputState::GetButtonDown(std::string_view name) const {
    const auto& axis = Axis(name, "Button");
    return axis.held && !axis.wasHeld;
}

bool InputState::GetButtonUp(std::string_view name) const {
    const auto& axis = Axis(name, "Button");
    return !axis.held && axis.wasHeld;
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtonCount && ((buttons_ >> button) & 1u);
}

bool InputState::GetMouseButtonDown(int button) const {
    // GetMouseButton checks the range first, so the shift is not reached with a bad index.
    return GetMouseButton(button) && !((previousButtons_ >> button) & 1u);
}

bool InputState::GetMouseButtonUp(int button) const {
    // The range is tested again here because GetMouseButton returns false for a bad index, which
    // alone would look like a released button.
    return button >= 0 && button < kMouseButtonCount && !GetMouseButton(button) &&
           ((previousButtons_ >> button) & 1u);
}

Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range(fmt::format("Index out of bounds: touch {}", index));
    return touches_[static_cast<std::size_t>(index)];
}

}  // namespace engine
