/*
 * Keeps one queue of steps per timing and runs them in the order they were added. Add puts a step
 * in the incoming list under a mutex; Run moves that list into the running one, calls each step
 * and keeps those that return true.
 */
#include "platform/core/player_loop.h"

#include <array>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

struct TimingQueue {
    std::vector<PlayerLoop::Step> running;   // touched only by Run on the main thread
    std::vector<PlayerLoop::Step> incoming;  // guarded by the mutex
};

struct LoopState {
    std::mutex mutex;
    std::array<TimingQueue, kPlayerLoopTimingCount> queues;
};

LoopState& State() {
    // Built on first use, so a step can be added even during static initialisation.
    static LoopState state;
    return state;
}

}  // namespace

std::string_view PlayerLoopTimingName(PlayerLoopTiming timing) {
    // The order must match the PlayerLoopTiming enumerators, which index this array.
    static constexpr std::array<std::string_view, kPlayerLoopTimingCount> names = {
        "Initialization", "EarlyUpdate",   "FixedUpdate",   "PreUpdate",
        "Update",         "PreLateUpdate", "PostLateUpdate"};
    return names[static_cast<int>(timing)];
}

void PlayerLoop::Add(PlayerLoopTiming timing, Step step) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.queues[static_cast<int>(timing)].incoming.push_back(std::move(step));
}

void PlayerLoop::Run(PlayerLoopTiming timing) {
    auto& state = State();
    auto& queue = state.queues[static_cast<int>(timing)];
    {
        // The lock ends before any step is called: a step may call Add, which takes the same
        // non-recursive mutex.
        std::lock_guard lock(state.mutex);
        for (auto& step : queue.incoming) queue.running.push_back(std::move(step));
        queue.incoming.clear();
    }
    // Steps added from here on land in `incoming` and wait for the next run.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue.running.size(); ++i) {
        // Stays false when the step throws, which is what drops it.
        bool again = false;
        try {
            again = queue.running[i]();
        } catch (const std::exception& e) {
            Debug::LogException(e, PlayerLoopTimingName(timing));
        } catch (...) {
            Debug::LogError(std::string(PlayerLoopTimingName(timing)) + ": unknown exception");
        }
        if (again) {
            // Closes gaps while keeping order: if the second of three steps ends, the third moves
            // to index 1 and kept finishes at 2. The check avoids moving a step onto itself.
            if (kept != i) queue.running[kept] = std::move(queue.running[i]);
            ++kept;
        }
    }
    queue.running.resize(kept);
}

std::size_t PlayerLoop::Pending(PlayerLoopTiming timing) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& queue = state.queues[static_cast<int>(timing)];
    // Counts steps waiting for their first run as well as those already running.
    return queue.running.size() + queue.incoming.size();
}

void PlayerLoop::Clear() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& queue : state.queues) {
        queue.running.clear();
        queue.incoming.clear();
    }
}

}  // namespace engine
