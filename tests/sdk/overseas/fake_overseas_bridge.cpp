/*
 * Records the adapter's calls as text lines and lets a test answer them later. Views and ads pass
 * their lines to the bridge that made them, through a raw pointer, so they must not be used after
 * it is gone. A load keeps its listener under its format, and the test fires that listener with
 * the ad of the same index. UI actions only queue until FlushUi has the bridge's own thread run
 * them. One mutex guards the bridge's state and Record takes it, so no caller of Record may
 * already hold it.
 */
#include "tests/sdk/overseas/fake_overseas_bridge.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace overseas_test {

// The vertical gravities use the upper four bits and the horizontal ones the lower four, so one of
// each can be joined with OR: BOTTOM | RIGHT is 0x50 | 0x05 = 0x55.
BannerConstants AndroidBannerConstants() {
    BannerConstants c;
    c.TOP = 0x30;
    c.BOTTOM = 0x50;
    c.LEFT = 0x03;
    c.RIGHT = 0x05;
    c.CENTER_VERTICAL = 0x10;
    c.CENTER_HORIZONTAL = 0x01;
    c.WRAP_CONTENT = -2;
    c.MATCH_PARENT = -1;
    return c;
}

namespace {
// The unchecked downcast holds as long as the views the adapter passes back are the ones this
// bridge gave it, which are all FakeViews.
std::string NameOf(const OverseasView& view) {
    return static_cast<const FakeView&>(view).name();
}
struct FakeAttributes final : TemplateViewAttributes {};
}  // namespace

// FakeView

void FakeView::SetVisibility(int visibility) {
    bridge_->Record(fmt::format("SetVisibility {} {}", name_, visibility));
}
void FakeView::AddView(const OverseasView& child, const BannerLayout& layout) {
    bridge_->Record(fmt::format("AddView {} width={} height={} gravity={}", NameOf(child), layout.width,
                                layout.height, layout.gravity));
}
void FakeView::RemoveView(const OverseasView& child) {
    bridge_->Record("RemoveView " + NameOf(child));
}

// FakeAd

void FakeAd::SetAdListener(const std::shared_ptr<AdListener>& listener) {
    // The line is recorded before the ad's own mutex is taken, so the ad's lock and the bridge's
    // lock are never held together and cannot deadlock by order.
    bridge_->Record("SetAdListener " + name_);
    const std::lock_guard lock(mutex_);
    listener_ = listener;
}
void FakeAd::Show() {
    // The flag is read when the show runs, not when it was requested, so the suffix tells a test
    // that Destroy came first. A destroyed ad still records its show.
    bridge_->Record(fmt::format("Show {}{}", name_, destroyed() ? " (destroyed)" : ""));
}
void FakeAd::Show(const std::shared_ptr<RewardCallback>& callback) {
    bridge_->Record(
        fmt::format("Show {}{} with a reward callback", name_, destroyed() ? " (destroyed)" : ""));
    const std::lock_guard lock(mutex_);
    // A later show overwrites this, so a test that needs the callback of an earlier show must
    // fetch it before the next one runs.
    rewardCallback_ = callback;
}
std::shared_ptr<OverseasView> FakeAd::BuildTemplateView(const TemplateViewAttributes&) {
    bridge_->Record("BuildTemplateView " + name_);
    return bridge_->MakeBannerView(name_);
}
void FakeAd::Destroy() {
    bridge_->Record("Destroy " + name_);
    const std::lock_guard lock(mutex_);
    // Only the flag changes. The listeners stay, so a test can still fire callbacks that arrive
    // late.
    destroyed_ = true;
}
bool FakeAd::destroyed() const {
    const std::lock_guard lock(mutex_);
    return destroyed_;
}
std::shared_ptr<AdListener> FakeAd::listener() const {
    const std::lock_guard lock(mutex_);
    return listener_;
}
std::shared_ptr<RewardCallback> FakeAd::rewardCallback() const {
    const std::lock_guard lock(mutex_);
    return rewardCallback_;
}

// FakeBridge

FakeBridge::FakeBridge() : content_(std::make_shared<FakeView>(*this, "content", 1080, 2400)) {
    uiThread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (true) {
            // A queued action does not wake the thread. It starts only when FlushUi sets uiBusy_,
            // which gives the test control over when posted work happens.
            uiChanged_.wait(lock, [this] { return stopping_ || uiBusy_; });
            // Stopping is looked at before the queue, so actions that were never flushed are
            // dropped at destruction.
            if (stopping_) return;
            while (!ui_.empty()) {
                std::function<void()> action = std::move(ui_.front());
                ui_.pop_front();
                // The action runs unlocked because it calls back into the bridge, and Record would
                // deadlock on a mutex this thread already holds.
                lock.unlock();
                // An exception leaving a thread's function ends the program, so it is turned into
                // a recorded line that a test can see.
                try {
                    action();
                } catch (const std::exception& error) {
                    Record(std::string("UI action failed: ") + error.what());
                }
                // The captures are released here, before the lock is taken again, so that
                // destructors they trigger may use the bridge too.
                action = nullptr;
                lock.lock();
            }
            // This is reached only with an empty queue, so actions posted by other actions during
            // the flush have run as well.
            uiBusy_ = false;
            uiChanged_.notify_all();
        }
    });
}

