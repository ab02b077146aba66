#pragma once
// AppTrackEventUtils: rule-based app events. TrackEvent looks the event up in the settings'
// AppTrackEvents; an unlisted event is ignored silently. A listed one is logged as
// "AppTrackEventClient TrackEvent <name> <text>" and, when its rule says so, handed to every
// tracking client and its text stored in the key-value store under the event's member name:
//   FirstOnce, FirstTime: the local date and time, only while no entry exists (once per install);
//   EveryTime: the local date and time, always;
//   EveryDay: today's local date at midnight, whenever it differs from the stored text;
//   None (or anything else): never.
// Date-time text is the runtime's invariant general form "MM/dd/yyyy HH:mm:ss" from WallClock.
// A client that throws stops the call: later clients are skipped and nothing is stored.
// Main thread only.

#include <string_view>

#include "sdk/core/sdk_enums.h"

namespace SDK::Core {

class AppTrackEventUtils {
  public:
    static void TrackEvent(AppTrackEventName eventName);
    static void TrackAdEvent(double value, std::string_view currency, std::string_view unitId,
                             std::string_view format, std::string_view source);
};

}  // namespace SDK::Core
