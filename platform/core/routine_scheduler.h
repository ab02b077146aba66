#pragma once
// Internal: owns every started routine and resumes them at their points of the frame loop. A
// routine's state sits in exactly one wait queue, or is being stepped. Stopping destroys the
// coroutine frame at once (so its locals are released) unless the routine is running right now,
// in which case it is destroyed as soon as it next suspends; the state itself is dropped at the
// next pass over its queue.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/mono_behaviour.h"
#include "platform/core/routine.h"

namespace engine::detail {

struct RoutineState {
    ~RoutineState();

    std::uint64_t id = 0;
    MonoBehaviour* owner = nullptr;  // null once stopped
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost awaiting routine
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    int frame = 0;  // frame in which the wait began
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
  public:
    static Coroutine Start(MonoBehaviour& owner, Routine routine);
    static void Stop(MonoBehaviour& owner, const Coroutine& routine);
    static void StopAll(MonoBehaviour& owner);

    // Resumption points of the frame loop
    static void ResumeAfterUpdate();
    static void ResumeFixedUpdate();
    static void ResumeEndOfFrame();

    static std::size_t Count();
    static void Clear();

  private:
    static void Step(std::unique_ptr<RoutineState> state);
    static void ResumeQueue(int queue);
    static void ForgetOwner(RoutineState& state);
};

}  // namespace engine::detail
