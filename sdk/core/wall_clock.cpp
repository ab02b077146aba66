#include "sdk/core/wall_clock.h"

#include <utility>

#include "platform/core/process_state.h"

namespace SDK::Core {
namespace {

// The system clock again after an engine reset.
WallClock::Source& source() {
    static engine::ProcessState<WallClock::Source> current("WallClock");
    return *current;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    return source() ? source()() : std::chrono::system_clock::now();
}

void WallClock::SetSource(Source replacement) {
    source() = std::move(replacement);
}

}  // namespace SDK::Core
