/*
 * Translates the SDK's events for the analytics client and brings the client's remote
 * configuration into PlayerPrefs. The public progression calls both end in SendProgression, which
 * reads and rewrites one stored clock value, so each event sets the starting point for the next
 * one's duration. Initialize and the client's update notification both start the same copying
 * coroutine, which waits for the configuration, writes its members and then lets the settings
 * apply them. Failures in reading or applying it are logged and do not reach the caller.
 */
#include "sdk/analytics/game_analytics_utils.h"

#include <cmath>
#include <exception>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/game_analytics.h"
#include "platform/core/tasks/waits.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/core/type_name.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"

namespace SDK::QGameAnalytics {

namespace ga = engine::analytics;
using Core::SDKDebug;
using engine::PlayerPrefs;

namespace {

constexpr std::string_view kSpendKey = "GASpend";

ga::GAProgressionStatus ClientStatus(Core::GAProgressionStatus status) {
    switch (status) {
        case Core::GAProgressionStatus::Start:
            return ga::GAProgressionStatus::Start;
        case Core::GAProgressionStatus::Complete:
            return ga::GAProgressionStatus::Complete;
        case Core::GAProgressionStatus::Fail:
            return ga::GAProgressionStatus::Fail;
    }
    // Reached only by a value that is none of the enumerators above, such as a number cast to the
    // type.
    return ga::GAProgressionStatus::Undefined;
}

ga::GAAdAction ClientAction(Core::GAAdAction action) {
    const auto value = static_cast<int>(action);
    // The number is carried over unchanged from 1 to 6; 0 or 7 gives Undefined. The check comes
    // before the cast so that no unlisted number reaches the client.
    return value >= 1 && value <= 6 ? static_cast<ga::GAAdAction>(value) : ga::GAAdAction::Undefined;
}

ga::GAAdType ClientType(Core::GAAdType type) {
    const auto value = static_cast<int>(type);
    return value >= 1 && value <= 7 ? static_cast<ga::GAAdType>(value) : ga::GAAdType::Undefined;
}

// Only for errors other than None: the client's numbering is one lower, and unknown values are Undefined.
ga::GAAdError ClientReason(Core::GAAdError error) {
    const auto value = static_cast<int>(error);
    // For example, 2 becomes 1 and 7 becomes 6, while 1 and 8 fall outside the range and give
    // Undefined.
    return value >= 2 && value <= 7 ? static_cast<ga::GAAdError>(value - 1) : ga::GAAdError::Undefined;
}

// A remote-configuration member as the key-value store keeps it. The configuration is read as
// ordered_json so members are copied in document order.
std::string MemberText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::string:
            // Taken as the bare text: dump would keep the JSON quotation marks and escapes in the
            // stored value.
            return value.get<std::string>();
        case nlohmann::ordered_json::value_t::null:
            // A null member is stored as empty text, not as the word null, and replaces an earlier
            // value under that name.
            return {};
        case nlohmann::ordered_json::value_t::boolean:
            return engine::text::FormatBool(value.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        // The parser gives non-negative integers this type and negative ones the signed type, so
        // large values above the signed range keep their digits.
        case nlohmann::ordered_json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return engine::text::FormatDouble(value.get<double>());
        default:
            // Arrays and objects are stored as JSON text indented by two spaces, so a reader has
            // to parse them again.
            return value.dump(2);
    }
}

}  // namespace

void GameAnalyticsUtils::Initialize() {
    // Added before the client starts, so that an update announced during its start already finds
    // the listener.
    ga::GameAnalytics::AddRemoteConfigsUpdatedListener([] { OnRemoteConfigsUpdatedEvent().Forget(); });
    ga::GameAnalytics::Initialize();
    // The first copy does not depend on a notification. If one arrives as well, a second copy runs
    // and writes the same keys again.
    OnRemoteConfigsUpdatedEvent().Forget();
    SDKDebug::Log("GameAnalyticsUtils:Initialize");
}

void GameAnalyticsUtils::NewDesignEvent(std::string_view eventName) {
    ga::GameAnalytics::NewDesignEvent(eventName);
}

void GameAnalyticsUtils::NewProgressionEvent(int level, Core::GAProgressionStatus status) {
    SendProgression(level, std::nullopt, status);
}

void GameAnalyticsUtils::NewProgressionEvent(int level, std::string_view stage,
                                             Core::GAProgressionStatus status) {
    // An empty stage still counts as a stage and is sent as "Stage_"; only the overload without
    // the parameter leaves the stage out.
    SendProgression(level, fmt::format("Stage_{}", stage), status);
}

