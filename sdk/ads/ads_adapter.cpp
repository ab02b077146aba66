/*
 * Runs the ad flows that do not depend on the network, calling the subclass to load and show.
 * Initialized(true) starts the launch routine, builds three of the load handlers and subscribes to
 * app states. The launch routine follows the ad by polling onLoadAppOpenAd, which the subclass
 * updates. Waits end through tokens: lifetime_ covers the whole adapter, and interstitialCts,
 * linked to it, covers one run of the timed interstitial.
 */
#include "sdk/ads/ads_adapter.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/core/object.h"
#include "platform/core/text.h"
#include "sdk/ads/ads_count_down.h"
#include "sdk/core/app_state_event_notifier.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"

namespace SDK::QAds {

using Core::AdLoadState;
using Core::SDKDebug;
using Core::SDKSettings;
using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::PlayerLoopTiming;

AdsAdapter::AppStateSubscription AdsAdapter::AppStateEvent() {
    return [](Core::IAppStateEventClient::Handler handler) {
        Core::AppStateEventNotifier::AddAppStateChanged(std::move(handler));
    };
}

AdsAdapter::AdsAdapter(AppStateSubscription subscribeToAppState)
    : bannerViewVisible(SDKSettings::Required().BannerViewVisible()),
      subscribeToAppState_(std::move(subscribeToAppState)) {
}

AdsAdapter::~AdsAdapter() {
    // The app-state subscription is not removed here; its callback checks this token before it
    // touches the adapter.
    lifetime_.Cancel();
}

void AdsAdapter::Tell(const std::unique_ptr<AdsLoadHandler>& handler, void (AdsLoadHandler::*outcome)()) {
    if (handler) ((*handler).*outcome)();
}

void AdsAdapter::Initialized(bool value) {
    // A later call with false does not take the adapter back, and a repeated true builds no second
    // set of handlers or subscription.
    if (initialized || !value) return;
    InitAppOpenAd(lifetime_.Token()).Forget();
    bannerHandler = std::make_unique<AdsLoadHandler>("LoadBannerView", [this] { LoadBannerView(); });
    interstitialHandler =
        std::make_unique<AdsLoadHandler>("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    rewardedHandler = std::make_unique<AdsLoadHandler>("LoadRewardedAd", [this] { LoadRewardedAd(); });
    subscribeToAppState_([this, lifetime = lifetime_.Token()](Core::AppState state) {
        if (!lifetime.IsCancellationRequested()) OnAppStateChanged(state);
    });
    initialized = true;
    SDKDebug::Log(fmt::format("{0} {1} {2}", "AdsAdapter", "Initialize", engine::text::FormatBool(true)));
}

// Every wait here takes a token linked to `lifetime`, so no step resumes after the adapter is gone.
engine::Task<> AdsAdapter::InitAppOpenAd(CancellationToken lifetime) {
    if (SDKSettings::Required().AppOpenLaunch()) {
        {
            // Linked, so either the countdown or the adapter's end breaks the wait below.
            CancellationTokenSource timeout = CancellationTokenSource::CreateLinkedTokenSource({lifetime});
            timeout.CancelAfter(SDKSettings::Required().AppOpenLaunchCountdown(),
                                engine::DelayType::DeltaTime);
            std::optional<std::string> timedOut;
            try {
                while (onLoadAppOpenAd.Value() != AdLoadState::Loaded) {
                    // Skipped while a load is under way, since a new load would destroy the ad
                    // being fetched.
                    if (onLoadAppOpenAd.Value() != AdLoadState::Loading) LoadAppOpenAd();
                    co_await engine::tasks::NextFrame(PlayerLoopTiming::Update, timeout.Token());
                }
            } catch (const engine::OperationCanceledException& cancelled) {
                // Tells the two causes apart: the adapter's end leaves the routine, while a
                // timeout goes on to the steps below.
                if (lifetime.IsCancellationRequested()) throw;
                timedOut = cancelled.what();
            }
            if (timedOut) SDKDebug::LogWarning(fmt::format("AppOpen Launch Timeout: {0}", *timedOut));
            // Passed over when the timeout came without a loaded ad. This wait uses `lifetime`, so
            // the countdown no longer limits it.
            while (onLoadAppOpenAd.Value() == AdLoadState::Loaded) {
                if (SDKSettings::Required().AppOpenBefore() || onAppLoaded.Value()) {
                    ShowAppOpenAd();
                    break;
                }
                co_await engine::tasks::NextFrame(PlayerLoopTiming::Update, lifetime);
            }
        }
        // Already true after a timeout with no loaded ad, so the handler is then made without
        // waiting for one.
        co_await engine::WaitUntil([this] { return onLoadAppOpenAd.Value() != AdLoadState::Loaded; },
                                   PlayerLoopTiming::Update, lifetime);
    }
    // Made last, so that during the launch flow only the loop above reacts to failed loads; Tell
    // skips the missing handler until then. With AppOpenLaunch off it is made straight away.
    appOpenHandler = std::make_unique<AdsLoadHandler>("LoadAppOpenAd", [this] { LoadAppOpenAd(); });
}

void AdsAdapter::OnAppStateChanged(Core::AppState state) {
    SDKDebug::Log(fmt::format("{0} {1}", "OnAppStateChanged", engine::EnumName(state)));
    if (state == Core::AppState::Foreground && SDKSettings::Required().AppOpenResume()) ShowAppOpenAd();
}

void AdsAdapter::PlayInterstitialAd() {
    SDKDebug::Log("PlayInterstitialAd");
    // Ends the earlier run before its source is replaced; otherwise two waits could each show an
    // ad.
    if (interstitialCts) interstitialCts->Cancel();
    interstitialCts = CancellationTokenSource::CreateLinkedTokenSource({lifetime_.Token()});
    PlayInterstitialAd(interstitialCts->Token(), lifetime_.Token()).Forget();
}

engine::Task<> AdsAdapter::PlayInterstitialAd(CancellationToken token, CancellationToken lifetime) {
    bool stopped = false;
    try {
        const engine::Ref<AdsCountDown> countDown = engine::Object::FindObjectOfType<AdsCountDown>();
        // The countdown is part of the interval: with a loop of 60 seconds and a countdown of 5,
        // the delay is 55. Without a countdown object the delay is the full 60.
        const double wait = SDKSettings::Required().InterstitialLoopCountdown() -
                            (countDown ? static_cast<double>(countDown->Duration()) : 0.0);
        co_await engine::Delay(wait, engine::DelayType::DeltaTime, PlayerLoopTiming::Update, token);
        if (countDown) co_await countDown->Play(token);
        ShowInterstitialAd("PlayInterstitialAd");
    } catch (...) {
        // Reached by any exception, so an error in the countdown or in showing the ad also ends
        // the run here and does not leave the routine.
        stopped = true;
    }
    // A restart cancels the earlier run and so logs this as well; the adapter's own end logs
    // nothing.
    if (stopped && !lifetime.IsCancellationRequested()) SDKDebug::Log("StopInterstitialAd");
}

void AdsAdapter::StopInterstitialAd() {
    if (interstitialCts) interstitialCts->Cancel();
    // Emptied as well as cancelled, because a source that is present stands for a running timed
    // interstitial.
    interstitialCts.reset();
}

}  // namespace SDK::QAds
