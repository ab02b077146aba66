#pragma once
// SDKSettings: the SDK's whole configuration (ad network and ids, app-open/banner/interstitial
// timing, retry delay, the native-ad panel's rewards, the rule-based app events). One asset, the
// resource "SDKSettings" (assets/resources/SDKSettings.json, through engine::Resources), loaded on
// the first Instance() and held until the engine unloads its resources (Engine::Reset), when the
// next Instance() loads it again. Values change at run time only through RemoteConfigsUpdate(),
// which takes "AppOpenFollow" and "VantoCountdown" from the key-value store where the analytics
// wrapper copied the remote configuration; nothing is written back.
//
// The asset file is a JSON object of field names to values, read by the scene's field reader
// (field_traits.h): a field it leaves out keeps the new-asset value below, an unknown field or a
// value of the wrong kind refuses the file. Enums are given by member name or number. A text field
// that is absent or null is the empty text (the "no value" of the original null). The secret
// fields (game secret, client and app tokens) are settings like the others and are never logged:
// errors name the file and the field, never a value.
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
#include "sdk/core/setting.h"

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

    // The serialised fields in the asset's order, each with its new-asset value; data names each
    // one in sdk_settings.cpp. Those whose property has a rule of its own are private, below.

    // Ad network
    std::string AdSdk() const;  // member name of adSdk: "VANTO", "None", or the number
    Setting<bool> Launcher{false};
    Setting<std::string> AdmobAppId;
    std::string AdmobBannerId() const;
    std::string AdmobRewardedId() const;
    std::string AdmobAppOpenId() const;
    std::string AdmobInterstitialId() const;
    Setting<::SDK::Core::AdmobAdSize> AdmobAdSize{::SDK::Core::AdmobAdSize::ADAPTIVE};

    // Overseas network
    Setting<bool> OverseasDebugLog{false};
    Setting<std::string> OverseasAppId;
    Setting<std::string> OverseasBannerId;
    Setting<std::string> OverseasRewardedId;
    Setting<std::string> OverseasAppOpenId;
    Setting<std::string> OverseasInterstitialId;
    Setting<std::string> OverseasAdmobAppId;
    Setting<OverseasAdSize> OverseasAdSizeWidth{OverseasAdSize::WRAP_CONTENT};
    Setting<OverseasAdSize> OverseasAdSizeHeight{OverseasAdSize::WRAP_CONTENT};
    Setting<int> OverseasAdSizeWidthInt{600};
    Setting<int> OverseasAdSizeHeightInt{200};
    Setting<float> OverseasAdSizeWidthFloat{0.3f};
    Setting<float> OverseasAdSizeHeightFloat{0.2f};

    // Ad exchange and its native-ad panel
    Setting<std::string> VantoAppId;
    Setting<std::string> VantoAdsId;
    Setting<int> VantoCountdown{60};  // remote override "VantoCountdown"
    Setting<int> VantoMinReward{100};
    Setting<int> VantoAddReward{100};
    Setting<int> VantoMaxReward{1000};

    // Analytics, attribution and social clients
    Setting<std::string> GameAnalyticsGameKey;
    Setting<std::string> GameAnalyticsGameSecret;
    Setting<std::string> AdjustAppToken;
    Setting<::SDK::Core::AdjustEnvironment> AdjustEnvironment{::SDK::Core::AdjustEnvironment::Sandbox};
    Setting<AdjustLogLevel> AdAdjustLogLevel{AdjustLogLevel::Verbose};  // the field adjustLogLevel
    Setting<std::string> AdjustDefaultTracker;
    Setting<bool> AdjustDefaultTrackerEnable{false};
    Setting<std::string> FacebookAppName;
    Setting<std::string> FacebookAppId;
    Setting<std::string> FacebookClientToken;

    // Ad timing
    Setting<bool> AppOpenBefore{true};
    Setting<bool> AppOpenLaunch{true};
    Setting<int> AppOpenLaunchCountdown{5};
    Setting<bool> AppOpenResume{true};
    Setting<bool> AppOpenFollow{true};  // remote override "AppOpenFollow"
    Setting<bool> BannerViewVisible{true};
    Setting<int> BannerRefreshCountdown{30};
    Setting<AdPosition> BannerViewPosition{AdPosition::Bottom};
    Setting<int> InterstitialLoopCountdown{60};
    Setting<int> RetryDelay{3};

    // Rule-based app events by name; for a name listed twice the first entry counts.
    const std::map<AppTrackEventName, AppTrackEvent>& AppTrackEvents() const { return appTrackEventDict; }

    // Applies the stored remote values of "AppOpenFollow" and "VantoCountdown".
    void RemoteConfigsUpdate();

  private:
    static void RemoteConfigUpdate(bool& value, std::string_view key);
    static void RemoteConfigUpdate(int& value, std::string_view key);
    void BuildAppTrackEventDict();

    ::SDK::Core::AdSdk adSdk = ::SDK::Core::AdSdk::None;
    bool admobTest = false;  // swaps the four test unit ids in
    std::string admobBannerId;
    std::string admobRewardedId;
    std::string admobAppOpenId;
    std::string admobInterstitialId;
    std::vector<AppTrackEvent> appTrackEvents;

    std::map<AppTrackEventName, AppTrackEvent> appTrackEventDict;

    // The field names of the asset, registered with the scene's reflection table.
    static const bool fieldsRegistered_;
};

struct SDKSettingsParseResult {
    std::unique_ptr<SDKSettings> settings;  // null on failure
    std::string error;                      // names the source and the field, never a value
};

}  // namespace SDK::Core
