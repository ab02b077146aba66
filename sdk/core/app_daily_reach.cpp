/*
 * Keeps a running count of the day's use and a list of thresholds not yet reached. Awake restores
 * or resets the stored count and builds the list from it, which Update then relies on. Each frame
 * the list is checked first and time is added only while something is left in it. The focus,
 * pause, quit and destroy callbacks write the count back to PlayerPrefs.
 */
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

void AppDailyReach::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());

    day_->timer = PlayerPrefs::GetFloat(timerKey, 0.0f);
    day_->dater = PlayerPrefs::GetString(daterKey, "");
    const std::string today = engine::text::FormatDate(WallClock::Now());
    if (day_->dater != today) {
        day_->timer = 0.0f;
        PlayerPrefs::SetFloat(timerKey, day_->timer);
        PlayerPrefs::SetString(daterKey, today);
    }
    for (const int m : minutes) {
        const int threshold = m * 60;
        // A threshold at or below the restored count was dealt with in an earlier run: with 700
        // seconds stored, 600 is skipped and 900 is queued.
        if (static_cast<float>(threshold) <= day_->timer) continue;
        if (!day_->seconds) day_->seconds.emplace();
        // Keeps a minute value listed twice from raising its event twice.
        if (std::find(day_->seconds->begin(), day_->seconds->end(), threshold) == day_->seconds->end())
            day_->seconds->push_back(threshold);
    }
}

void AppDailyReach::Update() {
    if (CheckThresholds()) day_->timer += engine::Time::unscaledDeltaTime();
}

bool AppDailyReach::CheckThresholds() {
    if (!day_->seconds || day_->seconds->empty()) return false;
    // Runs backwards so that erasing an entry does not shift those still to be visited; the index
    // is signed because the loop ends at -1.
    for (auto i = static_cast<std::ptrdiff_t>(day_->seconds->size()) - 1; i >= 0; --i) {
        const int threshold = (*day_->seconds)[static_cast<std::size_t>(i)];
        if (static_cast<float>(threshold) > day_->timer) continue;
        // Stored before the event goes out, so a run that ends right afterwards finds the
        // threshold already passed on its next wake.
        SaveTimer();
        // Only 900 and 600 seconds have an event; another threshold just saves the count and
        // leaves the list.
        if (threshold == 15 * 60) AppTrackEventUtils::TrackEvent(AppTrackEventName::Daily_reach_15min);
        if (threshold == 10 * 60) AppTrackEventUtils::TrackEvent(AppTrackEventName::Daily_reach_10min);
        day_->seconds->erase(day_->seconds->begin() + i);
    }
    return !day_->seconds->empty();
}

void AppDailyReach::SaveTimer() {
    PlayerPrefs::SetFloat(timerKey, day_->timer);
    SDKDebug::Log(fmt::format("{0} {1} timer:{2}", "AppDailyReach", "TimerSaved",
                              engine::text::FormatFloat(day_->timer)));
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
