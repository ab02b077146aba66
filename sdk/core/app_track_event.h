#pragma once
// AppTrackEvent: one rule-based app event as the settings asset lists it (which event, by which rule,
// and which tracking clients should get it). A plain record read from the settings; the tracking
// clients read the flags and the token, AppTrackEventUtils only the name and the rule.

#include <string>

#include "sdk/core/sdk_enums.h"
#include "sdk/core/setting.h"

namespace SDK::Core {

class AppTrackEvent {
  public:
    Setting<AppTrackEventName> EventName{AppTrackEventName::None};
    Setting<std::string> AdjustToken;
    Setting<AppTrackEventRule> EventRule{AppTrackEventRule::None};
    Setting<bool> Adjust{false};
    Setting<bool> Facebook{false};
    Setting<bool> Firebase{false};

  private:
    friend class SDKSettings;  // names the fields for the asset reader

    std::string eventDesc;  // the authors' description and note, read by no code
    std::string eventNote;
};

}  // namespace SDK::Core
