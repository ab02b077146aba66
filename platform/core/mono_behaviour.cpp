/*
 * Passes a script's routine calls to RoutineScheduler with the script as owner, and stops its
 * routines on destruction.
 */
#include "platform/core/mono_behaviour.h"

#include "platform/core/routine_scheduler.h"

namespace engine {

MonoBehaviour::MonoBehaviour() = default;

// Copies the base alone; started_, startQueued_, listSlot_ and routines_ take their defaults, so
// running routines stay with the original.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {
}

MonoBehaviour::~MonoBehaviour() {
    detail::RoutineScheduler::StopAll(*this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    detail::RoutineScheduler::Stop(*this, routine);
}

void MonoBehaviour::StopAllCoroutines() {
    detail::RoutineScheduler::StopAll(*this);
}

}  // namespace engine
