#pragma once
// Routines: the game's coroutines, on C++20 coroutines. A routine is a function returning Routine
// that uses co_await on the waits below or on another Routine (which runs inside it to its end):
//
//     Routine Blink(GameObject& lamp) {
//         for (;;) {
//             lamp.SetActive(!lamp.activeSelf());
//             co_await WaitForSeconds{0.5f};
//         }
//     }
//     ... StartCoroutine(Blink(lamp));
//
// A Routine does nothing until it is started (MonoBehaviour::StartCoroutine) or awaited; it then
// runs synchronously to its first wait. Waits resume at these points of the frame loop:
//   NextFrame, WaitForSeconds (game time: frozen at time scale 0), WaitForSecondsRealtime
//       after Update, from the next frame on;
//   WaitForFixedUpdate  after the physics of the next fixed step;
//   WaitForEndOfFrame   at the end of the current frame.
// An exception that leaves a routine is logged with its script's place and ends that routine only.
// Arguments are copied into the routine's frame; references passed in must outlive the routine,
// which is why a routine that touches objects should hold Refs.

#include <coroutine>
#include <exception>

namespace engine {

namespace detail {
struct RoutineState;
enum class WaitKind { NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame };
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToContinuation {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle finished) noexcept {
                    auto next = finished.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one; its exception comes out of co_await.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume();

    // Hands the coroutine frame to the scheduler.
    Handle Release() noexcept {
        Handle released = handle_;
        handle_ = {};
        return released;
    }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
// Registers the awaiting routine with the scheduler; `until` is the time the wait ends, in its clock.
void Suspend(Routine::Handle routine, WaitKind kind, double until);
double GameTimeNow();
double RealTimeNow();

template <WaitKind Kind>
struct Wait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Suspend(routine, Kind, until); }
    void await_resume() const noexcept {}
    double until = 0.0;
};
}  // namespace detail

struct NextFrame {
    auto operator co_await() const { return detail::Wait<detail::WaitKind::NextFrame>{}; }
};
struct WaitForSeconds {
    float seconds = 0.0f;
    auto operator co_await() const {
        return detail::Wait<detail::WaitKind::Seconds>{detail::GameTimeNow() + seconds};
    }
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    auto operator co_await() const {
        return detail::Wait<detail::WaitKind::Realtime>{detail::RealTimeNow() + seconds};
    }
};
struct WaitForFixedUpdate {
    auto operator co_await() const { return detail::Wait<detail::WaitKind::FixedUpdate>{}; }
};
struct WaitForEndOfFrame {
    auto operator co_await() const { return detail::Wait<detail::WaitKind::EndOfFrame>{}; }
};

}  // namespace engine
