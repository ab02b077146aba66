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

// Interstitial

void OverseasAdsAdapter::LoadInterstitialAd() {
    const bool asked = detail::Guarded("LoadInterstitialAd", ": ", [this] {
        DestroyInterstitialAd();
        onLoadInterstitialAd.Value(false);
        auto listener = AdLoadListener::InterstitialAdListener();
        listener->loaded.Add(
            OnMainThread([this](const std::shared_ptr<OverseasAd>& ad) { OnInterstitialAdLoaded(ad); }));
        listener->error.Add(OnMainThread([this](const std::shared_ptr<ErrorResult>&) {
            Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
        }));
        bridge_->LoadInterstitialAd(SDKSettings::Required().OverseasInterstitialId(), listener);
    });
    if (!asked) Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::OnInterstitialAdLoaded(const std::shared_ptr<OverseasAd>& ad) {
    Tell(interstitialHandler, &AdsLoadHandler::OnLoaded);
    onLoadInterstitialAd.Value(true);
    interstitialAd = ad;
    auto listener = std::make_shared<AdListener>(AdFormat::Interstitial);
    listener->adExpose.Add(OnMainThread(
        [this] { bridge_->TrackAdExposeRevenue(AdFormat::Interstitial, interstitialAdPlacement); }));
    listener->adClick.Add(OnMainThread([this] {
        GameAnalyticsUtils::NewAdEvent(GAAdAction::Clicked, GAAdType::Interstitial, interstitialAdPlacement,
                                       GAAdError::None);
    }));
    listener->adClose.Add(OnMainThread([this] { OnInterstitialAdClose(); }));
    listener->adError.Add(
        OnMainThread([this](int, const std::optional<std::string>&) { OnInterstitialAdError(); }));
    ad->SetAdListener(listener);
}

void OverseasAdsAdapter::OnInterstitialAdClose() {
    FollowUpWithAppOpenAd();
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnClosed);
}

void OverseasAdsAdapter::OnInterstitialAdError() {
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::ShowInterstitialAd(const std::optional<std::string>& adPlacement) {
    SDKDebug::Log("ShowInterstitialAd");
    interstitialAdPlacement = adPlacement;
    const bool posted = interstitialAd && detail::Guarded("ShowInterstitialAd", ": ", [this] {
                            bridge_->RunOnUiThread([ad = interstitialAd] { ad->Show(); });
                        });
    if (!posted) MissedInterstitialShow();
    GameAnalyticsUtils::NewAdEvent(posted ? GAAdAction::Show : GAAdAction::FailedShow, GAAdType::Interstitial,
                                   interstitialAdPlacement, GAAdError::None);
}

void OverseasAdsAdapter::MissedInterstitialShow() {
    if (interstitialCts) PlayInterstitialAd();
    Tell(interstitialHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::DestroyInterstitialAd() {
    SDKDebug::Log("DestroyInterstitialAd");
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}

// Rewarded

void OverseasAdsAdapter::LoadRewardedAd() {
    const bool asked = detail::Guarded("LoadRewardedAd", ": ", [this] {
        DestroyRewardedAd();
        onLoadRewardedAd.Value(false);
        auto listener = AdLoadListener::RewardedAdListener();
        listener->loaded.Add(
            OnMainThread([this](const std::shared_ptr<OverseasAd>& ad) { OnRewardedAdLoaded(ad); }));
        listener->error.Add(OnMainThread([this](const std::shared_ptr<ErrorResult>&) {
            Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
        }));
        bridge_->LoadRewardedAd(SDKSettings::Required().OverseasRewardedId(), listener);
    });
    if (!asked) Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
}

void OverseasAdsAdapter::OnRewardedAdLoaded(const std::shared_ptr<OverseasAd>& ad) {
    Tell(rewardedHandler, &AdsLoadHandler::OnLoaded);
    onLoadRewardedAd.Value(true);
    rewardedAd = ad;
    auto listener = std::make_shared<AdListener>(AdFormat::Rewarded);
    listener->adExpose.Add(
        OnMainThread([this] { bridge_->TrackAdExposeRevenue(AdFormat::Rewarded, rewardedAdPlacement); }));
    listener->adClick.Add(OnMainThread([this] {
        GameAnalyticsUtils::NewAdEvent(GAAdAction::Clicked, GAAdType::RewardedVideo, rewardedAdPlacement,
                                       GAAdError::None);
    }));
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
    const auto show =
        std::make_shared<RewardedShow>(RewardedShow{std::move(onRewarded), std::move(onFailed)});
    SDKDebug::Log("ShowRewardedAd " + adPlacement.value_or(""));
    rewardedAdPlacement = adPlacement;
    const bool posted = rewardedAd && detail::Guarded("ShowRewardedAd", ": ", [this, &show] {
                            auto callback = std::make_shared<RewardCallback>();
                            callback->reward.Add(OnMainThread([this, show] { OnReward(*show); }));
                            callback->failed.Add(OnMainThread(
                                [this, show](const std::optional<std::string>&) { OnRewardFailed(*show); }));
                            bridge_->RunOnUiThread([ad = rewardedAd, callback] { ad->Show(callback); });
                        });
    if (posted) return;
    Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
    GameAnalyticsUtils::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

// The show's state is the main thread's, so a reward reported twice, even at once on two threads,
// finds the action gone the second time.
void OverseasAdsAdapter::OnReward(RewardedShow& show) {
    Core::SDKThreadDispatcher::RunOnMainThread(std::exchange(show.onRewarded, nullptr));
    GameAnalyticsUtils::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

void OverseasAdsAdapter::OnRewardFailed(const RewardedShow& show) {
    Core::SDKThreadDispatcher::RunOnMainThread(show.onFailed);
    Tell(rewardedHandler, &AdsLoadHandler::OnFailed);
    GameAnalyticsUtils::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, rewardedAdPlacement,
                                   GAAdError::None);
}

void OverseasAdsAdapter::DestroyRewardedAd() {
    SDKDebug::Log("DestroyRewardedAd");
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}

}  // namespace SDK::QOverseas
