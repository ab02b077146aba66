#pragma once
// Which clock a delay counts. DeltaTime is game time: scaled by the time scale, so it stands still
// at time scale 0. UnscaledDeltaTime adds up the frames' unscaled times. Realtime reads the
// engine's clock, so it also counts time that passes inside a frame.

namespace engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

namespace detail {

// One delay's progress: made on any thread, advanced once per run of its player-loop timing on
// the main thread. The frame-based kinds skip the frame they were made in, so that a delay made
// half-way through a frame does not count time that passed before it. Negative delays throw
// std::out_of_range.
class DelayCounter {
  public:
    DelayCounter(double seconds, DelayType type);
    // True once the delay has passed.
    bool Advance();

  private:
    DelayType type_;
    double seconds_;
    double elapsed_ = 0.0;
    double realStart_ = 0.0;
    int madeInFrame_;
};

}  // namespace detail
}  // namespace engine
