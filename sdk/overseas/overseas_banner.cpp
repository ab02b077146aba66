// The overseas adapter's banner: template ads placed in the activity's content view, their height
// published on each impression, and the refresh that each impression arms.

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/ui/screen.h"
#include "sdk/analytics/game_analytics_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/overseas/overseas_ads_adapter.h"
#include "sdk/overseas/overseas_guard.h"

namespace SDK::QOverseas {

using Core::GAAdAction;
using Core::GAAdError;
using Core::GAAdType;
using Core::SDKDebug;
using Core::SDKSettings;
using QAds::AdsLoadHandler;
using QGameAnalytics::GameAnalyticsUtils;

// Asks for a new template ad after destroying the held one. The view of the old ad stays in the
// content view until OnTemplateAdLoaded swaps it, so a refresh leaves no gap made on this side
// while the load is under way.
void OverseasAdsAdapter::LoadBannerView() {
    const bool asked = detail::Guarded("LoadBannerView", ": ", [this] {
        DestroyBannerView();
        // The content view is looked up by the first load and kept. Its size is read again for
        // each load, since it can change between them.
        if (!activityView) activityView = bridge_->FindContentView();
        const ActivitySize activity{activityView->view->Width(), activityView->view->Height()};
        auto listener = AdLoadListener::TemplateAdListener();
        listener->loaded.Add(OnMainThread(
            [this, activity](const std::shared_ptr<OverseasAd>& ad) { OnTemplateAdLoaded(ad, activity); }));
        listener->error.Add(OnMainThread([this](const std::shared_ptr<ErrorResult>&) {
            Tell(bannerHandler, &AdsLoadHandler::OnFailed);
            GameAnalyticsUtils::NewAdEvent(GAAdAction::FailedShow, GAAdType::Banner, std::nullopt,
                                           GAAdError::None);
        }));
        bridge_->LoadTemplateAd(SDKSettings::Required().OverseasBannerId(), listener);
    });
    if (!asked) Tell(bannerHandler, &AdsLoadHandler::OnFailed);
}

// The main thread decides (visibility, place, size); the UI thread then swaps the views and tells the
// main thread whether the banner went on screen.
void OverseasAdsAdapter::OnTemplateAdLoaded(const std::shared_ptr<OverseasAd>& ad, ActivitySize activity) {
    Tell(bannerHandler, &AdsLoadHandler::OnLoaded);
    templateAd = ad;
    auto listener = std::make_shared<AdListener>(Core::AdFormat::Banner);
    // Unlike the other events, this one does part of its work on the SDK's thread: it measures the
    // view there and passes only the two numbers to the main thread. It captures the shared
    // holder, not the view, because the view is built later, in the UI action below.
    listener->adExpose.Add(
        [view = templateView, exposed = OnMainThread([this, activity](int width, int height) {
                                  OnBannerExposed(width, height, activity);
                              })] {
            const std::shared_ptr<OverseasView> shown = view->Get();
            exposed(shown ? shown->Width() : 0, shown ? shown->Height() : 0);
        });
    listener->adClick.Add(OnMainThread([] {
        GameAnalyticsUtils::NewAdEvent(GAAdAction::Clicked, GAAdType::Banner, std::nullopt, GAAdError::None);
    }));
    listener->adClose.Add(OnMainThread([this] {
        FollowUpWithAppOpenAd();
        Tell(bannerHandler, &AdsLoadHandler::OnClosed);
    }));
    listener->adError.Add(OnMainThread(
        [this](int, const std::optional<std::string>&) { Tell(bannerHandler, &AdsLoadHandler::OnFailed); }));
    // Attached before the view is built and added, so the first impression already has its
    // handler.
    ad->SetAdListener(listener);

    // Settings and screen size are read here, on the main thread, and the UI action receives the
    // finished layout.
    const BannerLayout layout = BannerLayoutFor(SDKSettings::Required(), engine::Screen::width(),
                                                engine::Screen::height(), bridge_->ReadBannerConstants());
    // The action works on copies and does not read the adapter's members. The visible flag is the
    // one at this moment; a later hide posts its own action, which reaches the view through the
    // same holder.
    bridge_->RunOnUiThread([bridge = bridge_, content = activityView->view, view = templateView, ad, layout,
                            visible = bannerViewVisible, shown = OnMainThread([] {
                                                             GameAnalyticsUtils::NewAdEvent(
                                                                 GAAdAction::Show, GAAdType::Banner,
                                                                 std::nullopt, GAAdError::None);
                                                         }),
                            hidden = OnMainThread([this, ad] { ReleaseBanner(ad); })] {
        const std::shared_ptr<TemplateViewAttributes> attributes = bridge->DefaultTemplateViewAttributes();
        // The previous view must leave the content before Set replaces it, as the holder is the
        // adapter's only way to find it again.
        if (const std::shared_ptr<OverseasView> previous = view->Get()) content->RemoveView(*previous);
        // The view is built and stored even when the banner is hidden; only adding it depends on
        // visibility.
        view->Set(ad->BuildTemplateView(*attributes));
        if (visible) {
            content->AddView(*view->Get(), layout);
            shown();
        } else {
            hidden();
        }
    });
}

// A banner built while hidden goes at once, unless a newer one has taken its place meanwhile.
void OverseasAdsAdapter::ReleaseBanner(const std::shared_ptr<OverseasAd>& ad) {
    // Compares the pointers, not just whether an ad is held. If ad A was built hidden and ad B was
    // taken before A's release reached the main thread, templateAd is B and stays.
    if (templateAd == ad) DestroyBannerView();
}

void OverseasAdsAdapter::OnBannerExposed(int width, int height, ActivitySize activity) {
    // Uses the height captured when this banner was asked for: a view 150 high in an activity 2400
    // high gives 0.0625.
    const float share = BannerHeightShare(height, activity.height);
    onLoadBannerView.Value(share);
    SDKDebug::Log(fmt::format("Screen Size: {0}x{1}", engine::Screen::width(), engine::Screen::height()));
    SDKDebug::Log(fmt::format("Activity View Size: {0}x{1}", activity.width, activity.height));
    SDKDebug::Log(
        fmt::format("Template View Size: {0}x{1} {2}", width, height, engine::text::FormatFloat(share)));
    bridge_->TrackAdExposeRevenue(Core::AdFormat::Banner, std::nullopt);
    // Ends the wait armed by the previous impression, so two impressions ten seconds apart lead to
    // one refresh, counted from the second.
    if (bannerViewCts) bannerViewCts->Cancel();
    // Linked to the adapter's lifetime, so the wait ends either when a newer impression cancels it
    // or when the adapter goes.
    bannerViewCts = engine::CancellationTokenSource::CreateLinkedTokenSource({Lifetime()});
    RefreshBannerView(bannerViewCts->Token(), Lifetime()).Forget();
}

// Waits, then loads the next banner. Both tokens are taken by value so that they live in the
// coroutine's own frame: token ends the wait, lifetime tells afterwards which of the two reasons
// ended it.
engine::Task<> OverseasAdsAdapter::RefreshBannerView(engine::CancellationToken token,
                                                     engine::CancellationToken lifetime) {
    std::optional<std::string> cancelled;
    try {
        co_await engine::Delay(SDKSettings::Required().BannerRefreshCountdown(),
                               engine::DelayType::UnscaledDeltaTime, engine::PlayerLoopTiming::Update, token);
    } catch (const std::exception& error) {
        // Any exception lands here, a failed settings read as well as a cancelled wait, and either
        // one means no refresh from this call.
        cancelled = error.what();
    }
    // Checked before anything else because bannerViewVisible and LoadBannerView belong to the
    // adapter, which may no longer be there.
    if (lifetime.IsCancellationRequested()) co_return;
    if (cancelled) {
        SDKDebug::LogError(fmt::format("{0} {1}", "LoadBannerView", *cancelled));
    } else if (bannerViewVisible) {
        SDKDebug::Log("LoadBannerView Refresh");
        LoadBannerView();
    }
}

void OverseasAdsAdapter::ShowBannerView(bool visible) {
    SDKDebug::Log(fmt::format("{0} {1}", "ShowBannerView", engine::text::FormatBool(visible)));
    // Set before the load, since OnTemplateAdLoaded and RefreshBannerView decide by this flag.
    // Showing asks for a new ad each time; it does not bring an old view back.
    bannerViewVisible = visible;
    if (visible) {
        LoadBannerView();
        return;
    }
    detail::Guarded("ShowBannerView", ": ", [this] {
        // Until the content view has been found no banner view has been built either, so the
        // fallback 0 has nothing to act on.
        bridge_->RunOnUiThread([view = templateView, gone = activityView ? activityView->GONE : 0] {
            if (const std::shared_ptr<OverseasView> shown = view->Get()) shown->SetVisibility(gone);
        });
    });
    // Guarded apart from the hiding above, so a failure to post that action does not keep the ad
    // from being destroyed.
    detail::Guarded("DestroyBannerView", ": ", [this] { DestroyBannerView(); });
}

void OverseasAdsAdapter::DestroyBannerView() {
    // Releases the ad only. templateView keeps the old view on purpose of the next swap, which
    // needs it to take the view out of the content.
    DestroyHeld("DestroyBannerView", templateAd);
}

}  // namespace SDK::QOverseas
