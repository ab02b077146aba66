#pragma once
// JavaOverseasBridge: IOverseasBridge over the engine's Java bridge, with the Java calls of each
// operation in this order (classes of com.pelvo.overseas.ad unless named in full):
//   Init: android.os.Build.BRAND; com.tellix.farq.track.TrackApiHelper.INSTANCE.getRegion();
//     api.AdLoaderManager.getInstance(); openDebugLog(activity) when asked;
//     api.params.InitParams$Builder(activity) .setAppId .setSystemId("") .setChannel("") .setBrand
//     .setRegion, build(); the manager's init(params, callback).
//   Loads: entry.api.<Format>AdLoader(activity, ad unit, listener); for app-open a
//     entry.nv.api.params.ReqNativeAdParams$PageInfo("pageId", "modelId", "posId") and a
//     ReqNativeAdParams$Builder() .setMediaReqId .setPageInfo .setTimeout(3600), each on the object
//     the last returned, build(); for the others the builder's build() alone; the loader's loadAd(request).
//   FindContentView: android.view.View's VISIBLE, INVISIBLE, GONE; android.R$id.content; the
//     activity's findViewById(content).
//   Views: getWidth, getHeight, setVisibility, addView(child, android.widget.FrameLayout$LayoutParams(
//     width, height, gravity)), removeView. Ads: registerAdListener (setAdListener for a template),
//     show(activity[, callback]), buildTemplateView(activity, TemplateAdViewAttributes$Builder().build()),
//     destroy().
// Everything else it keeps only as long as one operation; the listeners go to Java as proxies that
// Java holds while it needs them. The activity is SDKAndroidUtils::Activity(), the UI thread its
// runOnUiThread, the impression report TrackUtils, the app-state event AppStateEventNotifier's.

#include "sdk/overseas/overseas_bridge.h"

namespace SDK::QOverseas {

class JavaOverseasBridge final : public IOverseasBridge {
  public:
    static constexpr int RequestTimeout = 3600;

    void Init(const std::string& appId, bool openDebugLog,
              const std::shared_ptr<InitCallback>& callback) override;

    void LoadAppOpenAd(const std::string& adUnitId, const std::string& mediaReqId,
                       const std::shared_ptr<AdLoadListener>& listener) override;
    void LoadInterstitialAd(const std::string& adUnitId,
                            const std::shared_ptr<AdLoadListener>& listener) override;
    void LoadRewardedAd(const std::string& adUnitId,
                        const std::shared_ptr<AdLoadListener>& listener) override;
    void LoadTemplateAd(const std::string& adUnitId,
                        const std::shared_ptr<AdLoadListener>& listener) override;

    ContentView FindContentView() override;
    BannerConstants ReadBannerConstants() override;
    std::shared_ptr<TemplateViewAttributes> DefaultTemplateViewAttributes() override;

    void RunOnUiThread(std::function<void()> action) override;
    void TrackAdExposeRevenue(Core::AdFormat format, const std::optional<std::string>& adPlacement) override;
    void SubscribeToAppState(Core::IAppStateEventClient::Handler handler) override;
};

}  // namespace SDK::QOverseas
