#pragma once
// Cooperative cancellation. A CancellationTokenSource hands out CancellationTokens; Cancel() sets
// them all cancelled for good and runs the callbacks registered on them, on the cancelling
// thread, newest first. A default token (`CancellationToken::None`) is never cancelled.
//
// Cancel, Register and the registrations' release may be called from any thread. The waits of
// the task facility look at their token at each check on the player loop, so a cancellation from
// another thread reaches a waiting task at the next run of its timing, on the main thread.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/player_loop.h"
#include "platform/core/tasks/delay_counter.h"

namespace engine {

namespace detail {
struct CancellationState;
}

// Ends an operation that was cancelled. A task that ends with it is Canceled, not Faulted.
class OperationCanceledException : public std::runtime_error {
  public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Removes its callback when released (destroyed or Dispose()); a callback already running on
// another thread is waited for, so after release it never runs and is not running.
class [[nodiscard]] CancellationTokenRegistration {
  public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose() noexcept;

  private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);

    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
  public:
    static const CancellationToken None;

    CancellationToken() = default;

    bool IsCancellationRequested() const noexcept;
    // False for None: such a token can be ignored.
    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    // Throws OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;
    // Runs `callback` on cancellation; at once, on this thread, when already cancelled. An
    // exception from it reaches whoever called Cancel.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Movable, not copyable; a moved-from source is inert. Dispose (and destruction) stops the
// CancelAfter timer and the links to other tokens; Cancel still works, and the tokens handed out
// stay valid.
class CancellationTokenSource {
  public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource() { Dispose(); }

    // A source that is also cancelled as soon as any of `tokens` is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;

    // Runs the callbacks before it returns; if some threw, rethrows the first after all ran.
    void Cancel();
    // Cancels once `seconds` have passed on the chosen clock, checked at each run of `timing`;
    // real time by default, as a system timer would count. A later call restarts the count;
    // zero cancels at once, a negative time throws std::out_of_range.
    void CancelAfter(double seconds, DelayType type = DelayType::Realtime,
                     PlayerLoopTiming timing = PlayerLoopTiming::Update);
    void Dispose() noexcept;

  private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
};

}  // namespace engine
