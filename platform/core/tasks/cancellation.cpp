/*
 * Implements cooperative cancellation on one shared CancellationState. A source and its tokens
 * share it; registrations reach it through a weak_ptr. Cancel sets the flag once and then runs the
 * callbacks one at a time without holding the mutex, while Register and Unregister settle under
 * the mutex whether a callback is pending, running or too late to store. Timers and linked sources
 * end in the same Cancel and hold only weak pointers to the state they cancel, so neither keeps it
 * alive.
 */
#include "platform/core/tasks/cancellation.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

namespace detail {

struct CancellationState {
    std::atomic<bool> cancelled{false};
    // Bumped by every CancelAfter and by Dispose; a timer step that sees another value stops.
    std::atomic<std::uint64_t> timerGeneration{0};

    std::mutex mutex;
    std::condition_variable callbackDone;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Starts at 1 because 0 stands for no registration and for no running callback.
    std::uint64_t nextId = 1;
    std::uint64_t runningId = 0;
    std::thread::id runningThread;

    void Cancel() {
        // The first caller runs the callbacks; a later or concurrent one returns at once, possibly
        // before they have finished.
        if (cancelled.exchange(true, std::memory_order_acq_rel)) return;
        std::exception_ptr firstError;
        std::unique_lock lock(mutex);
        // Newest first: callbacks 1, 2, 3 run as 3, 2, 1. If 3 and 1 both throw, all three still
        // run and the exception of 3 is rethrown at the end.
        while (!callbacks.empty()) {
            std::function<void()> callback = std::move(callbacks.back().second);
            runningId = callbacks.back().first;
            runningThread = std::this_thread::get_id();
            callbacks.pop_back();
            lock.unlock();
            try {
                callback();
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
            // Released outside the lock: its captures may release registrations of their own.
            callback = nullptr;
            lock.lock();
            // Cleared only after the callback and its captures are gone, which is what a waiting
            // Unregister relies on.
            runningId = 0;
            callbackDone.notify_all();
        }
        lock.unlock();
        if (firstError) std::rethrow_exception(firstError);
    }

    // Zero when the state was already cancelled and the callback ran at once.
    std::uint64_t Register(std::function<void()>& callback) {
        std::unique_lock lock(mutex);
        // Tested under the mutex: Cancel sets the flag before it locks, so a callback stored here
        // is still seen by its loop.
        if (!cancelled.load(std::memory_order_acquire)) {
            const std::uint64_t id = nextId++;
            callbacks.emplace_back(id, std::move(callback));
            return id;
        }
        lock.unlock();
        callback();
        return 0;
    }

    void Unregister(std::uint64_t id) {
        // Declared before the lock and so destroyed after it; captures released here may
        // unregister from this same state, which locks the mutex.
        std::function<void()> removed;
        std::unique_lock lock(mutex);
        for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
            if (it->first == id) {
                removed = std::move(it->second);
                callbacks.erase(it);
                lock.unlock();
                return;
            }
        }
        // No longer pending, so it has run or is running. Other threads wait for it to finish; the
        // thread that runs the callbacks does not, since a callback disposing its own registration
        // would wait for itself.
        if (runningThread != std::this_thread::get_id()) {
            callbackDone.wait(lock, [&] { return runningId != id; });
        }
    }
};

}  // namespace detail

// ---- registration

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state,
                                                             std::uint64_t id)
    : state_(std::move(state)), id_(id) {
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    if (id_ == 0) return;
    if (auto state = state_.lock()) state->Unregister(id_);
    state_.reset();
    id_ = 0;
}

// ---- token

constinit const CancellationToken CancellationToken::None{};

bool CancellationToken::IsCancellationRequested() const noexcept {
    return state_ && state_->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    const std::uint64_t id = state_->Register(callback);
    if (id == 0) return {};
    return CancellationTokenRegistration(state_, id);
}

// ---- source

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        links_ = std::move(other.links_);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) {
        // A token already cancelled runs this at once, so the new source comes back cancelled. The
        // lambda captures the state, not the source object, which may be moved on return.
        source.links_.push_back(token.Register([weak = std::weak_ptr(source.state_)] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return state_ && state_->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Cancel() {
    if (state_) state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType type, PlayerLoopTiming timing) {
    if (!state_) return;
    detail::DelayCounter counter(seconds, type);
    // Outdates earlier timers: the first call gets 1, a second gets 2, and the first timer's step
    // then finds 2 instead of 1 and stops.
    const std::uint64_t generation = state_->timerGeneration.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (seconds == 0.0) {
        Cancel();
        return;
    }
    PlayerLoop::Add(timing, [weak = std::weak_ptr(state_), generation, counter]() mutable {
        auto state = weak.lock();
        if (!state || state->cancelled.load(std::memory_order_acquire) ||
            state->timerGeneration.load(std::memory_order_acquire) != generation) {
            return false;
        }
        if (!counter.Advance()) return true;
        state->Cancel();
        return false;
    });
}

void CancellationTokenSource::Dispose() noexcept {
    if (!state_) return;
    // Stops a pending timer and, below, the links, but keeps state_: tokens still report the flag
    // and Cancel still works.
    state_->timerGeneration.fetch_add(1, std::memory_order_acq_rel);
    links_.clear();
}

}  // namespace engine
