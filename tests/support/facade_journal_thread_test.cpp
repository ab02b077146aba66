// The journal hears level tracking on whatever thread logs it (TrackUtils runs on any thread) while
// the main thread makes its facade calls. No JVM: the other thread writes TrackUtils' line itself.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "sdk/runtime/sdk_manager.h"
#include "tests/support/engine_harness.h"
#include "tests/support/facade_journal.h"

namespace testing_support {
namespace {

using SDK::Runtime::SDKManager;

TEST(FacadeJournalThreads, KeepsEachThreadsCallsInTheirOrderWhileBothCall) {
    constexpr int kCount = 300;
    EngineHarness harness;
    FacadeJournal journal;
    std::thread tracker([] {
        for (int i = 0; i < kCount; ++i) {
            engine::Debug::Log("SDKDebug: TrackUtils Method: trackGameLevelStart\tArgs: app, gaid, " +
                               std::to_string(i));
            engine::Debug::Log("an unrelated line");
        }
    });
    for (int i = 0; i < kCount; ++i) {
        SDKManager::ShowBannerView(true);
        SDKManager::NewProgressionEvent(i, SDK::Core::GAProgressionStatus::Start);
        if (i % 50 == 0) journal.calls();
    }
    tracker.join();

    std::vector<std::string> tracked, main;
    for (const std::string& call : journal.calls())
        (call.starts_with("TrackGameLevel") ? tracked : main).push_back(call);
    std::vector<std::string> expectedTracked, expectedMain;
    for (int i = 0; i < kCount; ++i) {
        expectedTracked.push_back("TrackGameLevel " + std::to_string(i) + " Start");
        expectedMain.push_back("ShowBannerView True");
        expectedMain.push_back("NewProgressionEvent " + std::to_string(i) + " Start");
    }
    EXPECT_EQ(tracked, expectedTracked);
    EXPECT_EQ(main, expectedMain);
}

}  // namespace
}  // namespace testing_support
