#pragma once
// SDKSettings: the SDK's whole configuration (ad network and ids, app-open/banner/interstitial
// timing, retry delay, the native-ad panel's rewards, the rule-based app events). One asset, the
// resource "SDKSettings" (assets/resources/SDKSettings.json, through engine::Resources), loaded on
// the first Instance() and held until the engine unloads its resources (Engine::Reset), when the
// next Instance() loads it again. Values change at run time only through RemoteConfigsUpdate(),
// which takes "AppOpenFollow" and "VantoCountdown" from the key-value store where the analytics
// wrapper copied the remote configuration; nothing is written back.
//
// The asset file is a JSON object of field names to values; a field it leaves out keeps the
// new-asset value below. Enums are given by member name or number. A text field that is absent or
// null is the empty text (the "no value" of the original null). The secret fields (game secret,
// client and app tokens) are settings like the others and are never logged.
//
// Main thread only: the first access and the overrides run on the main thread, and no field is
// written from another thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/object.h"
#include "sdk/core/app_track_event.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::Core {

struct SDKSettingsParseResult;

class SDKSettings final : public engine::Object {
  public:
    // Admob's published sample ad units, used instead of the configured ids while admobTest is set.
    static constexpr std::string_view AdmobTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr std::string_view AdmobTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr std::string_view AdmobTestAppOpenId = "ca-app-pub-3940256099942544/9257395921";
    static constexpr std::string_view AdmobTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";

    // The settings of the process; loads the resource "SDKSettings" when none is held. Null (with an
    // error in the log) when the resource is missing or unreadable; the next call tries again.
    static SDKSettings* Instance();
    // Instance(), or an exception naming the missing asset: for callers that cannot go on without it.
    static SDKSettings& Required();
    // Makes `settings` the resource "SDKSettings" and holds it (tests, tools). Null only lets go of
    // the held object: the next Instance() takes the resource as the engine has it then.
    static void ReplaceInstance(std::unique_ptr<SDKSettings> settings);
    // Reads an asset file's text or parsed document. `source` names the file in error messages.
    static SDKSettingsParseResult Parse(std::string_view json, std::string_view source = "SDKSettings");
    static SDKSettingsParseResult FromJson(const nlohmann::json& document, std::string_view source);

    // A new asset: every field at its default.
    SDKSettings() : Object("SDKSettings") {}
    SDKSettings(const SDKSettings& other) = default;

    // Ad network
    std::string AdSdk() const;  // member name of adSdk: "VANTO", "None", or the number
    bool Launcher() const { return launcher; }
    const std::string& AdmobAppId() const { return admobAppId; }
    std::string AdmobBannerId() const;
    std::string AdmobRewardedId() const;
    std::string AdmobAppOpenId() const;
    std::string AdmobInterstitialId() const;
    ::SDK::Core::AdmobAdSize AdmobAdSize() const { return admobAdSize; }

    // Overseas network
    bool OverseasDebugLog() const { return overseasDebugLog; }
    const std::string& OverseasAppId() const { return overseasAppId; }
    const std::string& OverseasBannerId() const { return overseasBannerId; }
    const std::string& OverseasRewardedId() const { return overseasRewardedId; }
    const std::string& OverseasAppOpenId() const { return overseasAppOpenId; }
    const std::string& OverseasInterstitialId() const { return overseasInterstitialId; }
    const std::string& OverseasAdmobAppId() const { return overseasAdmobAppId; }
    OverseasAdSize OverseasAdSizeWidth() const { return overseasAdSizeWidth; }
    OverseasAdSize OverseasAdSizeHeight() const { return overseasAdSizeHeight; }
    int OverseasAdSizeWidthInt() const { return overseasAdSizeWidthInt; }
    int OverseasAdSizeHeightInt() const { return overseasAdSizeHeightInt; }
    float OverseasAdSizeWidthFloat() const { return overseasAdSizeWidthFloat; }
    float OverseasAdSizeHeightFloat() const { return overseasAdSizeHeightFloat; }

