#pragma once
// Game and real time, as the frame loop advances it. Scripts read `Time`; only the frame loop
// drives `FrameTime`. Real time comes from an injectable `Clock`: `SystemClock` in a window,
// `VirtualClock` in tests and headless runs, so a run is the same every time.
//
// Per frame: unscaled delta = clock advance (its scaled part capped at maximumDeltaTime so a stall
// cannot spiral), delta = unscaled delta x timeScale. Fixed steps of fixedDeltaTime game time run
// while fixedTime trails time; at time scale 0 game time stands still and no fixed step runs.

#include <memory>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never decreases.
    virtual double Now() const = 0;
};

class SystemClock : public Clock {
  public:
    double Now() const override;
};

class VirtualClock : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};

class Time {
  public:
    // Inside FixedUpdate, deltaTime and time are the fixed step's, as scripts expect.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static float timeScale();
    static float maximumDeltaTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();

    static void SetTimeScale(float scale);  // negative scales are clamped to 0
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);
};

// The frame loop's side of Time.
class FrameTime {
  public:
    // Starts a new timeline on `clock`: all times 0, time scale 1, fixed step 0.02 s.
    static void Reset(std::shared_ptr<Clock> clock);
    static Clock& CurrentClock();
    // Reads the clock and advances frame, game and unscaled time.
    static void BeginFrame();
    // Enters the next due fixed step and returns true, or returns false when none is due.
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
