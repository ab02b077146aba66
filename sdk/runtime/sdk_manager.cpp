#include "sdk/runtime/sdk_manager.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/process_state.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/java/no_destructor.h"
#include "sdk/analytics/game_analytics_utils.h"
#include "sdk/core/app_track_event_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "sdk/track/track_utils.h"

namespace SDK::Runtime {
namespace {

SDKManager::AdsAdapterFactory& Factory() {
    static SDKManager::AdsAdapterFactory factory;
    return factory;
}

// What the ad state reads as while there is no network adapter: no banner, nothing loaded. Only
// its values are ever used; the ad operations never reach it.
class NoAdsAdapter final : public QAds::IAdsAdapter {
  public:
    void Initialize() override {}
    Core::BindableProperty<bool>& OnAppLoaded() override { return appLoaded_; }
    Core::IReadonlyBindableProperty<Core::AdLoadState>& OnLoadAppOpenAd() override { return appOpen_; }
    void ShowAppOpenAd() override {}
    Core::IReadonlyBindableProperty<float>& OnLoadBannerView() override { return banner_; }
    void ShowBannerView(bool) override {}
    Core::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return interstitial_; }
    void ShowInterstitialAd(const std::optional<std::string>&) override {}
    void PlayInterstitialAd() override {}
    void StopInterstitialAd() override {}
    Core::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return rewarded_; }
    void ShowRewardedAd(const std::optional<std::string>&, std::function<void()>,
                        std::function<void()>) override {}

  private:
    Core::BindableProperty<bool> appLoaded_;
    Core::BindableProperty<Core::AdLoadState> appOpen_{Core::AdLoadState::None};
    Core::BindableProperty<float> banner_;
    Core::BindableProperty<bool> interstitial_;
    Core::BindableProperty<bool> rewarded_;
};

}  // namespace

// The SDK's start-up hooks live with the facade, so every program that uses the facade links them.
// (The bindable values' comparer table links its own hook.)
ENGINE_LOAD_TIME_HOOK(engine::LoadTimePhase::BeforeSceneLoad, &Core::SDKThreadDispatcher::Initialize);
const engine::LoadTimeHookRegistrar SDKManager::initializeHook(engine::LoadTimePhase::BeforeSceneLoad,
                                                               "SDKManager::Initialize",
                                                               &SDKManager::Initialize);

// The adapter lives to the very end: the ad SDK's Java threads may still call into it while the
// process exits.
std::unique_ptr<QAds::IAdsAdapter>& SDKManager::adsAdapter() {
    static engine::jni::NoDestructor<std::unique_ptr<QAds::IAdsAdapter>> adapter;
    return *adapter;
}

// Defaults, and without listeners, after an engine reset.
QAds::IAdsAdapter& SDKManager::AdStateAdapter() {
    if (adsAdapter()) return *adsAdapter();
    static engine::ProcessState<NoAdsAdapter> noAds("SDKManager.NoAdsAdapter");
    return *noAds;
}

void SDKManager::SetAdsAdapterFactory(AdsAdapterFactory factory) {
    Factory() = std::move(factory);
}

void SDKManager::Initialize() {
    Core::SDKDebug::Log(fmt::format("{0} {1} {2}", "SDKManager", "Initialize",
                                    engine::text::FormatFloat(engine::Time::time())));
    // The settings asset is read through the engine's objects, so it is loaded here, on the main
    // thread, before any part of the SDK asks for it.
    Core::SDKSettings::Instance();
    QGameAnalytics::GameAnalyticsUtils::Initialize();
    if (!Factory()) return;
    adsAdapter() = Factory()();
    if (adsAdapter()) adsAdapter()->Initialize();
}

// 0 and without listeners after an engine reset.
Core::BindableProperty<int>& SDKManager::OnVantoRewarded() {
    static engine::ProcessState<Core::BindableProperty<int>> onVantoRewarded("SDKManager.OnVantoRewarded");
    return *onVantoRewarded;
}

Core::BindableProperty<bool>& SDKManager::OnAppLoaded() {
    return AdStateAdapter().OnAppLoaded();
}
Core::IReadonlyBindableProperty<Core::AdLoadState>& SDKManager::OnLoadAppOpenAd() {
    return AdStateAdapter().OnLoadAppOpenAd();
}
Core::IReadonlyBindableProperty<float>& SDKManager::OnLoadBannerView() {
    return AdStateAdapter().OnLoadBannerView();
}
Core::IReadonlyBindableProperty<bool>& SDKManager::OnLoadInterstitialAd() {
    return AdStateAdapter().OnLoadInterstitialAd();
}
Core::IReadonlyBindableProperty<bool>& SDKManager::OnLoadRewardedAd() {
    return AdStateAdapter().OnLoadRewardedAd();
}

void SDKManager::ShowAppOpenAd() {
    if (auto& adapter = adsAdapter()) adapter->ShowAppOpenAd();
}
void SDKManager::ShowBannerView(bool visible) {
    if (auto& adapter = adsAdapter()) adapter->ShowBannerView(visible);
}
void SDKManager::ShowInterstitialAd(const std::optional<std::string>& adPlacement) {
    if (auto& adapter = adsAdapter()) adapter->ShowInterstitialAd(adPlacement);
}
void SDKManager::PlayInterstitialAd() {
    if (auto& adapter = adsAdapter()) adapter->PlayInterstitialAd();
}
void SDKManager::StopInterstitialAd() {
    if (auto& adapter = adsAdapter()) adapter->StopInterstitialAd();
}
void SDKManager::ShowRewardedAd(const std::optional<std::string>& adPlacement,
                                std::function<void()> onRewarded, std::function<void()> onFailed) {
    if (auto& adapter = adsAdapter())
        adapter->ShowRewardedAd(adPlacement, std::move(onRewarded), std::move(onFailed));
}

void SDKManager::NewDesignEvent(std::string_view eventName) {
    QGameAnalytics::GameAnalyticsUtils::NewDesignEvent(eventName);
}
void SDKManager::NewProgressionEvent(int level, Core::GAProgressionStatus status) {
    QGameAnalytics::GameAnalyticsUtils::NewProgressionEvent(level, status);
}
void SDKManager::NewProgressionEvent(int level, std::string_view stage, Core::GAProgressionStatus status) {
    QGameAnalytics::GameAnalyticsUtils::NewProgressionEvent(level, stage, status);
}
void SDKManager::TrackGameLevel(int levelNumber, Core::LevelStatus status) {
    QTrack::TrackUtils::TrackGameLevel(engine::text::FormatInt(levelNumber), status);
}
void SDKManager::TrackGameLevel(std::string_view levelNumber, Core::LevelStatus status) {
    QTrack::TrackUtils::TrackGameLevel(levelNumber, status);
}
void SDKManager::TrackEvent(Core::AppTrackEventName eventName) {
    Core::AppTrackEventUtils::TrackEvent(eventName);
}

}  // namespace SDK::Runtime
