#include "sdk/core/wall_clock.h"

#include <utility>

namespace SDK::Core {
namespace {

WallClock::Source& source() {
    static WallClock::Source current;
    return current;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return source() ? source()() : std::chrono::system_clock::now();
}

void WallClock::SetSource(Source replacement) {
    source() = std::move(replacement);
}

}  // namespace SDK::Core
