#include "sdk/core/app_daily_reach.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/reflection.h"
#include "sdk/core/app_track_event_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/wall_clock.h"

namespace SDK::Core {

using engine::PlayerPrefs;

// Scenes may carry the component with their own thresholds.
static const auto registration =
    engine::RegisterComponent<AppDailyReach>("AppDailyReach").Field("minutes", &AppDailyReach::minutes);

// A copy is a new component with the same thresholds; its day state comes from its own Awake.
AppDailyReach::AppDailyReach(const AppDailyReach& other) : MonoBehaviour(other), minutes(other.minutes) {
}

void AppDailyReach::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());

    timer = PlayerPrefs::GetFloat(timerKey, 0.0f);
    dater = PlayerPrefs::GetString(daterKey, "");
    const std::string today = engine::text::FormatDate(WallClock::Now());
    if (dater != today) {
        timer = 0.0f;
        PlayerPrefs::SetFloat(timerKey, timer);
        PlayerPrefs::SetString(daterKey, today);
    }
    for (const int m : minutes) {
        const int threshold = m * 60;
        if (static_cast<float>(threshold) <= timer) continue;
        if (!seconds) seconds.emplace();
        if (std::find(seconds->begin(), seconds->end(), threshold) == seconds->end())
            seconds->push_back(threshold);
    }
}

void AppDailyReach::Update() {
    if (CheckThresholds()) timer += engine::Time::unscaledDeltaTime();
}

bool AppDailyReach::CheckThresholds() {
    if (!seconds || seconds->empty()) return false;
    for (auto i = static_cast<std::ptrdiff_t>(seconds->size()) - 1; i >= 0; --i) {
        const int threshold = (*seconds)[static_cast<std::size_t>(i)];
        if (static_cast<float>(threshold) > timer) continue;
        SaveTimer();
        if (threshold == 15 * 60) AppTrackEventUtils::TrackEvent(AppTrackEventName::Daily_reach_15min);
        if (threshold == 10 * 60) AppTrackEventUtils::TrackEvent(AppTrackEventName::Daily_reach_10min);
        seconds->erase(seconds->begin() + i);
    }
    return !seconds->empty();
}

void AppDailyReach::SaveTimer() {
    PlayerPrefs::SetFloat(timerKey, timer);
    SDKDebug::Log(
        fmt::format("{0} {1} timer:{2}", "AppDailyReach", "TimerSaved", engine::text::FormatFloat(timer)));
}

void AppDailyReach::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveTimer();
    SDKDebug::Log("AppDailyReach OnApplicationFocus TimerSaved");
}

void AppDailyReach::OnApplicationPause(bool paused) {
    if (!paused) return;
    SaveTimer();
    SDKDebug::Log("AppDailyReach OnApplicationPause TimerSaved");
}

void AppDailyReach::OnApplicationQuit() {
    SaveTimer();
    SDKDebug::Log("AppDailyReach OnApplicationQuit TimerSaved");
}

void AppDailyReach::OnDestroy() {
    SaveTimer();
}

}  // namespace SDK::Core
