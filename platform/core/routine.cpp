/*
 * Destroys the coroutine frame a Routine still holds, and links an awaited routine to its awaiter
 * so that control passes in and back without the scheduler.
 */
#include "platform/core/routine.h"

#include "platform/core/routine_scheduler.h"
#include "platform/core/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    auto& inner = handle_.promise();
    // One RoutineState serves the whole await chain, so a wait inside the inner routine is
    // recorded where the scheduler looks.
    inner.state = awaiting.promise().state;
    inner.continuation = awaiting;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {

double GameTimeNow() {
    return Time::time();
}
double RealTimeNow() {
    return Time::realtimeSinceStartup();
}

}  // namespace detail
}  // namespace engine
