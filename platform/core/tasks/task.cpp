/*
 * Carries a task from its end to its awaiter and frees its frame. An ending task records its
 * status, then swaps the done mark into the continuation slot; the handle that comes out, if there
 * is one, is resumed through Continue's per-thread queue. That one slot settles the race between
 * an awaiter registering and the task finishing. Status and error must be stored before the swap,
 * because the awaiter may read them right after it.
 */
#include "platform/core/tasks/task.h"

#include <stdexcept>
#include <vector>

#include "platform/core/log.h"

namespace engine::detail {

void* PromiseBase::DoneMark() noexcept {
    static char mark;
    return &mark;
}

void PromiseBase::unhandled_exception() noexcept {
    error_ = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledException&) {
        status_.store(TaskStatus::Canceled, std::memory_order_release);
    } catch (...) {
        status_.store(TaskStatus::Faulted, std::memory_order_release);
    }
}

bool PromiseBase::SetContinuation(std::coroutine_handle<> awaiter, PromiseBase* awaiterPromise) noexcept {
    // A second awaiter must not overwrite the first one's promise.
    if (continuation_.load(std::memory_order_acquire) != nullptr) return false;
    // Written before the exchange below publishes the awaiter, so the thread that takes the handle
    // out also sees its promise.
    continuationPromise_ = awaiterPromise;
    void* expected = nullptr;
    // Fails when the task finished after the check above; the awaiter then goes on without
    // suspending.
    return continuation_.compare_exchange_strong(expected, awaiter.address(), std::memory_order_acq_rel,
                                                 std::memory_order_acquire);
}

void PromiseBase::Finish() noexcept {
    void* const next = continuation_.exchange(DoneMark(), std::memory_order_acq_rel);
    Release();  // may free this frame: nothing of it is touched below
    if (next != nullptr) Continue(std::coroutine_handle<>::from_address(next));
}

void PromiseBase::Continue(std::coroutine_handle<> coroutine) {
    thread_local std::vector<std::coroutine_handle<>> ready;
    thread_local bool resuming = false;
    ready.push_back(coroutine);
    if (resuming) return;  // the loop below, further up this stack, takes it
    resuming = true;
    // A coroutine that is no task may throw out of resume(); the next resumption starts afresh.
    struct EndResuming {
        ~EndResuming() { resuming = false; }
    } endResuming;
    while (!ready.empty()) {
        // Copied and popped before resuming, because the resumed coroutine may push onto this same
        // vector.
        const std::coroutine_handle<> next = ready.back();
        ready.pop_back();
        next.resume();
    }
}

void PromiseBase::Release() noexcept {
    if (shares_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Comes before destroy(), since the error lives in the promise, inside the frame.
    LogIfUnobserved();
    self_.destroy();
}

void PromiseBase::Abandon(PromiseBase* promise) noexcept {
    while (promise != nullptr) {
        promise->error_ = std::make_exception_ptr(OperationCanceledException());
        promise->status_.store(TaskStatus::Canceled, std::memory_order_release);
        void* const next = promise->continuation_.exchange(DoneMark(), std::memory_order_acq_rel);
        // An awaiter that is no task cannot be ended from here; it stays suspended.
        PromiseBase* const awaiter = next != nullptr ? promise->continuationPromise_ : nullptr;
        // The awaiter was read above because this call may free the promise.
        promise->Release();
        promise = awaiter;
    }
}

void PromiseBase::CheckResult() {
    // Set before the rethrow, so a failure handed to a reader is not logged again when the frame
    // is freed.
    observed_ = true;
    switch (Status()) {
        case TaskStatus::Pending:
            throw std::logic_error("Task result read before the task completed (a task has one awaiter)");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled:
            std::rethrow_exception(error_);
        case TaskStatus::Succeeded:
            break;
    }
}

void PromiseBase::LogIfUnobserved() const noexcept {
    if (observed_ || Status() != TaskStatus::Faulted) return;
    try {
        std::rethrow_exception(error_);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Task");
    } catch (...) {
        Debug::LogError("Task: unknown exception");
    }
}

}  // namespace engine::detail
