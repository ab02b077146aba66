#pragma once
// What scripts read in a frame, derived from the sequence of raw frames: held keys and their one-
// frame down and up edges, smoothed axes, the pointer, fingers with their phases, the tilt. Update
// is called once per frame with that frame's raw input and unscaled delta time; every query then
// answers for that frame until the next Update.
//
// Fingers: a finger new in this frame is Began; one seen before is Moved or Stationary; one that
// is gone is reported once more as Ended at its last position; a canceled one as Canceled. Fingers
// keep the order they came down in. With multi-touch off only the first finger down is followed
// until it lifts. With mouse simulation on (the default, as on a phone) the first finger also acts
// as mouse button 0 and moves the pointer.

#include <set>
#include <string_view>
#include <vector>

#include "platform/input/input_axes.h"
#include "platform/input/input_frame.h"
#include "platform/input/touch.h"

namespace engine {

class InputState {
  public:
    InputState();

    void Update(const InputFrame& raw, float deltaTime);

    // Keys (Mouse0..Mouse2 read the mouse buttons).
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Virtual axes and buttons by name; an unknown name throws std::invalid_argument.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // Mouse.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0.0f}; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    // Touches and tilt.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Throws std::out_of_range for an index outside 0..touchCount()-1.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    Vector3 acceleration() const { return acceleration_; }

    // Settings; they take effect at the next Update.
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;

  private:
    struct VirtualAxis {
        InputAxisSettings settings;
        float value = 0.0f;
        float raw = 0.0f;
        bool held = false;
        bool wasHeld = false;
    };

    const VirtualAxis& Axis(std::string_view name, const char* kind) const;
    bool Held(KeyCode key, const std::set<KeyCode>& keys, unsigned buttons) const;
    void UpdateTouches(const std::vector<RawTouch>& raw);
    void UpdateMouse(const InputFrame& raw);
    void UpdateAxes(float deltaTime);

    std::set<KeyCode> keys_, previousKeys_;
    unsigned buttons_ = 0, previousButtons_ = 0;
    Vector2 mousePosition_, previousMousePosition_, lastRawMousePosition_;
    Vector2 scroll_;
    std::vector<Touch> touches_;
    Vector3 acceleration_;
    std::vector<VirtualAxis> axes_;
    bool started_ = false;  // the first frame has no pointer movement to report
};

}  // namespace engine
