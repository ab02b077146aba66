#pragma once
// Our stand-in for the game-analytics client: the calls the SDK's analytics wrapper makes, with the
// client's names. Every event call is appended to a journal (see analytics_journal.h); nothing leaves
// the process. The remote configuration is whatever GameAnalyticsControl last set: until then it is
// not ready and its content is "{}".
//
// Every member may be called from any thread (ad events arrive on the ad SDK's threads). Update
// listeners run on the thread that raises the update, outside the client's lock, so a listener may
// call back into the client.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/analytics/ga_types.h"

namespace engine::analytics {

class GameAnalytics {
  public:
    // Set-up. The secret key is used for nothing here and is neither kept nor logged.
    static void Initialize(std::string_view gameKey = {}, std::string_view secretKey = {});
    static bool IsInitialized();

    // Progression: one to three names, outermost first, optionally with a score.
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02, std::string_view progression03);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01, int score);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02, int score);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02, std::string_view progression03,
                                    int score);

    // Design events: an event id, optionally with a value.
    static void NewDesignEvent(std::string_view eventId);
    static void NewDesignEvent(std::string_view eventId, float value);

    // Ad events, optionally with the reason no ad was had or how long one was shown (milliseconds).
    static void NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                           std::string_view adPlacement);
    static void NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                           std::string_view adPlacement, GAAdError noAdReason);
    static void NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                           std::string_view adPlacement, std::int64_t duration);

    // Remote configuration: a JSON object of member names to values, as text.
    static bool IsRemoteConfigsReady();
    static std::string GetRemoteConfigsContentAsString();

    // The "remote configuration updated" notification. Add returns a handle for Remove.
    using ListenerId = std::uint64_t;
    static ListenerId AddRemoteConfigsUpdatedListener(std::function<void()> listener);
    static void RemoveRemoteConfigsUpdatedListener(ListenerId id);
};

}  // namespace engine::analytics
