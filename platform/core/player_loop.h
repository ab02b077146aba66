#pragma once
// The player loop's timings, in the order the frame loop runs them each frame. Asynchronous work
// (tasks, HTTP, the main-thread queue) hooks in here: a step is called once at every run of its
// timing until it returns false. A step added while its timing runs starts at the next run. A step
// that throws is logged and dropped; the others go on. Steps may be added from any thread.

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

enum class PlayerLoopTiming {
    Initialization,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    PostLateUpdate,
};

inline constexpr int kPlayerLoopTimingCount = 7;

std::string_view PlayerLoopTimingName(PlayerLoopTiming timing);

class PlayerLoop {
  public:
    using Step = std::function<bool()>;

    static void Add(PlayerLoopTiming timing, Step step);
    static void Run(PlayerLoopTiming timing);
    static std::size_t Pending(PlayerLoopTiming timing);
    static void Clear();
};

}  // namespace engine
