#pragma once
// WallClock: the local date and time that the SDK's day-based rules read (tracked app events,
// daily reach). The system clock, unless a test sets another source to step across midnight.
// Local time is the process's time zone (TZ). Main thread only.

#include <chrono>
#include <functional>

namespace SDK::Core {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // An empty source means the system clock again.
    static void SetSource(Source source);
};

}  // namespace SDK::Core