    // Ad exchange and its native-ad panel
    const std::string& VantoAppId() const { return vantoAppId; }
    const std::string& VantoAdsId() const { return vantoAdsId; }
    int VantoCountdown() const { return vantoCountdown; }
    int VantoMinReward() const { return vantoMinReward; }
    int VantoAddReward() const { return vantoAddReward; }
    int VantoMaxReward() const { return vantoMaxReward; }

    // Analytics, attribution and social clients
    const std::string& GameAnalyticsGameKey() const { return gameAnalyticsGameKey; }
    const std::string& GameAnalyticsGameSecret() const { return gameAnalyticsGameSecret; }
    const std::string& AdjustAppToken() const { return adjustAppToken; }
    ::SDK::Core::AdjustEnvironment AdjustEnvironment() const { return adjustEnvironment; }
    AdjustLogLevel AdAdjustLogLevel() const { return adjustLogLevel; }
    const std::string& AdjustDefaultTracker() const { return adjustDefaultTracker; }
    bool AdjustDefaultTrackerEnable() const { return adjustDefaultTrackerEnable; }
    const std::string& FacebookAppName() const { return facebookAppName; }
    const std::string& FacebookAppId() const { return facebookAppId; }
    const std::string& FacebookClientToken() const { return facebookClientToken; }

    // Ad timing
    bool AppOpenBefore() const { return appOpenBefore; }
    bool AppOpenLaunch() const { return appOpenLaunch; }
    int AppOpenLaunchCountdown() const { return appOpenLaunchCountdown; }
    bool AppOpenResume() const { return appOpenResume; }
    bool AppOpenFollow() const { return appOpenFollow; }
    bool BannerViewVisible() const { return bannerViewVisible; }
    int BannerRefreshCountdown() const { return bannerRefreshCountdown; }
    AdPosition BannerViewPosition() const { return bannerViewPosition; }
    int InterstitialLoopCountdown() const { return interstitialLoopCountdown; }
    int RetryDelay() const { return retryDelay; }

    // Rule-based app events by name; for a name listed twice the first entry counts.
    const std::map<AppTrackEventName, AppTrackEvent>& AppTrackEvents() const { return appTrackEventDict; }

    // Applies the stored remote values of "AppOpenFollow" and "VantoCountdown".
    void RemoteConfigsUpdate();

    // Every serialised field in declaration order, for the asset reader.
    template <class Self, class F>
    static void ForEachField(Self& self, F&& field);

  private:
    static void RemoteConfigUpdate(bool& value, std::string_view key);
    static void RemoteConfigUpdate(int& value, std::string_view key);
    void BuildAppTrackEventDict();

    ::SDK::Core::AdSdk adSdk = ::SDK::Core::AdSdk::None;
    bool launcher = false;
    bool admobTest = false;
    std::string admobAppId;
    std::string admobBannerId;
    std::string admobRewardedId;
    std::string admobAppOpenId;
    std::string admobInterstitialId;
    ::SDK::Core::AdmobAdSize admobAdSize = ::SDK::Core::AdmobAdSize::ADAPTIVE;
    bool overseasDebugLog = false;
    std::string overseasAppId;
    std::string overseasBannerId;
    std::string overseasRewardedId;
    std::string overseasAppOpenId;
    std::string overseasInterstitialId;
    std::string overseasAdmobAppId;
    ::SDK::Core::OverseasAdSize overseasAdSizeWidth = ::SDK::Core::OverseasAdSize::WRAP_CONTENT;
    ::SDK::Core::OverseasAdSize overseasAdSizeHeight = ::SDK::Core::OverseasAdSize::WRAP_CONTENT;
    int overseasAdSizeWidthInt = 600;
    int overseasAdSizeHeightInt = 200;
    float overseasAdSizeWidthFloat = 0.3f;
    float overseasAdSizeHeightFloat = 0.2f;
    std::string vantoAppId;
    std::string vantoAdsId;
    int vantoCountdown = 60;
    int vantoMinReward = 100;
    int vantoAddReward = 100;
    int vantoMaxReward = 1000;
    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsGameSecret;
    std::string adjustAppToken;
    ::SDK::Core::AdjustEnvironment adjustEnvironment = ::SDK::Core::AdjustEnvironment::Sandbox;
    ::SDK::Core::AdjustLogLevel adjustLogLevel = ::SDK::Core::AdjustLogLevel::Verbose;
    std::string adjustDefaultTracker;
    bool adjustDefaultTrackerEnable = false;
    std::string facebookAppName;
    std::string facebookAppId;
    std::string facebookClientToken;
    bool appOpenBefore = true;
    bool appOpenLaunch = true;
    int appOpenLaunchCountdown = 5;
    bool appOpenResume = true;
    bool appOpenFollow = true;
    bool bannerViewVisible = true;
    int bannerRefreshCountdown = 30;
    ::SDK::Core::AdPosition bannerViewPosition = ::SDK::Core::AdPosition::Bottom;
    int interstitialLoopCountdown = 60;
    int retryDelay = 3;
    std::vector<AppTrackEvent> appTrackEvents;

