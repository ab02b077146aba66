#pragma once
// Named phases of the frame loop where other engine areas plug in without the core knowing them:
// physics registers its step, input its per-frame update, the UI its pointer events and GUI frame,
// the scene area its end-of-frame scene changes. An area adds its hooks during static
// initialisation, in its own file, with a FrameHookRegistrar, so they are there whenever the area
// is linked; they survive Engine::Reset. (An area's state and its reset are process_state.h's.)
// Hooks run in registration order within a phase; an order between areas is a matter of phases.
// One that throws is logged with its name and the others go on. A test that adds a hook removes
// it again. Main thread only; adding or removing a hook from inside a hook takes effect at the
// next run of that phase.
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
    InputEvents,  // after InputUpdate: what the new input frame sets off (the UI's pointer events)
    BeforeGUI,    // after LateUpdate and PlayerLoop PreLateUpdate, before OnGUI
    AfterGUI,     // after OnGUI
    EndOfFrame,   // last thing in a frame, after the deferred destroys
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

// An area's hook for the life of the process, added during static initialisation:
//     const FrameHookRegistrar inputUpdate(FramePhase::InputUpdate, "Input", [] { ... });
struct FrameHookRegistrar {
    FrameHookRegistrar(FramePhase phase, std::string name, std::function<void()> hook) {
        FrameHooks::Add(phase, std::move(name), std::move(hook));
    }
};

}  // namespace engine
