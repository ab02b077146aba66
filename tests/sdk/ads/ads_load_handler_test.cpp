// The load handler's timeline on a virtual clock: the first load one frame after it is made, a
// reload one frame after a close, and RetryDelay seconds of real time after a failure, whatever the
// time scale, with a newer failure restarting the full delay.
#include "sdk/ads/ads_load_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace {

using SDK::QAds::AdsLoadHandler;

constexpr double kStep = 0.25;  // exact in binary, so that seconds add up to whole frames

class AdsLoadHandlerTest : public sdk_test::SdkEngineTest {
  protected:
    AdsLoadHandlerTest() : SdkEngineTest(R"({"retryDelay": 3})") {}

    void Make() {
        handler_.emplace("LoadInterstitialAd", [this] { loads_.push_back(clock_->Now()); });
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5), kStep); }
    std::vector<std::string> Lines(std::string_view containing) const {
        std::vector<std::string> lines;
        for (const std::string& line : SdkLines()) {
            if (line.find(containing) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    std::vector<double> loads_;
    std::optional<AdsLoadHandler> handler_;
};

TEST_F(AdsLoadHandlerTest, ANewHandlerLoadsOnceOneFrameLater) {
    Make();
    EXPECT_TRUE(loads_.empty());
    RunFrames(1, kStep);
    EXPECT_EQ(loads_, std::vector<double>{kStep});
    RunSeconds(10);
    EXPECT_EQ(loads_.size(), 1u);
    EXPECT_EQ(SdkLines(), std::vector<std::string>{"<color=green>LoadInterstitialAd</color>"});
}

// Failures at the given seconds after the first load; the loads that follow, in seconds after it.
TEST_F(AdsLoadHandlerTest, RetryTimeline) {
    struct Case {
        const char* name;
        float timeScale;
        std::vector<double> failures;
        std::vector<double> retries;
        std::size_t cutShort;  // retry waits that a newer failure ended
    };
    const Case cases[] = {
        {"one failure", 1.0f, {0}, {3}, 0},
        {"paused game", 0.0f, {0}, {3}, 0},
        {"three failures a second apart", 1.0f, {0, 1, 2}, {5}, 2},
        {"failures further apart than the delay", 1.0f, {0, 4}, {3, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        log_.Clear();
        loads_.clear();
        engine::Time::SetTimeScale(c.timeScale);
        Make();
        RunFrames(1, kStep);
        const double start = clock_->Now();
        double now = 0;
        for (const double failure : c.failures) {
            RunSeconds(failure - now);
            now = failure;
            handler_->OnFailed();
        }
        RunSeconds(10);
        std::vector<double> retries;
        for (std::size_t i = 1; i < loads_.size(); ++i) retries.push_back(loads_[i] - start);
        EXPECT_EQ(retries, c.retries);
        EXPECT_EQ(Lines("AdsLoadHandler.AsyncLoad Exception: The operation was canceled.").size(),
                  c.cutShort);
        EXPECT_EQ(Lines("OnFailed").back(), "<color=orange>LoadInterstitialAd OnFailed False RetryCount: " +
                                                std::to_string(c.failures.size()) + " RetryDelay: 3</color>");
    }
}

TEST_F(AdsLoadHandlerTest, ASuccessStartsTheCountAgain) {
    Make();
    RunFrames(1, kStep);
    handler_->OnFailed();
    handler_->OnFailed();
    handler_->OnLoaded();
    handler_->OnFailed();
    EXPECT_EQ(Lines("<color=orange>"),
              (std::vector<std::string>{
                  "<color=orange>LoadInterstitialAd OnFailed False RetryCount: 1 RetryDelay: 3</color>",
                  "<color=orange>LoadInterstitialAd OnFailed False RetryCount: 2 RetryDelay: 3</color>",
                  "<color=orange>LoadInterstitialAd OnLoaded False RetryCount: 0 RetryDelay: 3</color>",
                  "<color=orange>LoadInterstitialAd OnFailed False RetryCount: 1 RetryDelay: 3</color>"}));
}

TEST_F(AdsLoadHandlerTest, ACloseReloadsNextFrameButNeverBesideAPendingRequest) {
    Make();
    RunFrames(1, kStep);
    handler_->OnClosed();  // the first request is still pending
    RunSeconds(5);
    EXPECT_EQ(loads_.size(), 1u);

    handler_->OnLoaded();
    handler_->OnClosed();
    EXPECT_EQ(loads_.size(), 1u);
    RunFrames(1, kStep);
    EXPECT_EQ(loads_.size(), 2u);
    // A failure's retry that comes due while the reload is pending is dropped.
    handler_->OnFailed();
    handler_->OnClosed();
    RunFrames(1, kStep);
    RunSeconds(5);
    EXPECT_EQ(loads_.size(), 3u);
}

TEST_F(AdsLoadHandlerTest, ALateResultOnlyClearsThePendingFlag) {
    Make();
    handler_->OnLoaded();
    EXPECT_EQ(SdkLines(),
              std::vector<std::string>{
                  "<color=orange>LoadInterstitialAd OnLoaded False RetryCount: 0 RetryDelay: 3</color>"});
    RunFrames(1, kStep);
    EXPECT_EQ(loads_.size(), 1u);
}

TEST_F(AdsLoadHandlerTest, ADestroyedHandlerEndsItsWaitsWithoutALoadOrALine) {
    Make();
    RunFrames(1, kStep);
    handler_->OnFailed();
    handler_->OnClosed();
    handler_.reset();
    log_.Clear();
    RunSeconds(10);
    EXPECT_EQ(loads_.size(), 1u);
    EXPECT_TRUE(SdkLines().empty());
}

}  // namespace
