#pragma once
// The phone's vibration motor. Headless there is none: each request is counted so tests can see it;
// the count is 0 again after an engine reset. Safe to call from any thread.

namespace engine {

class Handheld {
  public:
    static void Vibrate();

    static int vibrationCount();
};

}  // namespace engine
