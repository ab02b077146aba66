// The overseas adapter's app-open ad: loads with a fresh media request id each, the state Loading,
// Loaded, Failed and Closed, and shows on the UI thread.

#include <random>
#include <string>

#include <fmt/format.h>

#include "sdk/analytics/game_analytics_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/overseas/overseas_ads_adapter.h"
#include "sdk/overseas/overseas_guard.h"

namespace SDK::QOverseas {

using Core::AdLoadState;
using Core::GAAdAction;
using Core::GAAdError;
using Core::GAAdType;
using Core::SDKDebug;
using QAds::AdsLoadHandler;
using QGameAnalytics::GameAnalyticsUtils;

namespace {

// A random (version 4) UUID in the 8-4-4-4-12 form of lower-case hexadecimal digits.
std::string NewMediaRequestId() {
    // The generator is seeded once and then advanced by each load. It has no lock, which suits its
    // one caller, LoadAppOpenAd, on the main thread.
    static std::mt19937_64 generator{std::random_device{}()};
    // Clears bits 12 to 15 and sets them to 4, the version digit that opens the third group: low
    // bits 0xABCD become 0x4BCD.
    const std::uint64_t high = (generator() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Forces the top two bits to binary 10, the UUID variant, so the fourth group begins with 8,
    // 9, a or b: top bits 0xF123 become 0xB123.
    const std::uint64_t low = (generator() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace

void OverseasAdsAdapter::LoadAppOpenAd() {
    // Two ways lead to Failed: the SDK reports an error later through the listener, or the request
    // itself throws and asked is false. Both tell the handler first and then publish the state.
    const bool asked = detail::Guarded("LoadAppOpenAd", ": ", [this] {
        DestroyAppOpenAd();
        onLoadAppOpenAd.Value(AdLoadState::Loading);
        auto listener = AdLoadListener::AppOpenAdListener();
        listener->loaded.Add(
            OnMainThread([this](const std::shared_ptr<OverseasAd>& ad) { OnAppOpenAdLoaded(ad); }));
        listener->error.Add(OnMainThread([this](const std::shared_ptr<ErrorResult>&) {
            Tell(appOpenHandler, &AdsLoadHandler::OnFailed);
            onLoadAppOpenAd.Value(AdLoadState::Failed);
        }));
        bridge_->LoadAppOpenAd(Core::SDKSettings::Required().OverseasAppOpenId(), NewMediaRequestId(),
                               listener);
    });
    if (!asked) {
        Tell(appOpenHandler, &AdsLoadHandler::OnFailed);
        onLoadAppOpenAd.Value(AdLoadState::Failed);
    }
}

void OverseasAdsAdapter::OnAppOpenAdLoaded(const std::shared_ptr<OverseasAd>& ad) {
    Tell(appOpenHandler, &AdsLoadHandler::OnLoaded);
    onLoadAppOpenAd.Value(AdLoadState::Loaded);
    // The ad is held before its listener is attached, so a show asked for from then on finds it.
    appOpenAd = ad;
    auto listener = std::make_shared<AdListener>(Core::AdFormat::AppOpen);
    listener->adExpose.Add(
        OnMainThread([this] { bridge_->TrackAdExposeRevenue(Core::AdFormat::AppOpen, std::nullopt); }));
    listener->adClick.Add(OnMainThread([] {
        GameAnalyticsUtils::NewAdEvent(GAAdAction::Clicked, GAAdType::AppOpen, std::nullopt, GAAdError::None);
    }));
    listener->adClose.Add(OnMainThread([this] {
        Tell(appOpenHandler, &AdsLoadHandler::OnClosed);
        onLoadAppOpenAd.Value(AdLoadState::Closed);
    }));
    listener->adError.Add(OnMainThread([this](int, const std::optional<std::string>&) {
        Tell(appOpenHandler, &AdsLoadHandler::OnFailed);
        onLoadAppOpenAd.Value(AdLoadState::Failed);
    }));
    ad->SetAdListener(listener);
}

void OverseasAdsAdapter::ShowAppOpenAd() {
    SDKDebug::Log("ShowAppOpenAd");
    // Without an ad the bridge is not called at all. True means only that the action was handed to
    // the UI thread; what becomes of the show itself arrives through the listener's close and
    // error events.
    const bool posted = appOpenAd && detail::Guarded("ShowAppOpenAd", ": ", [this] {
                            // The action captures its own pointer, because appOpenAd belongs to
                            // the main thread and may be reset before the UI thread gets here.
                            bridge_->RunOnUiThread([ad = appOpenAd] { ad->Show(); });
                        });
    if (!posted) Tell(appOpenHandler, &AdsLoadHandler::OnFailed);
    GameAnalyticsUtils::NewAdEvent(posted ? GAAdAction::Show : GAAdAction::FailedShow, GAAdType::AppOpen,
                                   std::nullopt, GAAdError::None);
}

void OverseasAdsAdapter::DestroyAppOpenAd() {
    DestroyHeld("DestroyAppOpenAd", appOpenAd);
}

}  // namespace SDK::QOverseas
