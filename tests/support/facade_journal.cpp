/*
 * Merges three sources into one ordered list of text calls: ad calls on a swapped-in adapter,
 * level tracking parsed from log lines, and analytics entries polled from the engine's own
 * journal. The adapter and the log sink both share one State, whose mutex guards the list.
 * Analytics entries send no signal, so State pulls the new ones in before it adds, returns or
 * clears calls, which keeps them ahead of whatever came later. Rewarded shows wait in a queue in
 * that State until a test settles the oldest.
 */
#include "tests/support/facade_journal.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/analytics/game_analytics_control.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "sdk/ads/i_ads_adapter.h"
#include "tests/sdk/runtime/sdk_manager_access.h"

namespace testing_support {
namespace {

namespace ga = engine::analytics;
using SDK::Core::AdLoadState;
using SDK::Core::BindableProperty;
using SDK::Core::IReadonlyBindableProperty;

std::string_view StatusName(ga::GAProgressionStatus status) {
    switch (status) {
        case ga::GAProgressionStatus::Start:
            return "Start";
        case ga::GAProgressionStatus::Complete:
            return "Complete";
        case ga::GAProgressionStatus::Fail:
            return "Fail";
        case ga::GAProgressionStatus::Undefined:
            // Leaves the switch for the shared return, which also covers a value outside the
            // enumerators.
            break;
    }
    return "Undefined";
}

// "Level_3" and "Stage_b" are how the analytics wrapper names a level and a stage; the journal
// writes the level number and the stage's own name. The seconds spent are left out.
std::string ProgressionText(const ga::ProgressionCall& call) {
    std::string text = "NewProgressionEvent";
    for (const std::string& name : call.progressions) {
        // Both prefixes are six characters long, so one substr(6) serves them: "Level_4" and
        // "Stage_b" with Start give "NewProgressionEvent 4 b Start". Entries with neither prefix
        // are skipped, which is how the seconds drop out.
        if (name.starts_with("Level_") || name.starts_with("Stage_")) text += " " + name.substr(6);
    }
    return text + " " + std::string(StatusName(call.status));
}

// Progression and design events; set-up and ad events are not calls of the facade.
std::optional<std::string> AnalyticsText(const ga::AnalyticsCall& call) {
    if (const auto* progression = std::get_if<ga::ProgressionCall>(&call))
        return ProgressionText(*progression);
    if (const auto* design = std::get_if<ga::DesignCall>(&call)) return "NewDesignEvent " + design->eventId;
    return std::nullopt;
}

// "SDKDebug: TrackUtils Method: trackGameLevelStart\tArgs: <id>, <gaid>, 3" → "TrackGameLevel 3 Start".
std::optional<std::string> TrackingText(std::string_view line) {
    constexpr std::string_view kMethod = "TrackUtils Method: trackGameLevel";
    constexpr std::string_view kArgs = "\tArgs: ";
    const std::size_t method = line.find(kMethod);
    if (method == std::string_view::npos) return std::nullopt;
    // The search starts at the method name, so an argument marker earlier in the line cannot match
    // and the length taken below cannot go negative.
    const std::size_t args = line.find(kArgs, method);
    if (args == std::string_view::npos) return std::nullopt;
    // The status is whatever stands between the method prefix and the argument marker, "Start" in
    // the example above, so a new status needs no change here.
    const std::string_view status = line.substr(method + kMethod.size(), args - method - kMethod.size());
    const std::string_view argList = line.substr(args + kArgs.size());
    // The level is the last argument, so it is cut after the last separator, however many
    // arguments come before it; a list without a separator is taken whole as the level.
    const std::size_t last = argList.rfind(", ");
    const std::string_view level = last == std::string_view::npos ? argList : argList.substr(last + 2);
    return "TrackGameLevel " + std::string(level) + " " + std::string(status);
}

struct RewardedShow {
    std::function<void()> onRewarded;
    std::function<void()> onFailed;
};

}  // namespace

// The calls in order, the analytics entries already taken into them, and the held rewarded shows.
class FacadeJournal::State {
  public:
    // Starts at the current size, so that events recorded before this journal was made stay out of
    // it.
    State() : analyticsSeen_(ga::GameAnalyticsControl::Journal().size()) {}

