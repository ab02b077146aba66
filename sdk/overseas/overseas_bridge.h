#pragma once
// IOverseasBridge: everything the overseas ads adapter reaches outside the engine, in the adapter's
// terms. The phone maker's overseas ad SDK (its start-up, the loaders of the four formats, the
// loaded ads and the views they build), the activity (its content view and UI thread), the tracking
// SDK (the region at start-up, the impression reports) and the app-state notifier. JavaOverseasBridge
// turns each operation into its exact sequence of Java calls over the engine's Java bridge; the
// tests of the adapter's own logic give a fake one.
//
// Each operation throws when the Java side fails. The SDK answers later through the listeners
// (overseas_listeners.h), on its own threads.
//
// Threads: the adapter starts, loads, looks up and reports on the main thread; it makes shows and
// view changes inside the actions it posts with RunOnUiThread; a view's size may be read anywhere.
// Handles (ads, views) are shared: an action that holds one keeps its Java object alive.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/app_state_event_client.h"
#include "sdk/core/sdk_enums.h"
#include "sdk/overseas/banner_layout.h"
#include "sdk/overseas/overseas_listeners.h"

namespace SDK::QOverseas {

// A platform view: the activity's content view, or a banner's.
class OverseasView {
  public:
    virtual ~OverseasView() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // UI thread
    virtual void SetVisibility(int visibility) = 0;
    virtual void AddView(const OverseasView& child,
                         const BannerLayout& layout) = 0;  // frame-layout parameters
    virtual void RemoveView(const OverseasView& child) = 0;
};

// The SDK's default look of a template view.
class TemplateViewAttributes {
  public:
    virtual ~TemplateViewAttributes() = default;
};

// A loaded app-open, interstitial, rewarded or template (banner) ad.
class OverseasAd {
  public:
    virtual ~OverseasAd() = default;
    // registerAdListener; setAdListener for a template ad.
    virtual void SetAdListener(const std::shared_ptr<AdListener>& listener) = 0;
    // UI thread: show(activity); a rewarded ad's show(activity, callback).
    virtual void Show() = 0;
    virtual void Show(const std::shared_ptr<RewardCallback>& callback) = 0;
    // UI thread: a template ad's view, buildTemplateView(activity, attributes).
    virtual std::shared_ptr<OverseasView> BuildTemplateView(const TemplateViewAttributes& attributes) = 0;
    virtual void Destroy() = 0;
};

// The activity's content view, with the platform's visibility constants read beside it.
struct ContentView {
    std::shared_ptr<OverseasView> view;
    int VISIBLE = 0;
    int INVISIBLE = 0;
    int GONE = 0;
};

class IOverseasBridge {
  public:
    virtual ~IOverseasBridge() = default;

    // The device's brand and the tracking SDK's region, then AdLoaderManager: openDebugLog(activity)
    // when asked, init(params of the app id, "" system id and channel, brand, region, callback).
    virtual void Init(const std::string& appId, bool openDebugLog,
                      const std::shared_ptr<InitCallback>& callback) = 0;

    // One load each: the format's loader (activity, ad unit, listener) and loadAd(request). The
    // app-open request carries the media request id, the page info and the time-out; the others none.
    virtual void LoadAppOpenAd(const std::string& adUnitId, const std::string& mediaReqId,
                               const std::shared_ptr<AdLoadListener>& listener) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId,
                                    const std::shared_ptr<AdLoadListener>& listener) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId,
                                const std::shared_ptr<AdLoadListener>& listener) = 0;
    virtual void LoadTemplateAd(const std::string& adUnitId,
                                const std::shared_ptr<AdLoadListener>& listener) = 0;

    // The banner's surroundings
    virtual ContentView FindContentView() = 0;
    virtual BannerConstants ReadBannerConstants() = 0;
    virtual std::shared_ptr<TemplateViewAttributes> DefaultTemplateViewAttributes() = 0;

    virtual void RunOnUiThread(std::function<void()> action) = 0;

    // The tracking SDK's impression report: revenue 0 in the default currency.
    virtual void TrackAdExposeRevenue(Core::AdFormat format,
                                      const std::optional<std::string>& adPlacement) = 0;
    // Foreground and background changes, heard on the main thread.
    virtual void SubscribeToAppState(Core::IAppStateEventClient::Handler handler) = 0;
};

}  // namespace SDK::QOverseas