FakeBridge::~FakeBridge() {
    {
        // The flag is set under the lock so that the UI thread cannot miss the change between
        // testing its condition and going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    uiChanged_.notify_all();
    uiThread_.join();
}

void FakeBridge::Record(std::string call) {
    const std::lock_guard lock(mutex_);
    // The id is that of the calling thread, which is what ThreadsOf later reports.
    calls_.emplace_back(std::move(call), std::this_thread::get_id());
}

// The names looked up are "Init", "RunOnUiThread" and "Load " followed by the format, as in "Load
// interstitial". An entry is erased before the throw, so it fails one call and the next goes
// through.
void FakeBridge::MaybeFail(const std::string& call) {
    std::string message;
    {
        const std::lock_guard lock(mutex_);
        const auto found = failNext_.find(call);
        if (found == failNext_.end()) return;
        message = found->second;
        failNext_.erase(found);
    }
    throw std::runtime_error(message);
}

void FakeBridge::FailNext(const std::string& call, const std::string& message) {
    const std::lock_guard lock(mutex_);
    // A second script for the same name replaces the message of the first; failures do not queue
    // up.
    failNext_[call] = message;
}

void FakeBridge::Init(const std::string& appId, bool openDebugLog,
                      const std::shared_ptr<InitCallback>& callback) {
    Record(fmt::format("Init appId={} debugLog={}", appId, openDebugLog));
    MaybeFail("Init");
    const std::lock_guard lock(mutex_);
    initCallback_ = callback;
}

void FakeBridge::AddLoad(const std::string& format, std::string call,
                         const std::shared_ptr<AdLoadListener>& listener) {
    // The line is recorded before the scripted failure. A load that throws therefore shows up in
    // Calls but leaves no listener and is not counted by loadCount.
    Record(std::move(call));
    MaybeFail("Load " + format);
    const std::lock_guard lock(mutex_);
    loads_[format].push_back(listener);
}

void FakeBridge::LoadAppOpenAd(const std::string& adUnitId, const std::string& mediaReqId,
                               const std::shared_ptr<AdLoadListener>& listener) {
    AddLoad("appopen", fmt::format("Load appopen unit={} mediaReqId={}", adUnitId, mediaReqId), listener);
}
void FakeBridge::LoadInterstitialAd(const std::string& adUnitId,
                                    const std::shared_ptr<AdLoadListener>& listener) {
    AddLoad("interstitial", "Load interstitial unit=" + adUnitId, listener);
}
void FakeBridge::LoadRewardedAd(const std::string& adUnitId,
                                const std::shared_ptr<AdLoadListener>& listener) {
    AddLoad("rewarded", "Load rewarded unit=" + adUnitId, listener);
}
void FakeBridge::LoadTemplateAd(const std::string& adUnitId,
                                const std::shared_ptr<AdLoadListener>& listener) {
    AddLoad("template", "Load template unit=" + adUnitId, listener);
}

ContentView FakeBridge::FindContentView() {
    Record("FindContentView");
    const std::lock_guard lock(mutex_);
    return ContentView{content_, 0, 4, kGone};
}

std::shared_ptr<TemplateViewAttributes> FakeBridge::DefaultTemplateViewAttributes() {
    Record("DefaultTemplateViewAttributes");
    return std::make_shared<FakeAttributes>();
}

void FakeBridge::RunOnUiThread(std::function<void()> action) {
    Record("RunOnUiThread");
    MaybeFail("RunOnUiThread");
    const std::lock_guard lock(mutex_);
    // The action is only stored; nothing runs until the next FlushUi. A scripted failure throws
    // before this point and leaves the queue as it was.
    ui_.push_back(std::move(action));
}

void FakeBridge::TrackAdExposeRevenue(SDK::Core::AdFormat format,
                                      const std::optional<std::string>& adPlacement) {
    Record(fmt::format("TrackAdExposeRevenue {} {}", engine::EnumName(format), adPlacement.value_or("null")));
}

void FakeBridge::SubscribeToAppState(SDK::Core::IAppStateEventClient::Handler handler) {
    Record("SubscribeToAppState");
    const std::lock_guard lock(mutex_);
    appState_.push_back(std::move(handler));
}

void FakeBridge::SetActivitySize(int width, int height) {
    const std::lock_guard lock(mutex_);
    // A FakeView's size never changes, so a new size needs a new view. One handed out earlier
    // keeps its old numbers.
    content_ = std::make_shared<FakeView>(*this, "content", width, height);
}

void FakeBridge::SetBannerSize(int width, int height) {
    const std::lock_guard lock(mutex_);
    bannerWidth_ = width;
    bannerHeight_ = height;
}

std::shared_ptr<OverseasView> FakeBridge::MakeBannerView(const std::string& adName) {
    const std::lock_guard lock(mutex_);
    // The counter runs over all views of the bridge, not per ad: the first view built may be
    // view0(template#1).
    return std::make_shared<FakeView>(*this, fmt::format("view{}({})", viewCount_++, adName), bannerWidth_,
                                      bannerHeight_);
}

std::shared_ptr<InitCallback> FakeBridge::initCallback() const {
    const std::lock_guard lock(mutex_);
    return initCallback_;
}

std::shared_ptr<AdLoadListener> FakeBridge::loadListener(const std::string& format, std::size_t index) const {
    const std::lock_guard lock(mutex_);
    const auto found = loads_.find(format);
    if (found == loads_.end() || index >= found->second.size())
        throw std::out_of_range(fmt::format("no load {} of {}", index, format));
    return found->second[index];
}

std::size_t FakeBridge::loadCount(const std::string& format) const {
    const std::lock_guard lock(mutex_);
    const auto found = loads_.find(format);
    return found == loads_.end() ? 0 : found->second.size();
}

// Asking for index 1 first makes both #0 and #1, so an ad's number always equals its load's index.
// Later requests return the same object.
std::shared_ptr<FakeAd> FakeBridge::Ad(const std::string& format, std::size_t index) {
    const std::lock_guard lock(mutex_);
    auto& ads = ads_[format];
    while (ads.size() <= index)
        ads.push_back(std::make_shared<FakeAd>(*this, fmt::format("{}#{}", format, ads.size())));
    return ads[index];
}

void FakeBridge::FireAppState(SDK::Core::AppState state) const {
    std::vector<SDK::Core::IAppStateEventClient::Handler> handlers;
    {
        const std::lock_guard lock(mutex_);
        // The handlers are copied and then called without the lock, because they may call the
        // bridge again.
        handlers = appState_;
    }
    for (const auto& handler : handlers) handler(state);
}

// Blocks until the UI thread has emptied the queue. It must not be called from a UI action: that
// thread would wait for itself.
void FakeBridge::FlushUi() {
    std::unique_lock lock(mutex_);
    uiBusy_ = true;
    uiChanged_.notify_all();
    uiChanged_.wait(lock, [this] { return !uiBusy_; });
}

std::size_t FakeBridge::pendingUiActions() const {
    const std::lock_guard lock(mutex_);
    return ui_.size();
}

std::vector<std::string> FakeBridge::Calls() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> calls;
    for (const auto& [call, thread] : calls_) calls.push_back(call);
    return calls;
}

