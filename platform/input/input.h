#pragma once
// Input as scripts read it: keys, virtual axes and buttons, the mouse, touches and the device's
// tilt, all for the current frame (see input_state.h for how each is derived). InputSystem is the
// frame loop's side: it polls the current source once per frame (the area's InputUpdate hook, on
// unscaled time), records what it got when asked to, and advances the state. Down and up edges are
// true for exactly one frame: the frame whose poll first saw the change. An engine reset leaves no
// source, no recording, every key up, no fingers and the settings at their defaults. Main thread
// only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/input/input_source.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace engine {

class Input {
  public:
    // Keys (Mouse0..Mouse2 read the mouse buttons).
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Virtual axes and buttons ("Horizontal", "Vertical", "Jump", "Fire2", "Mouse X", ...); an
    // unknown name throws std::invalid_argument, which the engine logs at the callback boundary.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Mouse: buttons 0 primary, 1 secondary, 2 middle; position in pixels from the bottom left.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Notches the wheel turned this frame (y > 0: away from the user).
    static Vector2 mouseScrollDelta();

    // Touches and tilt. GetTouch throws std::out_of_range outside 0..touchCount()-1.
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static Vector3 acceleration();

    // Settings, in force from the next frame.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);
};

class InputSystem {
  public:
    // The device the frames come from; null means none (nothing held, nothing touched).
    static void SetSource(std::shared_ptr<InputSource> source);
    // Polls the source, records the frame if recording, and advances Input to the new frame.
    // `unscaledDeltaTime` drives axis smoothing, which goes on at time scale 0 (pause menus).
    static void BeginFrame(float unscaledDeltaTime);

    // Records every following frame to `path` until StopRecording; false with `error` set when the
    // file cannot be created. A recording already running is closed first.
    static bool StartRecording(const std::string& path, std::string& error);
    static void StopRecording();
    static bool isRecording();
};

}  // namespace engine
