/*
 * Connects a test to the code that drives an ads adapter, with no ad work of its own. Calls go out
 * through Note into a list the test owns, and values come in through the public properties, since
 * the On... getters return references to those same fields. Nothing is queued or locked, so a call
 * is in the list by the time it returns.
 */
#pragma once
// A network adapter for the facade's tests: it writes each ad call with its arguments, and its
// ad-state values are plain fields a test sets. A rewarded show runs the actions it is given.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/i_ads_adapter.h"
#include "sdk/core/bindable_property.h"
#include "sdk/core/sdk_enums.h"

namespace sdk_test {

using SDK::Core::AdLoadState;
using SDK::Core::BindableProperty;
using SDK::Core::IReadonlyBindableProperty;

class FakeAdsAdapter final : public SDK::QAds::IAdsAdapter {
  public:
    // Keeps only a pointer, so the caller's list has to outlive the adapter.
    explicit FakeAdsAdapter(std::vector<std::string>& calls) : calls_(&calls) {}

    void Initialize() override { Note("Initialize"); }
    BindableProperty<bool>& OnAppLoaded() override { return appLoaded; }
    IReadonlyBindableProperty<AdLoadState>& OnLoadAppOpenAd() override { return appOpen; }
    void ShowAppOpenAd() override { Note("ShowAppOpenAd"); }
    IReadonlyBindableProperty<float>& OnLoadBannerView() override { return banner; }
    void ShowBannerView(bool visible) override {
        Note(std::string("ShowBannerView ") + (visible ? "true" : "false"));
    }
    IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return interstitial; }
    void ShowInterstitialAd(const std::optional<std::string>& adPlacement) override {
        // A missing placement is written as "null".
        Note("ShowInterstitialAd " + adPlacement.value_or("null"));
    }
    void PlayInterstitialAd() override { Note("PlayInterstitialAd"); }
    void StopInterstitialAd() override { Note("StopInterstitialAd"); }
    IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return rewarded; }
    void ShowRewardedAd(const std::optional<std::string>& adPlacement, std::function<void()> onRewarded,
                        std::function<void()> onFailed) override {
        // Noted before the actions run, so anything they record comes after it. With placement
        // "Revive" and both actions the entry is "ShowRewardedAd Revive rewarded failed".
        Note("ShowRewardedAd " + adPlacement.value_or("null") + (onRewarded ? " rewarded" : "") +
             (onFailed ? " failed" : ""));
        // An empty action is skipped; when both are given both run, the reward first.
        if (onRewarded) onRewarded();
        if (onFailed) onFailed();
    }

    BindableProperty<bool> appLoaded;
    BindableProperty<AdLoadState> appOpen{AdLoadState::None};
    BindableProperty<float> banner;
    BindableProperty<bool> interstitial;
    BindableProperty<bool> rewarded;

  private:
    void Note(std::string call) { calls_->push_back(std::move(call)); }
    std::vector<std::string>* calls_;
};

}  // namespace sdk_test
