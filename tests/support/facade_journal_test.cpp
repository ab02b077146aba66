/*
 * Checks the journal through the real facade calls: the text and order of each kind of call, the
 * queue of rewarded shows, and the return of the earlier adapter. Each test makes its harness
 * before the journal, so that the journal is destroyed first, while the engine is still up.
 */
#include "tests/support/facade_journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/runtime/sdk_manager.h"
#include "tests/sdk/runtime/sdk_manager_access.h"
#include "tests/support/engine_harness.h"

namespace testing_support {
namespace {

using SDK::Core::GAProgressionStatus;
using SDK::Core::LevelStatus;
using SDK::Runtime::SDKManager;
using SDK::Runtime::SDKManagerTestAccess;
using Calls = std::vector<std::string>;

TEST(FacadeJournal, WritesProgressionTrackingAndAdCallsInTheOrderTheyWereMade) {
    EngineHarness harness;
    FacadeJournal journal;
    SDKManager::ShowBannerView(false);
    SDKManager::NewProgressionEvent(3, GAProgressionStatus::Start);
    // Hearing this tracking line is what pulls in the progression event made just before it, so
    // the two keep their order.
    SDKManager::TrackGameLevel(3, LevelStatus::Start);
    SDKManager::NewProgressionEvent(3, GAProgressionStatus::Complete);
    SDKManager::ShowBannerView(true);
    SDKManager::TrackGameLevel(3, LevelStatus::Successful);
    SDKManager::ShowInterstitialAd(std::nullopt);
    SDKManager::ShowInterstitialAd("Next");
    SDKManager::NewProgressionEvent(4, GAProgressionStatus::Fail);
    SDKManager::NewProgressionEvent(4, "b", GAProgressionStatus::Start);
    // No ad or tracking call follows the last three events, so they reach the list only through
    // calls() itself.
    SDKManager::NewDesignEvent("Menu:Open");
    EXPECT_EQ(journal.calls(),
              (Calls{"ShowBannerView False", "NewProgressionEvent 3 Start", "TrackGameLevel 3 Start",
                     "NewProgressionEvent 3 Complete", "ShowBannerView True", "TrackGameLevel 3 Successful",
                     "ShowInterstitialAd", "ShowInterstitialAd Next", "NewProgressionEvent 4 Fail",
                     "NewProgressionEvent 4 b Start", "NewDesignEvent Menu:Open"}));

    // The list expected below holds the new call alone, so the calls already read must not come
    // back.
    journal.clear();
    SDKManager::TrackGameLevel(4, LevelStatus::Failed);
    EXPECT_EQ(journal.calls(), (Calls{"TrackGameLevel 4 Failed"}));
}

TEST(FacadeJournal, HoldsRewardedShowsUntilTheTestRewardsOrFailsTheOldest) {
    EngineHarness harness;
    FacadeJournal journal;
    std::vector<std::string> outcomes;
    SDKManager::ShowRewardedAd(
        "Revive", [&] { outcomes.push_back("revived"); }, [&] { outcomes.push_back("revive failed"); });
    // The second and third shows have no failure callback, which the third needs below.
    SDKManager::ShowRewardedAd(
        std::nullopt, [&] { outcomes.push_back("paid"); }, nullptr);
    SDKManager::ShowRewardedAd(
        "GetSkin", [&] { outcomes.push_back("skin"); }, nullptr);
    EXPECT_EQ(journal.calls(), (Calls{"ShowRewardedAd Revive", "ShowRewardedAd", "ShowRewardedAd GetSkin"}));
    EXPECT_TRUE(outcomes.empty());

    EXPECT_TRUE(journal.FailRewarded());
    EXPECT_TRUE(journal.Reward());
    EXPECT_TRUE(journal.FailRewarded());  // no failure callback: nothing runs
    EXPECT_FALSE(journal.Reward());
    EXPECT_FALSE(journal.FailRewarded());
    // Shows were settled oldest first: the first failed, the second paid, and the third failed
    // silently, so "skin" never appears.
    EXPECT_EQ(outcomes, (Calls{"revive failed", "paid"}));
}

TEST(FacadeJournal, GivesTheFacadeItsEarlierAdapterBack) {
    EngineHarness harness;
    // Only the address is kept, since the journal owns the adapter in between; the same address
    // afterwards shows that the very same object came back, not a replacement.
    const auto* before = SDKManagerTestAccess::AdsAdapter();
    {
        FacadeJournal journal;
        EXPECT_NE(SDKManagerTestAccess::AdsAdapter(), before);
    }
    EXPECT_EQ(SDKManagerTestAccess::AdsAdapter(), before);
}

}  // namespace
}  // namespace testing_support