    std::map<AppTrackEventName, AppTrackEvent> appTrackEventDict;
};

struct SDKSettingsParseResult {
    std::unique_ptr<SDKSettings> settings;  // null on failure
    std::string error;                      // names the source and the field, never a value
};

template <class Self, class F>
void SDKSettings::ForEachField(Self& self, F&& field) {
    field("adSdk", self.adSdk);
    field("launcher", self.launcher);
    field("admobTest", self.admobTest);
    field("admobAppId", self.admobAppId);
    field("admobBannerId", self.admobBannerId);
    field("admobRewardedId", self.admobRewardedId);
    field("admobAppOpenId", self.admobAppOpenId);
    field("admobInterstitialId", self.admobInterstitialId);
    field("admobAdSize", self.admobAdSize);
    field("overseasDebugLog", self.overseasDebugLog);
    field("overseasAppId", self.overseasAppId);
    field("overseasBannerId", self.overseasBannerId);
    field("overseasRewardedId", self.overseasRewardedId);
    field("overseasAppOpenId", self.overseasAppOpenId);
    field("overseasInterstitialId", self.overseasInterstitialId);
    field("overseasAdmobAppId", self.overseasAdmobAppId);
    field("overseasAdSizeWidth", self.overseasAdSizeWidth);
    field("overseasAdSizeHeight", self.overseasAdSizeHeight);
    field("overseasAdSizeWidthInt", self.overseasAdSizeWidthInt);
    field("overseasAdSizeHeightInt", self.overseasAdSizeHeightInt);
    field("overseasAdSizeWidthFloat", self.overseasAdSizeWidthFloat);
    field("overseasAdSizeHeightFloat", self.overseasAdSizeHeightFloat);
    field("vantoAppId", self.vantoAppId);
    field("vantoAdsId", self.vantoAdsId);
    field("vantoCountdown", self.vantoCountdown);
    field("vantoMinReward", self.vantoMinReward);
    field("vantoAddReward", self.vantoAddReward);
    field("vantoMaxReward", self.vantoMaxReward);
    field("gameAnalyticsGameKey", self.gameAnalyticsGameKey);
    field("gameAnalyticsGameSecret", self.gameAnalyticsGameSecret);
    field("adjustAppToken", self.adjustAppToken);
    field("adjustEnvironment", self.adjustEnvironment);
    field("adjustLogLevel", self.adjustLogLevel);
    field("adjustDefaultTracker", self.adjustDefaultTracker);
    field("adjustDefaultTrackerEnable", self.adjustDefaultTrackerEnable);
    field("facebookAppName", self.facebookAppName);
    field("facebookAppId", self.facebookAppId);
    field("facebookClientToken", self.facebookClientToken);
    field("appOpenBefore", self.appOpenBefore);
    field("appOpenLaunch", self.appOpenLaunch);
    field("appOpenLaunchCountdown", self.appOpenLaunchCountdown);
    field("appOpenResume", self.appOpenResume);
    field("appOpenFollow", self.appOpenFollow);
    field("bannerViewVisible", self.bannerViewVisible);
    field("bannerRefreshCountdown", self.bannerRefreshCountdown);
    field("bannerViewPosition", self.bannerViewPosition);
    field("interstitialLoopCountdown", self.interstitialLoopCountdown);
    field("retryDelay", self.retryDelay);
    field("appTrackEvents", self.appTrackEvents);
}

}  // namespace SDK::Core
