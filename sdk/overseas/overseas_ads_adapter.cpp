/*
 * Starts the overseas SDK through the bridge and holds the small pieces that the format code
 * shares: the release of a held ad, the app-open follow-up and the locked banner view. The adapter
 * counts as initialised only when the callback given to Init has come round to the main thread.
 */
#include "sdk/overseas/overseas_ads_adapter.h"

#include <utility>

#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/overseas/overseas_guard.h"

namespace SDK::QOverseas {

OverseasAdsAdapter::OverseasAdsAdapter(std::shared_ptr<IOverseasBridge> bridge)
    : AdsAdapter([bridge](Core::IAppStateEventClient::Handler handler) {
          // The base is built before bridge_, so the handler keeps its own copy of the pointer,
          // taken before the parameter is moved away.
          bridge->SubscribeToAppState(std::move(handler));
      }),
      bridge_(std::move(bridge)) {
}

void OverseasAdsAdapter::Initialize() {
    detail::Guarded("InitCallback", " ", [this] {
        const Core::SDKSettings& settings = Core::SDKSettings::Required();
        auto callback = std::make_shared<InitCallback>();
        callback->initComplete.Add(OnMainThread([this] { Initialized(true); }));
        bridge_->Init(settings.OverseasAppId(), settings.OverseasDebugLog(), callback);
    });
}

void OverseasAdsAdapter::DestroyHeld(std::string_view logLine, std::shared_ptr<OverseasAd>& ad) {
    Core::SDKDebug::Log(logLine);
    if (ad) ad->Destroy();
    // An empty pointer only logs, so destroying twice does no harm.
    ad.reset();
}

void OverseasAdsAdapter::FollowUpWithAppOpenAd() {
    if (Core::SDKSettings::Required().AppOpenFollow()) ShowAppOpenAd();
}

std::shared_ptr<OverseasView> OverseasAdsAdapter::SharedView::Get() const {
    // Returns a shared copy, which outlives the lock and a later Set.
    const std::lock_guard lock(mutex_);
    return view_;
}

void OverseasAdsAdapter::SharedView::Set(std::shared_ptr<OverseasView> view) {
    const std::lock_guard lock(mutex_);
    view_ = std::move(view);
}

}  // namespace SDK::QOverseas
