#pragma once
// Input that a test sets by hand between frames. State persists from frame to frame, as a held key
// or a resting finger would: set it once and it is there at every poll until changed. A canceled
// finger and a turn of the scroll wheel are reported at one poll and then gone.

#include "platform/input/input_source.h"

namespace engine {

class ScriptedInputSource : public InputSource {
  public:
    InputFrame Poll() override;

    // Keys (Mouse0..Mouse2 set the mouse buttons).
    void SetKey(KeyCode key, bool held);
    void SetMouseButton(int button, bool held);
    void SetMousePosition(Vector2 position);
    // Turns the wheel by `notches` before the next poll (turns add up until then).
    void Scroll(Vector2 notches);

    // Fingers: Touch puts a finger down or moves it, Release lifts it, Cancel ends it as canceled.
    void Touch(int fingerId, Vector2 position);
    void Release(int fingerId);
    void Cancel(int fingerId);

    void SetAcceleration(Vector3 acceleration);
    // Nothing held, no fingers, pointer and tilt at zero.
    void Clear();

  private:
    RawTouch* Find(int fingerId);

    InputFrame state_;
};

}  // namespace engine
