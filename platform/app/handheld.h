#pragma once
// The phone's vibration motor. Headless there is none: each request is counted so tests can see it.
// Safe to call from any thread.

namespace engine {

class Handheld {
  public:
    static void Vibrate();

    static int vibrationCount();
    static void ResetVibrationCount();
};

}  // namespace engine
