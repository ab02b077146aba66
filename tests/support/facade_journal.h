#pragma once
// FacadeJournal: the SDK facade calls made while it lives, in call order, as text, so a test can
// assert the exact order of what the game reported and asked for:
//   "NewProgressionEvent 3 Start", "NewDesignEvent <id>", "TrackGameLevel 3 Start",
//   "ShowBannerView True", "ShowInterstitialAd" (or "ShowInterstitialAd <placement>"),
//   "ShowRewardedAd Revive" (placement, or "ShowRewardedAd" without one), "ShowAppOpenAd",
//   "PlayInterstitialAd", "StopInterstitialAd".
//
// Where the calls are heard: ad calls reach a recording ads adapter that the journal puts in the
// facade for its life (the facade's earlier adapter, if any, comes back afterwards); analytics calls
// are what the game-analytics stand-in records; level tracking is the line TrackUtils logs before
// its Java call (the JVM starts on the first one: a test binary using this carries LABELS jvm).
// Analytics entries are taken into the order whenever one of the other two is heard, and by calls().
//
// Rewarded shows are held: Reward() runs the reward callback of the oldest pending show,
// FailRewarded() its failure callback (if any); both take the show off the list and return false
// when none is pending. The callbacks run on the calling thread, as the dispatcher would run them.
//
// Make it after the EngineHarness and let it end first. One at a time. Tracking is heard on any
// thread that logs it, and calls() and clear() may run beside it; the ad calls, Reward() and
// FailRewarded() are main thread, as the facade is.

#include <memory>
#include <string>
#include <vector>

namespace SDK::QAds {
class IAdsAdapter;
}

namespace testing_support {

class FacadeJournal {
  public:
    FacadeJournal();  // after the EngineHarness is made
    ~FacadeJournal();
    FacadeJournal(const FacadeJournal&) = delete;
    FacadeJournal& operator=(const FacadeJournal&) = delete;

    std::vector<std::string> calls() const;
    void clear();
    bool Reward();
    bool FailRewarded();

  private:
    class State;
    class Recorder;
    class TrackingSink;

    std::shared_ptr<State> state_;
    std::shared_ptr<TrackingSink> sink_;
    std::unique_ptr<SDK::QAds::IAdsAdapter> previousAdapter_;
};

}  // namespace testing_support
