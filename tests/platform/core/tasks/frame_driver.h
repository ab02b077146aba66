#pragma once
// Runs frames the way the frame loop does, on a virtual clock: advance the clock, begin the frame,
// run every player-loop timing in order. Starts from a fresh timeline and an empty loop; on
// destruction empties the loop again, which abandons any task still parked there.

#include <functional>
#include <memory>

#include "platform/core/player_loop.h"
#include "platform/core/time.h"

namespace tasks_test {

class FrameDriver {
  public:
    static constexpr double kFrameSeconds = 0.125;  // exact in binary, so sums do not drift

    FrameDriver() : clock_(std::make_shared<engine::VirtualClock>()) {
        engine::PlayerLoop::Clear();
        engine::FrameTime::Reset(clock_);
    }
    ~FrameDriver() { engine::PlayerLoop::Clear(); }
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_->Advance(kFrameSeconds);
            engine::FrameTime::BeginFrame();
            for (int t = 0; t < engine::kPlayerLoopTimingCount; ++t) {
                timing_ = static_cast<engine::PlayerLoopTiming>(t);
                engine::PlayerLoop::Run(timing_);
            }
        }
    }

    // Frames run until `done` holds after one, or -1 when it still fails after `limit` frames.
    int RunUntil(const std::function<bool()>& done, int limit = 200) {
        for (int frames = 1; frames <= limit; ++frames) {
            Run();
            if (done()) return frames;
        }
        return -1;
    }

    // The timing being run (the last one between frames).
    engine::PlayerLoopTiming Timing() const { return timing_; }

  private:
    std::shared_ptr<engine::VirtualClock> clock_;
    engine::PlayerLoopTiming timing_ = engine::PlayerLoopTiming::PostLateUpdate;
};

}  // namespace tasks_test
