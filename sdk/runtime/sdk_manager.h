#pragma once
// SDKManager: the game's one entry to the SDK, a static facade (a service locator with a null
// service). Ad calls go to the process's ads adapter and do nothing at all while there is none;
// analytics, level tracking and rule-based app events go straight to their owners and never depend
// on the adapter. The ad-state properties are the adapter's own values; while there is none (before
// start-up, in a build or test without a network adapter) they are the values of a do-nothing
// adapter, at their defaults: no banner (height 0), nothing loaded.
//
// Start-up: the facade registers the SDK's load-time hooks before the first scene, the main-thread
// dispatcher's (SDKThreadDispatcher::Initialize) and its own. Its own logs, loads the settings asset,
// starts analytics, then makes the adapter with the factory that the network adapter registered
// (SetAdsAdapterFactory, at static initialisation or in an earlier load-time phase: linking
// sdk_overseas registers the overseas network's) and initialises it. Without a registered
// factory the adapter stays null for the process, and the game runs without ads. The adapter, once
// made, is kept until the process ends.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/load_time_hooks.h"
#include "sdk/ads/i_ads_adapter.h"
#include "sdk/core/bindable_property.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::Runtime {

class SDKManager {
  public:
    using AdsAdapterFactory = std::function<std::unique_ptr<QAds::IAdsAdapter>()>;

    SDKManager() = delete;

    // The reward the native-ad panel last granted; 0 until it grants one.
    static Core::BindableProperty<int>& OnVantoRewarded();

    // The adapter's ad state (defaults while there is no adapter)
    static Core::BindableProperty<bool>& OnAppLoaded();
    static Core::IReadonlyBindableProperty<Core::AdLoadState>& OnLoadAppOpenAd();
    static Core::IReadonlyBindableProperty<float>& OnLoadBannerView();
    static Core::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd();
    static Core::IReadonlyBindableProperty<bool>& OnLoadRewardedAd();

    // Ads: forwarded unchanged, nothing without an adapter
    static void ShowAppOpenAd();
    static void ShowBannerView(bool visible);
    static void ShowInterstitialAd(const std::optional<std::string>& adPlacement);
    static void PlayInterstitialAd();
    static void StopInterstitialAd();
    static void ShowRewardedAd(const std::optional<std::string>& adPlacement,
                               std::function<void()> onRewarded, std::function<void()> onFailed);

    // Analytics and tracking
    static void NewDesignEvent(std::string_view eventName);
    static void NewProgressionEvent(int level, Core::GAProgressionStatus status);
    static void NewProgressionEvent(int level, std::string_view stage, Core::GAProgressionStatus status);
    static void TrackGameLevel(int levelNumber, Core::LevelStatus status);  // sends the decimal text
    static void TrackGameLevel(std::string_view levelNumber, Core::LevelStatus status);
    static void TrackEvent(Core::AppTrackEventName eventName);

    // Start-up seam for the network adapter; replaces an earlier factory. Takes effect at start-up.
    static void SetAdsAdapterFactory(AdsAdapterFactory factory);

  private:
    friend struct SDKManagerTestAccess;

    static void Initialize();
    static std::unique_ptr<QAds::IAdsAdapter>& adsAdapter();
    static QAds::IAdsAdapter& AdStateAdapter();

    static const engine::LoadTimeHookRegistrar initializeHook;
};

}  // namespace SDK::Runtime
