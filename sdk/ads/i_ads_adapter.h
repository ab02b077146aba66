#pragma once
// IAdsAdapter: what the SDK facade (SDKManager) needs of an ad network. The facade holds one for the
// process and calls it on the main thread. The adapter owns its ad-state values; a network adapter
// that hears of loads on its SDK's threads posts their writes to the main thread, so listeners of
// these values always run there. A placement may be absent (std::nullopt), and so may either action
// of a rewarded show.

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/bindable_property.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::QAds {

class IAdsAdapter {
  public:
    virtual ~IAdsAdapter() = default;

    // Start the network; called once, by start-up, right after the adapter is made.
    virtual void Initialize() = 0;

    // The host's signal that its own loading is done (consulted by the app-open launch flow).
    virtual Core::BindableProperty<bool>& OnAppLoaded() = 0;

    // App-open ad
    virtual Core::IReadonlyBindableProperty<Core::AdLoadState>& OnLoadAppOpenAd() = 0;
    virtual void ShowAppOpenAd() = 0;

    // Banner: its height as a fraction of the activity view's height, measured when shown
    virtual Core::IReadonlyBindableProperty<float>& OnLoadBannerView() = 0;
    virtual void ShowBannerView(bool visible) = 0;

    // Interstitial, shown at once or after the timed countdown
    virtual Core::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(const std::optional<std::string>& adPlacement) = 0;
    virtual void PlayInterstitialAd() = 0;
    virtual void StopInterstitialAd() = 0;

    // Rewarded ad
    virtual Core::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::optional<std::string>& adPlacement,
                                std::function<void()> onRewarded, std::function<void()> onFailed) = 0;
};

}  // namespace SDK::QAds
