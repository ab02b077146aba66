#pragma once
// The waits a task awaits on the player loop: `co_await Delay(3, DelayType::Realtime)`.
// Each is checked at every run of its timing (Update unless chosen) on the main thread and resumes
// the task there, whatever thread it was made on. Cancelling the token ends a wait with
// OperationCanceledException: at once if it is already cancelled, otherwise at its next check.
// "Frame" waits never end in the frame they were made in (when made on the main thread).
//
// They live in the inline namespace engine::tasks, so engine::Delay names them as before; a file that
// also sees the routines' waits (routine.h, through mono_behaviour.h), whose NextFrame shares the
// name, writes engine::tasks::NextFrame for this one.

#include <functional>
#include <utility>

#include "platform/core/player_loop.h"
#include "platform/core/tasks/cancellation.h"
#include "platform/core/tasks/delay_counter.h"
#include "platform/core/tasks/loop_wait.h"

namespace engine {
inline namespace tasks {

// `seconds` on the chosen clock; negative throws std::out_of_range.
class Delay final : public detail::LoopWait {
  public:
    explicit Delay(double seconds, DelayType type = DelayType::DeltaTime,
                   PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {})
        : LoopWait(timing, std::move(token)), counter_(seconds, type) {}

  private:
    bool Poll() override { return counter_.Advance(); }
    detail::DelayCounter counter_;
};

// `frames` runs of the timing in later frames; 0 is a Yield. Negative throws std::out_of_range.
class DelayFrame final : public detail::LoopWait {
  public:
    explicit DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                        CancellationToken token = {});

  private:
    bool Poll() override;
    int frames_;
    int counted_ = 0;
    int madeInFrame_;
};

// The next run of the timing: later in this frame when the timing has yet to run.
class Yield final : public detail::LoopWait {
  public:
    explicit Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {})
        : LoopWait(timing, std::move(token)) {}

  private:
    bool Poll() override { return true; }
};

// The first run of the timing in a later frame.
class NextFrame final : public detail::LoopWait {
  public:
    explicit NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});

  private:
    bool Poll() override;
    int madeInFrame_;
};

// Until `predicate` holds: tested at once, then at each run of the timing. A predicate that throws
// ends the wait with its exception.
class WaitUntil : public detail::LoopWait {
  public:
    explicit WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                       CancellationToken token = {})
        : LoopWait(timing, std::move(token)), predicate_(std::move(predicate)) {}

    bool await_ready() const { return Token().IsCancellationRequested() || predicate_(); }

  private:
    bool Poll() override { return predicate_(); }
    std::function<bool()> predicate_;
};

// While `predicate` holds.
class WaitWhile final : public WaitUntil {
  public:
    explicit WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                       CancellationToken token = {})
        : WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, timing, std::move(token)) {}
};

}  // namespace tasks
}  // namespace engine
