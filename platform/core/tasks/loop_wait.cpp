#include "platform/core/tasks/loop_wait.h"

#include <memory>
#include <utility>

#include "platform/core/tasks/loop_thread.h"

namespace engine::detail {

// Shared by the copies of one step. Its end without a resumption means the loop dropped the step.
class LoopWait::Parked {
  public:
    Parked(std::coroutine_handle<> awaiter, PromiseBase* promise) : awaiter_(awaiter), promise_(promise) {}
    Parked(const Parked&) = delete;
    Parked& operator=(const Parked&) = delete;
    ~Parked() {
        if (awaiter_) PromiseBase::Abandon(promise_);
    }

    void Resume() { PromiseBase::Continue(std::exchange(awaiter_, {})); }

  private:
    std::coroutine_handle<> awaiter_;
    PromiseBase* promise_;
};

void LoopWait::await_resume() const {
    if (error_) std::rethrow_exception(error_);
    if (!parked_) token_.ThrowIfCancellationRequested();
}

void LoopWait::Park(std::coroutine_handle<> awaiter, PromiseBase* promise) {
    parked_ = true;
    // From here on the step owns the wait: once added it may run, on the main thread, before
    // this call returns.
    PlayerLoop::Add(timing_, [wait = this, parked = std::make_shared<Parked>(awaiter, promise)] {
        NoteLoopThread();
        try {
            if (wait->token_.IsCancellationRequested()) throw OperationCanceledException();
            if (!wait->Poll()) return true;
        } catch (...) {
            wait->error_ = std::current_exception();
        }
        parked->Resume();
        return false;
    });
}

}  // namespace engine::detail
