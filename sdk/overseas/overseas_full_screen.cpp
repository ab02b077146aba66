// The overseas adapter's interstitial and rewarded ads: loads, the listeners of a loaded ad, and
// shows on the UI thread that hold the ad they show.

#include <utility>

#include "sdk/analytics/game_analytics_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "sdk/overseas/overseas_ads_adapter.h"
#include "sdk/overseas/overseas_guard.h"

namespace SDK::QOverseas {

using Core::AdFormat;
using Core::GAAdAction;
using Core::GAAdError;
using Core::GAAdType;
using Core::SDKDebug;
using Core::SDKSettings;
using QAds::AdsLoadHandler;
using QGameAnalytics::GameAnalyticsUtils;

// What the two formats share

OverseasAdsAdapter::FullScreen OverseasAdsAdapter::Interstitial() {
    // Builds the description anew at each call. The values are matched to FullScreen's fields by
    // position, so both lists must change together. The handler, property, ad and placement are
    // references to the adapter's members: writing through them changes the adapter, and the
    // result must not outlive it.
    return {"LoadInterstitialAd",
            AdFormat::Interstitial,
            GAAdType::Interstitial,
            interstitialHandler,
            onLoadInterstitialAd,
            interstitialAd,
            interstitialAdPlacement,
            SDKSettings::Required().OverseasInterstitialId(),
            &AdLoadListener::InterstitialAdListener,
            &IOverseasBridge::LoadInterstitialAd,
            &OverseasAdsAdapter::DestroyInterstitialAd,
            &OverseasAdsAdapter::OnInterstitialAdLoaded};
}

// Fills the same positions with the rewarded members and functions, which lets the shared load and
// listener code do without a branch on the format.
OverseasAdsAdapter::FullScreen OverseasAdsAdapter::Rewarded() {
    return {"LoadRewardedAd",
            AdFormat::Rewarded,
            GAAdType::RewardedVideo,
            rewardedHandler,
            onLoadRewardedAd,
            rewardedAd,
            rewardedAdPlacement,
            SDKSettings::Required().OverseasRewardedId(),
            &AdLoadListener::RewardedAdListener,
            &IOverseasBridge::LoadRewardedAd,
            &OverseasAdsAdapter::DestroyRewardedAd,
            &OverseasAdsAdapter::OnRewardedAdLoaded};
}

// Takes the function that describes the format, not a finished description, so that callbacks
// arriving much later can ask for it again instead of keeping references and an old ad unit id.
// The load's own result comes through the listener; this call only reports that the request could
// not be made.
void OverseasAdsAdapter::LoadFullScreenAd(FullScreenOf of) {
    const FullScreen format = (this->*of)();
    const bool asked = detail::Guarded(format.loadName, ": ", [&] {
        (this->*format.destroy)();
        // Published before the request goes out, so observers see the format as not loaded for the
        // whole time of the load, and a load that fails leaves it so.
        format.loaded.Value(false);
        auto listener = format.makeListener();
        listener->loaded.Add(
            OnMainThread([this, onLoaded = format.onLoaded](const std::shared_ptr<OverseasAd>& ad) {
                (this->*onLoaded)(ad);
            }));
        // Runs after LoadFullScreenAd has returned, when its local format is gone; hence the
        // description is fetched again through of, which is captured by value.
        listener->error.Add(OnMainThread([this, of](const std::shared_ptr<ErrorResult>&) {
            Tell((this->*of)().handler, &AdsLoadHandler::OnFailed);
        }));
        ((*bridge_).*format.load)(format.adUnitId, listener);
    });
    // Covers an exception on the way to the SDK, the case in which the error listener may not be
    // called.
    if (!asked) Tell(format.handler, &AdsLoadHandler::OnFailed);
}

// Does the part common to both formats and returns the listener unattached. The caller adds its
// close and error handlers and then calls SetAdListener; attaching here would let an event arrive
// before those handlers exist.
std::shared_ptr<AdListener> OverseasAdsAdapter::TakeFullScreenAd(FullScreenOf of,
                                                                 const std::shared_ptr<OverseasAd>& ad) {
    const FullScreen format = (this->*of)();
    Tell(format.handler, &AdsLoadHandler::OnLoaded);
    format.loaded.Value(true);
    format.ad = ad;
    auto listener = std::make_shared<AdListener>(format.format);
    listener->adExpose.Add(OnMainThread([this, of] {
        // The placement is read when the impression arrives, because an ad is loaded before it is
        // known where it will be shown. An ad loaded with no placement and then shown with "shop"
        // is reported under "shop".
        const FullScreen now = (this->*of)();
        bridge_->TrackAdExposeRevenue(now.format, now.placement);
    }));
    listener->adClick.Add(OnMainThread([this, of] {
        const FullScreen now = (this->*of)();
        GameAnalyticsUtils::NewAdEvent(GAAdAction::Clicked, now.type, now.placement, GAAdError::None);
    }));
    return listener;
}

// Interstitial

void OverseasAdsAdapter::LoadInterstitialAd() {
    LoadFullScreenAd(&OverseasAdsAdapter::Interstitial);
}

void OverseasAdsAdapter::OnInterstitialAdLoaded(const std::shared_ptr<OverseasAd>& ad) {
    const auto listener = TakeFullScreenAd(&OverseasAdsAdapter::Interstitial, ad);
    listener->adClose.Add(OnMainThread([this] { OnInterstitialAdClose(); }));
    listener->adError.Add(
        OnMainThread([this](int, const std::optional<std::string>&) { OnInterstitialAdError(); }));
    // Last, once all four events have their handlers.
    ad->SetAdListener(listener);
}

void OverseasAdsAdapter::OnInterstitialAdClose() {
    FollowUpWithAppOpenAd();
    // interstitialCts is set while the timed interstitial runs; only then does a close start its
    // next wait. An interstitial shown by the game alone starts no timer.
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnClosed);
}