    void Add(std::string call) {
        const std::lock_guard lock(mutex_);
        // Must come before the push: analytics entries made since the last look are older than
        // this call and have to stand ahead of it.
        TakeAnalytics();
        calls_.push_back(std::move(call));
    }
    void Hold(RewardedShow show) {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(show));
    }
    // Hands the show out by value so the caller runs its callback after the lock is released. A
    // callback that makes an ad call comes back into Add, which would lock this non-recursive
    // mutex a second time.
    std::optional<RewardedShow> TakeOldestShow() {
        const std::lock_guard lock(mutex_);
        if (pending_.empty()) return std::nullopt;
        RewardedShow show = std::move(pending_.front());
        pending_.pop_front();
        return show;
    }
    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex_);
        TakeAnalytics();
        return calls_;
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        // Counts the waiting analytics entries as seen before the list is emptied; without this
        // they would turn up in the next calls() as if made after the clear.
        TakeAnalytics();
        calls_.clear();
    }

  private:
    // The caller must hold the mutex. It appends the entries from analyticsSeen_ on and then moves
    // that mark to the end, so each is taken once. With 5 seen and a journal of 2, the mark drops
    // to 0 and both are taken. Entries without a text still count as seen.
    void TakeAnalytics() {
        const ga::AnalyticsJournal journal = ga::GameAnalyticsControl::Journal();
        if (journal.size() < analyticsSeen_) analyticsSeen_ = 0;  // an engine reset emptied it
        for (std::size_t i = analyticsSeen_; i < journal.size(); ++i) {
            if (auto text = AnalyticsText(journal[i])) calls_.push_back(std::move(*text));
        }
        analyticsSeen_ = journal.size();
    }

    mutable std::mutex mutex_;
    std::size_t analyticsSeen_;
    std::vector<std::string> calls_;
    std::deque<RewardedShow> pending_;
};

// The ads adapter the facade has while the journal lives: writes each call, holds rewarded shows.
class FacadeJournal::Recorder final : public SDK::QAds::IAdsAdapter {
  public:
    explicit Recorder(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void Initialize() override {}  // put in after start-up: never called
    BindableProperty<bool>& OnAppLoaded() override { return appLoaded_; }
    IReadonlyBindableProperty<AdLoadState>& OnLoadAppOpenAd() override { return appOpen_; }
    void ShowAppOpenAd() override { state_->Add("ShowAppOpenAd"); }
    IReadonlyBindableProperty<float>& OnLoadBannerView() override { return banner_; }
    void ShowBannerView(bool visible) override {
        state_->Add("ShowBannerView " + engine::text::FormatBool(visible));
    }
    IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return interstitial_; }
    void ShowInterstitialAd(const std::optional<std::string>& adPlacement) override {
        state_->Add(WithPlacement("ShowInterstitialAd", adPlacement));
    }
    void PlayInterstitialAd() override { state_->Add("PlayInterstitialAd"); }
    void StopInterstitialAd() override { state_->Add("StopInterstitialAd"); }
    IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return rewarded_; }
    void ShowRewardedAd(const std::optional<std::string>& adPlacement, std::function<void()> onRewarded,
                        std::function<void()> onFailed) override {
        // The request is written when it is made; its outcome adds no line of its own. Either
        // callback may be empty, so the check is left to the moment one is run.
        state_->Add(WithPlacement("ShowRewardedAd", adPlacement));
        state_->Hold({std::move(onRewarded), std::move(onFailed)});
    }

  private:
    static std::string WithPlacement(std::string call, const std::optional<std::string>& adPlacement) {
        return adPlacement ? call + " " + *adPlacement : call;
    }

    std::shared_ptr<State> state_;
    // The recorder only hands these out and never sets them itself, so no ad reports itself loaded
    // through it.
    BindableProperty<bool> appLoaded_;
    BindableProperty<AdLoadState> appOpen_{AdLoadState::None};
    BindableProperty<float> banner_;
    BindableProperty<bool> interstitial_;
    BindableProperty<bool> rewarded_;
};

// Hears TrackUtils' line, written just before its Java call.
class FacadeJournal::TrackingSink final : public engine::LogSink {
  public:
    explicit TrackingSink(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // May run on any logging thread, and State does the locking. Lines that are not level tracking
    // are dropped.
    void Write(engine::LogType, std::string_view message) override {
        if (auto call = TrackingText(message)) state_->Add(std::move(*call));
    }

  private:
    std::shared_ptr<State> state_;
};

// The sink is built from state_, which works because state_ is declared before sink_ in the class.
// The adapter that was in place is kept for the destructor to put back.
FacadeJournal::FacadeJournal()
    : state_(std::make_shared<State>()), sink_(std::make_shared<TrackingSink>(state_)) {
    previousAdapter_ = SDK::Runtime::SDKManagerTestAccess::Exchange(std::make_unique<Recorder>(state_));
    engine::Debug::AddSink(sink_);
}

FacadeJournal::~FacadeJournal() {
    engine::Debug::RemoveSink(sink_);
    // Exchange gives back the recorder, which is dropped here. Rewarded shows still pending go
    // with the shared state, their callbacks not run.
    SDK::Runtime::SDKManagerTestAccess::Exchange(std::move(previousAdapter_));
}

std::vector<std::string> FacadeJournal::calls() const {
    return state_->Calls();
}

void FacadeJournal::clear() {
    state_->Clear();
}

bool FacadeJournal::Reward() {
    std::optional<RewardedShow> show = state_->TakeOldestShow();
    if (!show) return false;
    if (show->onRewarded) show->onRewarded();
    // True means that a show was taken, even if it had no callback to run.
    return true;
}

bool FacadeJournal::FailRewarded() {
    std::optional<RewardedShow> show = state_->TakeOldestShow();
    if (!show) return false;
    if (show->onFailed) show->onFailed();
    return true;
}

}  // namespace testing_support