void GameAnalyticsUtils::SendProgression(int level, const std::optional<std::string>& stage,
                                         Core::GAProgressionStatus status) {
    // Read once, so the end of the reported span and the start of the next one are the same
    // instant and no time falls between them.
    const float clock = engine::Time::time();
    const std::string levelName = fmt::format("Level_{0}", level);
    switch (status) {
        case Core::GAProgressionStatus::Start:
            if (stage) {
                ga::GameAnalytics::NewProgressionEvent(ga::GAProgressionStatus::Start, levelName, *stage);
            } else {
                ga::GameAnalytics::NewProgressionEvent(ga::GAProgressionStatus::Start, levelName);
            }
            break;
        case Core::GAProgressionStatus::Complete:
        case Core::GAProgressionStatus::Fail: {
            // With no stored value the default is the current clock, so the reported time is 0.
            // With 12.5 stored and the clock at 75.25, the difference of 62.75 is sent as 62.
            const float spendSince = PlayerPrefs::GetFloat(kSpendKey, clock);
            const int seconds = static_cast<int>(std::trunc(clock - spendSince));
            if (stage) {
                ga::GameAnalytics::NewProgressionEvent(ClientStatus(status), levelName, *stage,
                                                       "Spend_Seconds", seconds);
            } else {
                ga::GameAnalytics::NewProgressionEvent(ClientStatus(status), levelName, "Spend_Seconds",
                                                       seconds);
            }
            break;
        }
    }
    // Written after the stored value has been used, and for every status. A Start at 10, a Fail at
    // 40 and a Complete at 100 therefore report 30 and then 60 seconds, not 90.
    PlayerPrefs::SetFloat(kSpendKey, clock);
}

void GameAnalyticsUtils::NewAdEvent(Core::GAAdAction adAction, Core::GAAdType adType,
                                    std::optional<std::string_view> adPlacement, Core::GAAdError adError) {
    const std::string placement =
        adPlacement ? std::string(*adPlacement)
                    : fmt::format("{0}_{1}", engine::EnumName(adType), engine::EnumName(adAction));
    SDKDebug::Log(fmt::format("{0} {1} {2} {3} {4} {5}", "NewAdEvent", engine::EnumName(adAction),
                              engine::EnumName(adType), engine::EnumName(adError),
                              Core::SDKSettings::Required().AdSdk(), placement));
    const std::string adSdk = Core::SDKSettings::Required().AdSdk();
    // None takes the overload without a reason, so the event carries no error field instead of an
    // Undefined one.
    if (adError == Core::GAAdError::None) {
        ga::GameAnalytics::NewAdEvent(ClientAction(adAction), ClientType(adType), adSdk, placement);
    } else {
        ga::GameAnalytics::NewAdEvent(ClientAction(adAction), ClientType(adType), adSdk, placement,
                                      ClientReason(adError));
    }
}

engine::Task<> GameAnalyticsUtils::OnRemoteConfigsUpdatedEvent() {
    SDKDebug::Log("GameAnalyticsUtils:OnRemoteConfigsUpdatedEvent");
    // An update notification may come in on another thread; after this wait the rest, including
    // the PlayerPrefs writes, runs on the player loop.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil([] { return ga::GameAnalytics::IsRemoteConfigsReady(); });
    try {
        // A parse error leaves for the catch block before any key is written, so the stored values
        // and the settings stay as they were.
        const auto configs =
            nlohmann::ordered_json::parse(ga::GameAnalytics::GetRemoteConfigsContentAsString());
        // An array would also pass through items(), with its indices "0", "1" and so on as keys,
        // and would be stored under those names.
        if (!configs.is_object())
            throw std::invalid_argument("the remote configuration is not a JSON object");
        SDKDebug::Log(fmt::format("{0}:{1}", "GameAnalyticsUtils", configs.dump(2)));
        // A key already in the store is overwritten; keys that the configuration does not mention
        // keep their value.
        for (const auto& [key, value] : configs.items()) PlayerPrefs::SetString(key, MemberText(value));
        Core::SDKSettings::Required().RemoteConfigsUpdate();
    } catch (const std::exception& error) {
        SDKDebug::LogError(fmt::format("{0}:{1} {2}", "GameAnalyticsUtils", "OnRemoteConfigsUpdatedEvent",
                                       fmt::format("{}: {}", engine::TypeName(typeid(error)), error.what())));
    }
}

}  // namespace SDK::QGameAnalytics
