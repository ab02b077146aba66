/*
 * Drives started routines from the frame loop. Start wraps a coroutine frame in a RoutineState and
 * steps it at once; Step resumes the innermost routine, whose wait writes its kind and deadline
 * into the state through Suspend, and then files the state in the matching queue. The Resume calls
 * swap a queue out, step what is due and put the rest back. The unique_ptr passed along owns the
 * state, while the owner's routines_ holds plain pointers that must be removed before the state is
 * freed.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/core/callback_guard.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine::detail {
namespace {

enum class Queue { AfterUpdate, FixedUpdate, EndOfFrame };
constexpr int kQueueCount = 3;

using Owned = std::unique_ptr<RoutineState>;

struct SchedulerState {
    std::array<std::vector<Owned>, kQueueCount> queues;
    std::vector<Owned> batch;  // reused across passes to keep its capacity
    std::uint64_t nextId = 1;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

Queue QueueOf(WaitKind kind) {
    switch (kind) {
        case WaitKind::FixedUpdate:
            return Queue::FixedUpdate;
        case WaitKind::EndOfFrame:
            return Queue::EndOfFrame;
        default:
            return Queue::AfterUpdate;
    }
}

// The clocks as one pass over a queue sees them.
struct Now {
    int frame = Time::frameCount();
    double game = Time::time();
    double real = Time::realtimeSinceStartup();
};

// The first three kinds share the after-update queue, so they are told apart here. A wait of 0.5 s
// begun in frame 10 at time 2.0 has until 2.5: not due in frame 11 at 2.4, due in frame 12 at 2.6.
// The frame test makes even a zero wait last until a later frame. The other kinds are due whenever
// their own queue is run.
bool IsDue(const RoutineState& state, const Now& now) {
    switch (state.kind) {
        case WaitKind::NextFrame:
            return now.frame > state.frame;
        case WaitKind::Seconds:
            return now.frame > state.frame && now.game >= state.until;
        case WaitKind::Realtime:
            return now.frame > state.frame && now.real >= state.until;
        default:
            return true;
    }
}

}  // namespace

void RoutineScheduler::ForgetOwner(RoutineState& state) {
    if (state.owner == nullptr) return;
    std::erase(state.owner->routines_, &state);
    state.owner = nullptr;
}

RoutineState::~RoutineState() {
    if (root) root.destroy();
}

void Suspend(Routine::Handle routine, WaitKind kind, double until) {
    RoutineState* state = routine.promise().state;
    state->current = routine;
    state->kind = kind;
    state->until = until;
    state->frame = Time::frameCount();
}

// Runs the routine up to its next wait or its end, then files it or lets it go.
void RoutineScheduler::Step(Owned state) {
    // Tells Stop not to destroy a frame that is executing.
    state->running = true;
    state->current.resume();
    state->running = false;
    // Stopped from inside resume(): Stop has already unlinked the owner, and returning frees the
    // state and with it the suspended frame.
    if (state->stopped) return;
    if (state->root.done()) {
        if (auto error = state->root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::LogException(e, CallbackContext(*state->owner));
            } catch (...) {
                Debug::LogError(CallbackContext(*state->owner) + ": unknown exception in a routine");
            }
        }
        ForgetOwner(*state);
        return;
    }
    State().queues[static_cast<int>(QueueOf(state->kind))].push_back(std::move(state));
}

void RoutineScheduler::ResumeQueue(int queue) {
    auto& scheduler = State();
    auto& waiting = scheduler.queues[queue];
    std::vector<Owned> batch = std::move(scheduler.batch);
    batch.clear();
    // Stepping may file new waits in this same queue; swapping it out first leaves those for the
    // next pass.
    std::swap(batch, waiting);
    const Now now;
    for (auto& state : batch) {
        if (state->stopped) continue;
        if (!IsDue(*state, now)) {
            waiting.push_back(std::move(state));
            continue;
        }
        Step(std::move(state));
    }
    batch.clear();
    scheduler.batch = std::move(batch);
}

Coroutine RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.name() +
                        "' is inactive!");
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = State().nextId++;
    state->owner = &owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    // Linked before the first step, so a routine that stops itself or its owner's routines during
    // that step is found.
    owner.routines_.push_back(state.get());
    // Taken now because Step frees the state if the routine ends at once; the handle then matches
    // nothing.
    const Coroutine handle(state->id);
    Step(std::move(state));
    return handle;
}

void RoutineScheduler::Stop(MonoBehaviour& owner, const Coroutine& routine) {
    const auto& routines = owner.routines_;
    const auto it =
        std::find_if(routines.begin(), routines.end(), [&](auto* s) { return s->id == routine.id_; });
    if (it == routines.end()) return;
    RoutineState& state = **it;
    // Unlinked first, so destructors run by destroy() below cannot find this routine through the
    // owner again.
    ForgetOwner(state);
    state.stopped = true;
    // A running routine is between resume() and its next suspension; Step drops it then.
    if (!state.running) {
        state.root.destroy();
        // Keeps ~RoutineState from destroying the frame a second time.
        state.root = {};
    }
}

void RoutineScheduler::StopAll(MonoBehaviour& owner) {
    while (!owner.routines_.empty()) Stop(owner, Coroutine(owner.routines_.back()->id));
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeQueue(static_cast<int>(Queue::AfterUpdate));
}
void RoutineScheduler::ResumeFixedUpdate() {
    ResumeQueue(static_cast<int>(Queue::FixedUpdate));
}
void RoutineScheduler::ResumeEndOfFrame() {
    ResumeQueue(static_cast<int>(Queue::EndOfFrame));
}

std::size_t RoutineScheduler::Count() {
    std::size_t count = 0;
    for (const auto& queue : State().queues) {
        count += static_cast<std::size_t>(
            std::count_if(queue.begin(), queue.end(), [](auto& s) { return !s->stopped; }));
    }
    return count;
}

void RoutineScheduler::Clear() {
    for (auto& queue : State().queues) {
        for (auto& state : queue) ForgetOwner(*state);
        queue.clear();
    }
}

}  // namespace engine::detail
