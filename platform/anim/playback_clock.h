#pragma once
// Internal: how long something has been playing in game time, with pause and resume, read when
// asked rather than ticked every frame. Game time is read at each call; since a fixed step reads
// the (slightly earlier) fixed time, a reader latches "finished" once it has seen it.

namespace engine::detail {

class PlaybackClock {
  public:
    void Start(float now) {
        elapsed_ = 0.0f;
        since_ = now;
        running_ = true;
    }
    void Pause(float now) {
        if (!running_) return;
        elapsed_ = Elapsed(now);
        running_ = false;
    }
    void Resume(float now) {
        if (running_) return;
        since_ = now;
        running_ = true;
    }
    float Elapsed(float now) const {
        if (!running_) return elapsed_;
        const float running = now - since_;
        return elapsed_ + (running > 0.0f ? running : 0.0f);
    }
    bool running() const { return running_; }

  private:
    float elapsed_ = 0.0f;
    float since_ = 0.0f;
    bool running_ = false;
};

}  // namespace engine::detail
