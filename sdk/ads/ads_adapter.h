#pragma once
// AdsAdapter: what every ad network adapter shares, under the facade's IAdsAdapter. It owns the ad
// state that the facade hands out (the app's readiness, the app-open load state, the banner's
// height, the interstitial and rewarded flags), the four load handlers, the app-open ad at launch
// and on the return to the foreground, and the timed interstitial with its countdown. A subclass
// drives its own network: it loads, shows and destroys, and sets Initialized(true) once the network
// is ready, which makes the banner, interstitial and rewarded handlers (their first loads follow one
// frame later), starts the app-open launch flow and subscribes to the app-state event.
//
// The launch flow (SDKSettings AppOpenLaunch, AppOpenLaunchCountdown, AppOpenBefore): it loads the
// app-open ad until it reads Loaded, asking again on the next frame after a failure or a close, for
// at most AppOpenLaunchCountdown seconds of game time; then, once AppOpenBefore or OnAppLoaded allows,
// it shows a loaded ad and waits until the ad has left Loaded (closed or failed). Only then does the
// app-open handler exist. The timed interstitial (PlayInterstitialAd) waits InterstitialLoopCountdown
// seconds of game time less the countdown's Duration, plays the countdown and shows; the network
// adapter restarts it after each close, error or missed show while it runs, until StopInterstitialAd.
//
// What a subclass keeps to: each Load... first destroys the format's ad, marks the format not loaded
// (app-open: Loading; interstitial, rewarded: false), then asks for one ad; a load that fails on its
// own counts as a load error. Each outcome goes to the format's load handler first (skipped while
// the handler does not exist) and to the format's value second.
//
// Main thread only, all of it: the ad SDK's callbacks reach the adapter through PostToMainThread
// (or the dispatcher directly), so the values' listeners, the handlers and the routines all run on
// the main thread. An adapter that is destroyed drops what was posted to it and ends its routines.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/tasks/tasks.h"
#include "sdk/ads/ads_load_handler.h"
#include "sdk/ads/i_ads_adapter.h"
#include "sdk/core/app_state_event_client.h"
#include "sdk/core/bindable_property.h"
#include "sdk/core/sdk_enums.h"
#include "sdk/core/sdk_thread_dispatcher.h"

namespace SDK::QAds {

class AdsAdapter : public IAdsAdapter {
  public:
    // How the adapter subscribes to foreground and background changes.
    using AppStateSubscription = std::function<void(Core::IAppStateEventClient::Handler)>;
    // AppStateEventNotifier's event, over the SDK's Java notifier.
    static AppStateSubscription AppStateEvent();

    ~AdsAdapter() override;
    AdsAdapter(const AdsAdapter&) = delete;
    AdsAdapter& operator=(const AdsAdapter&) = delete;

    // The ad state
    Core::BindableProperty<bool>& OnAppLoaded() final { return onAppLoaded; }
    Core::IReadonlyBindableProperty<Core::AdLoadState>& OnLoadAppOpenAd() final { return onLoadAppOpenAd; }
    Core::IReadonlyBindableProperty<float>& OnLoadBannerView() final { return onLoadBannerView; }
    Core::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() final { return onLoadInterstitialAd; }
    Core::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() final { return onLoadRewardedAd; }

    // The timed interstitial: (re)starts the wait; stops it.
    void PlayInterstitialAd() override;
    void StopInterstitialAd() override;

  protected:
    explicit AdsAdapter(AppStateSubscription subscribeToAppState = AppStateEvent());

    bool Initialized() const { return initialized; }
    void Initialized(bool value);

    // The network's own operations
    virtual void LoadAppOpenAd() = 0;
    virtual void DestroyAppOpenAd() = 0;
    virtual void LoadBannerView() = 0;
    virtual void DestroyBannerView() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void DestroyInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void DestroyRewardedAd() = 0;

    // Tells `handler` an outcome, unless the handler does not exist yet.
    static void Tell(const std::unique_ptr<AdsLoadHandler>& handler, void (AdsLoadHandler::*outcome)());

    // An action for a callback on any thread: it hands `effect`, with the arguments it was called
    // with, to the main thread, where it runs unless the adapter is gone by then.
    template <class F>
    auto OnMainThread(F effect) const {
        return [lifetime = lifetime_.Token(), effect = std::move(effect)](const auto&... args) {
            Core::SDKThreadDispatcher::RunOnMainThread([lifetime, effect, args...] {
                if (!lifetime.IsCancellationRequested()) effect(args...);
            });
        };
    }
    // Cancelled when the adapter is destroyed; a routine of the subclass waits with it.
    engine::CancellationToken Lifetime() const { return lifetime_.Token(); }

    Core::BindableProperty<Core::AdLoadState> onLoadAppOpenAd{Core::AdLoadState::None};
    Core::BindableProperty<float> onLoadBannerView{0.0f};
    Core::BindableProperty<bool> onLoadInterstitialAd{false};
    Core::BindableProperty<bool> onLoadRewardedAd{false};
    std::unique_ptr<AdsLoadHandler> appOpenHandler;
    std::unique_ptr<AdsLoadHandler> bannerHandler;
    std::unique_ptr<AdsLoadHandler> interstitialHandler;
    std::unique_ptr<AdsLoadHandler> rewardedHandler;
    bool bannerViewVisible;
    std::optional<engine::CancellationTokenSource> interstitialCts;  // set while the timed interstitial runs
    std::optional<std::string> interstitialAdPlacement;
    std::optional<std::string> rewardedAdPlacement;

  private:
    engine::Task<> InitAppOpenAd(engine::CancellationToken lifetime);
    void OnAppStateChanged(Core::AppState state);
    engine::Task<> PlayInterstitialAd(engine::CancellationToken token, engine::CancellationToken lifetime);

    bool initialized = false;
    Core::BindableProperty<bool> onAppLoaded{false};
    AppStateSubscription subscribeToAppState_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace SDK::QAds