std::vector<std::string> FakeBridge::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> calls;
    // Calls returns a copy that lives as long as the loop, so its strings can be moved out without
    // touching the record.
    for (std::string& call : Calls()) {
        if (call.starts_with(prefix)) calls.push_back(std::move(call));
    }
    return calls;
}

void FakeBridge::ClearCalls() {
    const std::lock_guard lock(mutex_);
    // Only the record is emptied. Stored listeners, load counts and the view counter carry on.
    calls_.clear();
}

std::vector<std::thread::id> FakeBridge::ThreadsOf(const std::string& prefix) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::thread::id> threads;
    for (const auto& [call, thread] : calls_) {
        if (call.starts_with(prefix)) threads.push_back(thread);
    }
    return threads;
}

// Each thread reports ready and waits, and the last one to arrive lets the caller open the gate,
// so no call starts before all threads exist. The locals are captured by reference, which holds
// because the threads are joined before returning.
void AtOnceOnThreads(const std::vector<std::function<void()>>& calls) {
    std::mutex mutex;
    std::condition_variable go;
    bool released = false;
    std::size_t ready = 0;
    std::vector<std::thread> threads;
    for (const auto& call : calls) {
        threads.emplace_back([&, call] {
            {
                std::unique_lock lock(mutex);
                ++ready;
                go.notify_all();
                // The lock ends with this block, before the call is made; otherwise the calls
                // would run one after another.
                go.wait(lock, [&] { return released; });
            }
            call();
        });
    }
    {
        std::unique_lock lock(mutex);
        go.wait(lock, [&] { return ready == calls.size(); });
        released = true;
    }
    go.notify_all();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace overseas_test
