#pragma once
// GameAnalyticsUtils: the SDK's way to the game-analytics client. It starts the client, copies the
// client's remote configuration into the key-value store (every member as text under its own
// name) and then applies the settings' remote overrides, and turns the SDK's progression, design
// and ad events into the client's events with the client's numbering.
//
// Progression events carry the time spent: "GASpend" (float, key-value store) holds the engine's
// game clock (Time::time(), frozen at time scale 0) at the last progression event of either form;
// a Complete or Fail reports the clock minus that value, truncated to whole seconds, as its score.
//
// Main thread only. The remote-configuration copy is a task on the player loop: after one frame it
// waits, once per frame, for the configuration to be ready; an update notification from any thread
// only logs and starts another copy, which goes on on the main thread.

#include <optional>
#include <string_view>

#include "platform/core/tasks/task.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::QGameAnalytics {

class GameAnalyticsUtils {
  public:
    static void Initialize();

    static void NewDesignEvent(std::string_view eventName);
    static void NewProgressionEvent(int level, Core::GAProgressionStatus status);
    // `stage` gives the progression name "Stage_<stage>".
    static void NewProgressionEvent(int level, std::string_view stage, Core::GAProgressionStatus status);
    // No placement (std::nullopt) becomes "<type>_<action>", e.g. "AppOpen_Show"; an empty one stays empty.
    static void NewAdEvent(Core::GAAdAction adAction, Core::GAAdType adType,
                           std::optional<std::string_view> adPlacement, Core::GAAdError adError);

  private:
    static void SendProgression(int level, const std::optional<std::string>& stage,
                                Core::GAProgressionStatus status);
    static engine::Task<> OnRemoteConfigsUpdatedEvent();
};

}  // namespace SDK::QGameAnalytics
