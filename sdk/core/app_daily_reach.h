#pragma once
// AppDailyReach: counts the seconds the app is in use each local day and raises the tracked events
// Daily_reach_10min and Daily_reach_15min when the day's use passes 10 and 15 minutes. The count
// lives in the key-value store ("AppDailyReach_Timer", float seconds, for the day in
// "AppDailyReach_Dater", "yyyyMMdd" from WallClock), so several runs of one day add up. The day is
// compared only when the component wakes: a run past midnight keeps counting into the day it
// started on. On a new day the zero timer is stored before the new day, so a crash in between
// can never carry yesterday's count into today.
//
// It counts real (unscaled) frame time while a threshold of the day is open, and saves the count at
// every threshold, on losing focus, on pause, on quit and on destruction. Its object survives scene
// loads. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/mono_behaviour.h"

namespace SDK::Core {

class AppDailyReach final : public engine::MonoBehaviour {
  public:
    static constexpr const char* timerKey = "AppDailyReach_Timer";
    static constexpr const char* daterKey = "AppDailyReach_Dater";

    AppDailyReach() = default;
    // A copy has the same thresholds; its day comes from its own Awake.
    AppDailyReach(const AppDailyReach& other) = default;

    // The day's thresholds in minutes (0 to 15), as set on the component.
    std::vector<int> minutes{10, 15};

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Raises the events of the thresholds reached; true while some remain open.
    bool CheckThresholds();
    void SaveTimer();

    struct Day {
        std::optional<std::vector<int>> seconds;  // today's open thresholds, in seconds
        float timer = 0.0f;
        std::string dater;
    };
    engine::Fresh<Day> day_;
};

}  // namespace SDK::Core
