/*
 * Decides from an event's rule and its stored text whether the event goes out now, then passes it
 * to the clients and records the new text. The player prefs carry the state between calls:
 * TextToSend only reads them, and TrackEvent writes them after the clients have run. Ad events
 * skip settings, rules and storage and go straight to the same lazily built clients.
 */
#include "sdk/core/app_track_event_utils.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/app_track_event_client.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/wall_clock.h"

namespace SDK::Core {
namespace {

// The clients, made and initialised on first use.
std::vector<std::unique_ptr<IAppTrackEventClient>>& clients() {
    // If a factory or Initialize throws, the static stays unset and the next call builds the whole
    // list again.
    static std::vector<std::unique_ptr<IAppTrackEventClient>> made = [] {
        std::vector<std::unique_ptr<IAppTrackEventClient>> list;
        for (const auto& factory : AppTrackEventClientFactories()) {
            auto client = factory();
            client->Initialize();
            list.push_back(std::move(client));
        }
        return list;
    }();
    return made;
}

std::tm LocalTime(WallClock::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r need not read the time zone itself, so tzset picks up a changed zone first.
    tzset();
    localtime_r(&seconds, &local);
    return local;
}

std::string DateTimeText(const std::tm& t) {
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 100 print as 01 and 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

std::optional<std::string> TextToSend(AppTrackEventRule rule, const std::string& key) {
    const std::tm now = LocalTime(WallClock::Now());
    switch (rule) {
        case AppTrackEventRule::FirstOnce:
        case AppTrackEventRule::FirstTime:
            // Presence alone counts, so text stored under another rule for this event also blocks
            // it.
            if (engine::PlayerPrefs::HasKey(key)) return std::nullopt;
            return DateTimeText(now);
        case AppTrackEventRule::EveryTime:
            return DateTimeText(now);
        case AppTrackEventRule::EveryDay: {
            // Zeroing the time gives calls at 09:15 and 18:40 the same text, so the second is
            // dropped; a different date, even an earlier one, sends again.
            std::tm midnight = now;
            midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
            std::string today = DateTimeText(midnight);
            if (today == engine::PlayerPrefs::GetString(key, "")) return std::nullopt;
            return today;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

void AppTrackEventUtils::TrackEvent(AppTrackEventName eventName) {
    const auto& events = SDKSettings::Required().AppTrackEvents();
    const auto found = events.find(eventName);
    if (found == events.end()) return;
    const AppTrackEvent& entry = found->second;
    const std::string key = engine::EnumName(eventName);

    const std::optional<std::string> text = TextToSend(entry.EventRule(), key);
    SDKDebug::Log(
        fmt::format("{0} {1} {2} {3}", "AppTrackEventClient", "TrackEvent", key, text.value_or("")));
    if (!text) return;
    for (const auto& client : clients()) client->TrackEvent(entry);
    engine::PlayerPrefs::SetString(key, *text);
}

void AppTrackEventUtils::TrackAdEvent(double value, std::string_view currency, std::string_view unitId,
                                      std::string_view format, std::string_view source) {
    for (const auto& client : clients()) client->TrackAdEvent(value, currency, unitId, format, source);
}

}  // namespace SDK::Core
