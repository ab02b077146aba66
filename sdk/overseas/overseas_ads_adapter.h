#pragma once
// OverseasAdsAdapter: the ads adapter of the phone maker's overseas ad network, whose SDK runs on
// the Java side (reached through an IOverseasBridge). The SDK start-up makes one and calls
// Initialize, which starts the SDK; the SDK's onInitComplete makes the adapter initialised (ads_adapter.h):
// the handlers then drive the loads of the app-open, banner, interstitial and rewarded formats.
//
// Each loaded ad gets an AdListener; its impressions are reported to the tracking SDK (revenue 0),
// its clicks to analytics, its close makes the app-open follow-up (SDKSettings::AppOpenFollow) and,
// for the interstitial while the timed one runs, the timed interstitial's next wait. Shows run on
// the Android UI thread, each holding the ad it shows, so a reload meanwhile takes nothing from it.
// A rewarded show grants its reward at most once, however often the SDK reports it; the game's
// reward and failure actions run on the main thread. The banner goes into the activity's content
// view at the settings' place and size; each impression publishes its height as a share of the
// activity's (0 for an activity without height) and arms a refresh SDKSettings::BannerRefreshCountdown
// seconds of real time later, which a newer impression replaces.
//
// Threads: every listener logs on the SDK thread that calls it and hands its effect to the main
// thread, where all of the adapter's state lives (load states, values, handlers, routines, the held
// ads, the settings reads). A second onInitComplete, even at the same moment on another thread,
// changes nothing. Only the banner's view changes run on the UI thread. No exception goes back to
// Java. A load that fails on the C++ side (a Java exception) is logged and counts as a load error, so
// the format retries.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/ads_adapter.h"
#include "sdk/overseas/overseas_bridge.h"

namespace SDK::QOverseas {

class OverseasAdsAdapter final : public QAds::AdsAdapter {
  public:
    explicit OverseasAdsAdapter(std::shared_ptr<IOverseasBridge> bridge);

    void Initialize() override;
    void ShowAppOpenAd() override;
    void ShowBannerView(bool visible) override;
    void ShowInterstitialAd(const std::optional<std::string>& adPlacement) override;
    void ShowRewardedAd(const std::optional<std::string>& adPlacement, std::function<void()> onRewarded,
                        std::function<void()> onFailed) override;

  protected:
    void LoadAppOpenAd() override;
    void DestroyAppOpenAd() override;
    void LoadBannerView() override;
    void DestroyBannerView() override;
    void LoadInterstitialAd() override;
    void DestroyInterstitialAd() override;
    void LoadRewardedAd() override;
    void DestroyRewardedAd() override;

  private:
    // The activity's size when a banner was asked for, for that banner's callbacks.
    struct ActivitySize {
        int width = 0;
        int height = 0;
    };
    // The banner's view, built on the UI thread and measured on the SDK's threads.
    class SharedView {
      public:
        std::shared_ptr<OverseasView> Get() const;
        void Set(std::shared_ptr<OverseasView> view);

      private:
        mutable std::mutex mutex_;
        std::shared_ptr<OverseasView> view_;
    };
    // One rewarded show: the caller's actions.
    struct RewardedShow {
        std::function<void()> onRewarded;
        std::function<void()> onFailed;
    };

    // What the interstitial and rewarded formats have alike, for one of them.
    struct FullScreen {
        std::string_view loadName;  // the load operation, as its error line names it
        Core::AdFormat format;
        Core::GAAdType type;
        std::unique_ptr<QAds::AdsLoadHandler>& handler;
        Core::BindableProperty<bool>& loaded;
        std::shared_ptr<OverseasAd>& ad;
        const std::optional<std::string>& placement;
        std::string adUnitId;
        std::shared_ptr<AdLoadListener> (*makeListener)();
        void (IOverseasBridge::*load)(const std::string&, const std::shared_ptr<AdLoadListener>&);
        void (OverseasAdsAdapter::*destroy)();
        void (OverseasAdsAdapter::*onLoaded)(const std::shared_ptr<OverseasAd>&);
    };
    using FullScreenOf = FullScreen (OverseasAdsAdapter::*)();
    FullScreen Interstitial();
    FullScreen Rewarded();
    // Destroys the held ad, marks the format not loaded and asks for one.
    void LoadFullScreenAd(FullScreenOf of);
    // The loaded ad held, its handler told, its impressions and clicks reported; the listener is
    // the format's to finish and attach.
    std::shared_ptr<AdListener> TakeFullScreenAd(FullScreenOf of, const std::shared_ptr<OverseasAd>& ad);
    static void DestroyHeld(std::string_view logLine, std::shared_ptr<OverseasAd>& ad);

    // Format handlers, on the main thread
    void OnAppOpenAdLoaded(const std::shared_ptr<OverseasAd>& ad);
    void OnInterstitialAdLoaded(const std::shared_ptr<OverseasAd>& ad);
    void OnInterstitialAdClose();
    void OnInterstitialAdError();
    void OnRewardedAdLoaded(const std::shared_ptr<OverseasAd>& ad);
    void OnReward(RewardedShow& show);
    void OnRewardFailed(const RewardedShow& show);
    void OnTemplateAdLoaded(const std::shared_ptr<OverseasAd>& ad, ActivitySize activity);
    void OnBannerExposed(int width, int height, ActivitySize activity);
    engine::Task<> RefreshBannerView(engine::CancellationToken token, engine::CancellationToken lifetime);
    void ReleaseBanner(const std::shared_ptr<OverseasAd>& ad);
    void FollowUpWithAppOpenAd();
    // A show with nothing to show, or one that could not be posted.
    void MissedInterstitialShow();

    std::shared_ptr<IOverseasBridge> bridge_;
    std::shared_ptr<OverseasAd> appOpenAd;
    std::shared_ptr<OverseasAd> templateAd;
    std::shared_ptr<SharedView> templateView = std::make_shared<SharedView>();
    std::optional<ContentView> activityView;
    std::optional<engine::CancellationTokenSource> bannerViewCts;
    std::shared_ptr<OverseasAd> interstitialAd;
    std::shared_ptr<OverseasAd> rewardedAd;
};

}  // namespace SDK::QOverseas
