#pragma once
// FrameLoop: one frame of the engine, in the original engine's order.
//
//   FrameTime::BeginFrame
//   PlayerLoop Initialization, EarlyUpdate
//   Start of pending scripts
//   for each due fixed step: FixedUpdate, PlayerLoop FixedUpdate, PhysicsStep hooks
//       (simulation and trigger/collision messages), WaitForFixedUpdate routines
//   PlayerLoop PreUpdate, InputUpdate hooks, InputEvents hooks
//   Start of pending scripts (added or enabled since the first start point)
//   Update, PlayerLoop Update, routines waiting on NextFrame/WaitForSeconds/WaitForSecondsRealtime
//   LateUpdate, PlayerLoop PreLateUpdate
//   BeforeGUI hooks, OnGUI, AfterGUI hooks
//   PlayerLoop PostLateUpdate, WaitForEndOfFrame routines
//   deferred destroys that are due, EndOfFrame hooks (scene changes)
//
// Every callback, routine step and hook is an exception boundary (callback_guard.h). Application
// messages go to every live script in hierarchy order.

namespace engine {

class FrameLoop {
  public:
    static void RunFrame();

    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();
};

}  // namespace engine