// Keeps the timed interstitial going as a close does, but without the app-open follow-up, which
// belongs to an ad that was closed.
void OverseasAdsAdapter::OnInterstitialAdError() {
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::ShowInterstitialAd(const std::optional<std::string>& adPlacement) {
    SDKDebug::Log("ShowInterstitialAd");
    // Stored before the show is tried, and also when there is no ad: the impression and click
    // reports read it later, and the event at the end of this method reads it for a failed show
    // too.
    interstitialAdPlacement = adPlacement;
    // True once the action is posted. From then on a close or an error of the ad continues the
    // timer and tells the handler; false means that neither will come, and MissedInterstitialShow
    // does both at once.
    const bool posted = interstitialAd && detail::Guarded("ShowInterstitialAd", ": ", [this] {
                            bridge_->RunOnUiThread([ad = interstitialAd] { ad->Show(); });
                        });
    if (!posted) MissedInterstitialShow();
    GameAnalyticsUtils::NewAdEvent(posted ? GAAdAction::Show : GAAdAction::FailedShow, GAAdType::Interstitial,
                                   interstitialAdPlacement, GAAdError::None);
}

void OverseasAdsAdapter::MissedInterstitialShow() {
    // Without this, one missed show would end the timed series, as each next wait is started by
    // the outcome of the show before it.
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::DestroyInterstitialAd() {
    // Leaves onLoadInterstitialAd as it is; LoadFullScreenAd publishes false after calling this.
    DestroyHeld("DestroyInterstitialAd", interstitialAd);
}

// Rewarded

void OverseasAdsAdapter::LoadRewardedAd() {
    LoadFullScreenAd(&OverseasAdsAdapter::Rewarded);
}

void OverseasAdsAdapter::OnRewardedAdLoaded(const std::shared_ptr<OverseasAd>& ad) {
    const auto listener = TakeFullScreenAd(&OverseasAdsAdapter::Rewarded, ad);
    // Closing grants nothing. The reward travels separately, through the RewardCallback that
    // ShowRewardedAd passes with the show.
    listener->adClose.Add(OnMainThread([this] {
        FollowUpWithAppOpenAd();
        Tell(rewardedHandler, &AdsLoadHandler::OnClosed);
    }));
    listener->adError.Add(OnMainThread([this](int, const std::optional<std::string>&) {
        Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
    }));
    ad->SetAdListener(listener);
}

void OverseasAdsAdapter::ShowRewardedAd(const std::optional<std::string>& adPlacement,
                                        std::function<void()> onRewarded, std::function<void()> onFailed) {
    // Both callbacks share this one object. Were the actions copied into each, taking the reward
    // action out of one copy would leave it in the others.
    const auto show =
        std::make_shared<RewardedShow>(RewardedShow{std::move(onRewarded), std::move(onFailed)});
    SDKDebug::Log("ShowRewardedAd " + adPlacement.value_or(""));
    rewardedAdPlacement = adPlacement;
    const bool posted = rewardedAd && detail::Guarded("ShowRewardedAd", ": ", [this, &show] {
                            auto callback = std::make_shared<RewardCallback>();
                            callback->reward.Add(OnMainThread([this, show] { OnReward(*show); }));
                            callback->failed.Add(OnMainThread(
                                [this, show](const std::optional<std::string>&) { OnRewardFailed(*show); }));
                            // The callback goes along with the ad, so the actions of this show
                            // stay with it even if another rewarded ad is loaded or shown
                            // meanwhile.
                            bridge_->RunOnUiThread([ad = rewardedAd, callback] { ad->Show(callback); });
                        });
    // No Show event is sent for a posted show. OnReward sends it when the reward is reported, and
    // OnRewardFailed sends FailedShow instead.
    if (posted) return;
    Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
    GameAnalyticsUtils::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

// The show's state is the main thread's, so a reward reported twice, even at once on two threads,
// finds the action gone the second time.
void OverseasAdsAdapter::OnReward(RewardedShow& show) {
    // The stored action is emptied in the same step that hands it on, so it is already gone when
    // the caller's code runs, even if that code starts another show.
    Core::SDKThreadDispatcher::RunOnMainThread(std::exchange(show.onRewarded, nullptr));
    GameAnalyticsUtils::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

// Reached only for a show that was posted. The game's action is handed over first, then the
// handler learns of the failure.
void OverseasAdsAdapter::OnRewardFailed(const RewardedShow& show) {
    Core::SDKThreadDispatcher::RunOnMainThread(show.onFailed);
    Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
    GameAnalyticsUtils::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

void OverseasAdsAdapter::DestroyRewardedAd() {
    // Drops only the adapter's hold. A show already posted has its own pointer to the ad object.
    DestroyHeld("DestroyRewardedAd", rewardedAd);
}

}  // namespace SDK::QOverseas
