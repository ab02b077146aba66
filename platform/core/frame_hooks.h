#pragma once
// Named phases of the frame loop where other engine areas plug in without the core knowing them:
// physics registers its step, input its per-frame update, the UI its GUI frame, the scene area its
// end-of-frame scene changes, and each area a Reset hook that clears its own state when the engine
// is reset. Hooks run in registration order; one that throws is logged with its name and the
// others go on. Hooks survive Engine::Reset (an area registers once, typically at start-up);
// a test that adds a hook removes it again. Main thread only; adding or removing a hook from
// inside a hook takes effect at the next run of that phase.
//
// Unlike PlayerLoop steps (which run until they return false and suit tasks), a hook stays until
// it is removed.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class FramePhase {
    PhysicsStep,  // each fixed step, after FixedUpdate and PlayerLoop FixedUpdate
    InputUpdate,  // after PlayerLoop PreUpdate, before Update
    BeforeGUI,    // after LateUpdate and PlayerLoop PreLateUpdate, before OnGUI
    AfterGUI,     // after OnGUI
    EndOfFrame,   // last thing in a frame, after the deferred destroys
    Reset,        // Engine::Reset, after scenes and routines are gone
};

struct FrameHookId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

class FrameHooks {
  public:
    static FrameHookId Add(FramePhase phase, std::string name, std::function<void()> hook);
    static void Remove(FrameHookId id);
    static void Run(FramePhase phase);
    static std::size_t Count(FramePhase phase);
};

}  // namespace engine
