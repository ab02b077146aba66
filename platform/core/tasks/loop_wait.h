#pragma once
// The base of every wait on the player loop. A wait that is not ready parks the awaiting
// coroutine in a step of its timing; the step checks the token, then Poll(), at each run on the
// main thread, and resumes the coroutine there once Poll() says done, Poll() throws or the token
// is cancelled (the await then throws the failure or OperationCanceledException). A token that is
// already cancelled makes the await throw at once, without a suspension. If the loop drops the
// step before that, the awaiting task is abandoned (see task.h) instead of leaking.

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/player_loop.h"
#include "platform/core/tasks/cancellation.h"
#include "platform/core/tasks/task.h"

namespace engine::detail {

class LoopWait {
  public:
    LoopWait(const LoopWait&) = delete;
    LoopWait& operator=(const LoopWait&) = delete;

    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiter) {
        Park(awaiter, PromiseOf(awaiter));
    }
    void await_resume() const;

  protected:
    LoopWait(PlayerLoopTiming timing, CancellationToken token) : timing_(timing), token_(std::move(token)) {}
    ~LoopWait() = default;

    // Called at each run of the timing on the main thread; true when the wait is over.
    virtual bool Poll() = 0;
    const CancellationToken& Token() const noexcept { return token_; }

  private:
    class Parked;
    void Park(std::coroutine_handle<> awaiter, PromiseBase* promise);

    PlayerLoopTiming timing_;
    CancellationToken token_;
    bool parked_ = false;
    std::exception_ptr error_;
};

}  // namespace engine::detail
