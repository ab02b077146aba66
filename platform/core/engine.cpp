/*
 * Tears down the engine's shared run-time state in order, then restarts time.
 */
#include "platform/core/engine.h"

#include "platform/core/lifecycle.h"
#include "platform/core/player_loop.h"
#include "platform/core/process_state.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_registry.h"
#include "platform/core/script_lists.h"

namespace engine {

void Engine::Reset(std::shared_ptr<Clock> clock) {
    // Goes first because unloading sends OnDisable and OnDestroy; the clears below drop what those
    // callbacks schedule.
    SceneRegistry::UnloadAll();
    detail::RoutineScheduler::Clear();
    detail::ScriptLists::Clear();
    detail::Lifecycle::ClearScheduledDestroys();
    PlayerLoop::Clear();
    detail::ResetProcessStates();
    FrameTime::Reset(std::move(clock));
}

}  // namespace engine
