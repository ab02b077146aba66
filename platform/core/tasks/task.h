#pragma once
// Task<T>: asynchronous work as a C++20 coroutine, resumed on the player loop.
//
// A task starts eagerly: calling a task function runs its body up to the first wait that is not
// ready. It ends Succeeded (co_return), Canceled (an OperationCanceledException escaped) or
// Faulted (any other exception escaped). `co_await task` gives the value or rethrows; a task has
// at most one awaiter. `co_await std::move(task)` also frees the finished frame right away.
//
// Ownership: the coroutine frame is shared by the Task handle and by the running coroutine and
// is freed when both are done with it, so dropping the handle of a running task detaches it;
// Forget() says so explicitly. A failure nobody read (by co_await or GetResult) is logged when the
// frame is freed; a cancellation is not. If the player loop drops a parked wait (Clear, shutdown),
// the waiting task and the tasks awaiting it end Canceled and are freed instead of leaking.
//
// Awaiters are resumed from a loop on the resuming thread rather than from inside the ending task,
// so long chains of awaits do not grow the stack at any optimisation level (GCC turns symmetric
// transfer into a tail call only when optimising, and not under the address sanitizer). A task
// may be started, awaited or dropped on another thread; after its first wait it runs on the main
// thread.

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/tasks/cancellation.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <typename T = void>
class Task;

namespace detail {

class PromiseBase {
  public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // Hands over to the awaiter, if any.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> self) const noexcept {
            self.promise().Finish();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool IsDone() const noexcept { return continuation_.load(std::memory_order_acquire) == DoneMark(); }

    // False when the task is already done (or has an awaiter): the awaiter then goes on at once.
    bool SetContinuation(std::coroutine_handle<> awaiter, PromiseBase* awaiterPromise) noexcept;
    // Drops the handle's or the coroutine's share of the frame; the last one frees it.
    void Release() noexcept;
    // `promise` waited on the player loop and never resumes: it ends Canceled, and so do the tasks
    // awaiting it.
    static void Abandon(PromiseBase* promise) noexcept;
    // Resumes `coroutine`, and every awaiter that a task ending in it hands over to, one after
    // another on this thread: a resumption inside another one is queued, not nested.
    static void Continue(std::coroutine_handle<> coroutine);

  protected:
    void Bind(std::coroutine_handle<> self) noexcept { self_ = self; }
    void SetSucceeded() noexcept { status_.store(TaskStatus::Succeeded, std::memory_order_release); }
    // Rethrows a failure, or throws std::logic_error while pending; counts as reading the result.
    void CheckResult();

  private:
    static void* DoneMark() noexcept;
    void Finish() noexcept;
    void LogIfUnobserved() const noexcept;

    std::atomic<int> shares_{2};                  // the handle's and the running coroutine's
    std::atomic<void*> continuation_{nullptr};    // null, the awaiter's frame, or DoneMark()
    PromiseBase* continuationPromise_ = nullptr;  // the awaiter's, when it is a task
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::exception_ptr error_;
    bool observed_ = false;
    std::coroutine_handle<> self_;
};

template <typename P>
PromiseBase* PromiseOf(std::coroutine_handle<P> handle) noexcept {
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        return &handle.promise();
    } else {
        return nullptr;
    }
}

template <typename T>
class TaskPromise : public PromiseBase {
  public:
    Task<T> get_return_object() noexcept;
    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
        SetSucceeded();
    }
    T& Result() {
        CheckResult();
        return *value_;
    }

  private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public PromiseBase {
  public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { SetSucceeded(); }
    void Result() { CheckResult(); }
};

// Awaits a task it does not own.
template <typename T>
class TaskAwaiter {
  public:
    explicit TaskAwaiter(TaskPromise<T>& promise) noexcept : promise_(promise) {}
    bool await_ready() const noexcept { return promise_.IsDone(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> awaiter) noexcept {
        return promise_.SetContinuation(awaiter, PromiseOf(awaiter));
    }
    decltype(auto) await_resume() { return promise_.Result(); }

  private:
    TaskPromise<T>& promise_;
};

}  // namespace detail

// A moved-from Task is empty: it may only be assigned to or destroyed.
template <typename T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    TaskStatus Status() const noexcept { return handle_.promise().Status(); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    // The value, or the failure rethrown; std::logic_error while pending.
    decltype(auto) GetResult() { return handle_.promise().Result(); }
    // Lets the task run on alone; a failure is logged, a cancellation is not.
    void Forget() noexcept { Reset(); }

    auto operator co_await() & noexcept { return detail::TaskAwaiter<T>(handle_.promise()); }
    auto operator co_await() && noexcept { return Owning{std::move(*this)}; }

  private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}

    void Reset() noexcept {
        if (handle_) std::exchange(handle_, {}).promise().Release();
    }

    // Takes the value out and frees the frame as soon as the awaiter resumes.
    struct Owning;

    std::coroutine_handle<promise_type> handle_;
};

template <typename T>
struct Task<T>::Owning {
    Task task;

    bool await_ready() const noexcept { return task.handle_.promise().IsDone(); }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> awaiter) noexcept {
        return task.handle_.promise().SetContinuation(awaiter, detail::PromiseOf(awaiter));
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            task.handle_.promise().Result();
            task.Reset();
        } else {
            T value = std::move(task.handle_.promise().Result());
            task.Reset();
            return value;
        }
    }
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    Bind(handle);
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    Bind(handle);
    return Task<void>(handle);
}

}  // namespace detail
}  // namespace engine
