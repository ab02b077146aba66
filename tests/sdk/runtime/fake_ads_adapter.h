#pragma once
// An ads adapter for tests of the facade's callers: it writes each call with its arguments
// ("ShowBannerView true", "ShowRewardedAd GetMoney rewarded") and runs the actions of a rewarded
// show at once. Its ad-state values are plain bindable values the test may set.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/i_ads_adapter.h"

namespace sdk_test {

class FakeAdsAdapter final : public SDK::QAds::IAdsAdapter {
  public:
    explicit FakeAdsAdapter(std::vector<std::string>& calls) : calls_(&calls) {}

    void Initialize() override { Note("Initialize"); }
    SDK::Core::BindableProperty<bool>& OnAppLoaded() override { return appLoaded; }
    SDK::Core::IReadonlyBindableProperty<SDK::Core::AdLoadState>& OnLoadAppOpenAd() override {
        return appOpen;
    }
    void ShowAppOpenAd() override { Note("ShowAppOpenAd"); }
    SDK::Core::IReadonlyBindableProperty<float>& OnLoadBannerView() override { return banner; }
    void ShowBannerView(bool visible) override {
        Note(std::string("ShowBannerView ") + (visible ? "true" : "false"));
    }
    SDK::Core::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return interstitial; }
    void ShowInterstitialAd(const std::optional<std::string>& adPlacement) override {
        Note("ShowInterstitialAd " + adPlacement.value_or("null"));
    }
    void PlayInterstitialAd() override { Note("PlayInterstitialAd"); }
    void StopInterstitialAd() override { Note("StopInterstitialAd"); }
    SDK::Core::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return rewarded; }
    void ShowRewardedAd(const std::optional<std::string>& adPlacement, std::function<void()> onRewarded,
                        std::function<void()> onFailed) override {
        Note("ShowRewardedAd " + adPlacement.value_or("null") + (onRewarded ? " rewarded" : "") +
             (onFailed ? " failed" : ""));
        if (onRewarded) onRewarded();
        if (onFailed) onFailed();
    }

    SDK::Core::BindableProperty<bool> appLoaded;
    SDK::Core::BindableProperty<SDK::Core::AdLoadState> appOpen{SDK::Core::AdLoadState::None};
    SDK::Core::BindableProperty<float> banner;
    SDK::Core::BindableProperty<bool> interstitial;
    SDK::Core::BindableProperty<bool> rewarded;

  private:
    void Note(std::string call) { calls_->push_back(std::move(call)); }
    std::vector<std::string>* calls_;
};

}  // namespace sdk_test
