#pragma once
// Engine::Reset: a clean engine for the next test or run, as a fresh process has it. Every scene is
// destroyed (the persistent one too, with OnDisable/OnDestroy as usual), routines, scheduled
// destroys and PlayerLoop steps are dropped, every process state is made fresh (process_state.h),
// and time starts again at 0 on `clock`. The boot path (engine::Player) runs it at every boot and
// shutdown. Registries stay as they are: component types, frame hooks and load-time hooks stay
// registered, and load-time hooks that have run are not run again (they run once per process).

#include <memory>

#include "platform/core/time.h"

namespace engine {

class Engine {
  public:
    static void Reset(std::shared_ptr<Clock> clock);
};

}  // namespace engine
