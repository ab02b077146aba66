#pragma once
// A Java side for the overseas adapter without a JVM: it records every call the adapter makes (one
// line each, with the thread it came on), keeps the listeners it is handed so that a test can play
// the SDK's part from threads of its own, and runs the UI thread's actions on a thread of its own
// when the test flushes it. Thread-safe throughout, so that the thread sanitizer sees only the
// adapter's own thread logic.

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/overseas/overseas_bridge.h"

namespace overseas_test {

using namespace SDK::QOverseas;

// The android.view constants the adapter sees.
inline constexpr int kGone = 8;
BannerConstants AndroidBannerConstants();

class FakeBridge;

class FakeView final : public OverseasView {
  public:
    FakeView(FakeBridge& bridge, std::string name, int width, int height)
        : bridge_(&bridge), name_(std::move(name)), width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetVisibility(int visibility) override;
    void AddView(const OverseasView& child, const BannerLayout& layout) override;
    void RemoveView(const OverseasView& child) override;

    const std::string& name() const { return name_; }

  private:
    FakeBridge* bridge_;
    std::string name_;
    int width_;
    int height_;
};

class FakeAd final : public OverseasAd {
  public:
    FakeAd(FakeBridge& bridge, std::string name) : bridge_(&bridge), name_(std::move(name)) {}

    void SetAdListener(const std::shared_ptr<AdListener>& listener) override;
    void Show() override;
    void Show(const std::shared_ptr<RewardCallback>& callback) override;
    std::shared_ptr<OverseasView> BuildTemplateView(const TemplateViewAttributes& attributes) override;
    void Destroy() override;

    const std::string& name() const { return name_; }
    bool destroyed() const;
    // What the SDK would call; null before the adapter attached one.
    std::shared_ptr<AdListener> listener() const;
    std::shared_ptr<RewardCallback> rewardCallback() const;

  private:
    FakeBridge* bridge_;
    std::string name_;
    mutable std::mutex mutex_;
    bool destroyed_ = false;
    std::shared_ptr<AdListener> listener_;
    std::shared_ptr<RewardCallback> rewardCallback_;
};

struct FakeErrorResult final : ErrorResult {
    FakeErrorResult(int code, std::optional<std::string> message) : code(code), message(std::move(message)) {}
    int getErrCode() const override { return code; }
    std::optional<std::string> getErrMsg() const override { return message; }
    int code;
    std::optional<std::string> message;
};

class FakeBridge final : public IOverseasBridge {
  public:
    FakeBridge();
    ~FakeBridge() override;

    // IOverseasBridge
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
    BannerConstants ReadBannerConstants() override { return AndroidBannerConstants(); }
    std::shared_ptr<TemplateViewAttributes> DefaultTemplateViewAttributes() override;
    void RunOnUiThread(std::function<void()> action) override;
    void TrackAdExposeRevenue(SDK::Core::AdFormat format,
                              const std::optional<std::string>& adPlacement) override;
    void SubscribeToAppState(SDK::Core::IAppStateEventClient::Handler handler) override;

    // Scripting: the next call of that name throws with `message` ("Init", "LoadInterstitialAd", ...).
    void FailNext(const std::string& call, const std::string& message);
    void SetActivitySize(int width, int height);
    void SetBannerSize(int width, int height);

    // The SDK's part. Formats are "appopen", "interstitial", "rewarded", "template"; `index` counts
    // the format's loads from 0.
    std::shared_ptr<InitCallback> initCallback() const;
    std::shared_ptr<AdLoadListener> loadListener(const std::string& format, std::size_t index = 0) const;
    std::size_t loadCount(const std::string& format) const;
    // The ad a load gave (made the first time it is asked for, as the SDK makes it when it fills).
    std::shared_ptr<FakeAd> Ad(const std::string& format, std::size_t index = 0);
    void FireAppState(SDK::Core::AppState state) const;

    // The UI thread: runs what was posted, on its own thread, and returns when it is done.
    void FlushUi();
    std::size_t pendingUiActions() const;

    // The record: "Show interstitial#0", "Load interstitial unit=...", one line per call.
    std::vector<std::string> Calls() const;
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    void ClearCalls();
    // The thread each call of that prefix came on.
    std::vector<std::thread::id> ThreadsOf(const std::string& prefix) const;

    void Record(std::string call);
    std::shared_ptr<OverseasView> MakeBannerView(const std::string& adName);

  private:
    void MaybeFail(const std::string& call);
    void AddLoad(const std::string& format, std::string call,
                 const std::shared_ptr<AdLoadListener>& listener);

    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::thread::id>> calls_;
    std::map<std::string, std::string> failNext_;
    std::shared_ptr<InitCallback> initCallback_;
    std::map<std::string, std::vector<std::shared_ptr<AdLoadListener>>> loads_;
    std::map<std::string, std::vector<std::shared_ptr<FakeAd>>> ads_;
    std::vector<SDK::Core::IAppStateEventClient::Handler> appState_;
    std::shared_ptr<FakeView> content_;
    int bannerWidth_ = 1080;
    int bannerHeight_ = 150;
    int viewCount_ = 0;

    // The UI thread
    std::deque<std::function<void()>> ui_;
    bool uiBusy_ = false;
    bool stopping_ = false;
    std::condition_variable uiChanged_;
    std::thread uiThread_;
};

// Runs each of `calls` on a thread of its own, all released at the same moment, and waits for them.
void AtOnceOnThreads(const std::vector<std::function<void()>>& calls);

}  // namespace overseas_test
