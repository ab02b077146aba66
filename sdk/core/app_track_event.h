#pragma once
// AppTrackEvent: one rule-based app event as the settings asset lists it (which event, by which rule,
// and which tracking clients should get it). A plain record read from the settings; the tracking
// clients read the flags and the token, AppTrackEventUtils only the name and the rule.

#include <string>

#include "sdk/core/sdk_enums.h"

namespace SDK::Core {

class AppTrackEvent {
  public:
    AppTrackEventName EventName() const { return eventName; }
    const std::string& AdjustToken() const { return adjustToken; }
    AppTrackEventRule EventRule() const { return eventRule; }
    bool Adjust() const { return adjust; }
    bool Facebook() const { return facebook; }
    bool Firebase() const { return firebase; }

    // Every serialised field in declaration order, for the settings reader.
    template <class Self, class F>
    static void ForEachField(Self& self, F&& field) {
        field("eventDesc", self.eventDesc);
        field("eventName", self.eventName);
        field("adjustToken", self.adjustToken);
        field("eventRule", self.eventRule);
        field("eventNote", self.eventNote);
        field("adjust", self.adjust);
        field("facebook", self.facebook);
        field("firebase", self.firebase);
    }

  private:
    std::string eventDesc;
    AppTrackEventName eventName = AppTrackEventName::None;
    std::string adjustToken;
    AppTrackEventRule eventRule = AppTrackEventRule::None;
    std::string eventNote;
    bool adjust = false;
    bool facebook = false;
    bool firebase = false;
};

}  // namespace SDK::Core
