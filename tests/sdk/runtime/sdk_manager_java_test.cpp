// The facade's level tracking, which reaches the tracking SDK on the Java side.
#include "sdk/runtime/sdk_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sdk/sdk_java_fixture.h"

namespace sdk_test {
namespace {

using SDK::Core::LevelStatus;
using SDK::Runtime::SDKManager;

using SDKManagerJavaTest = SdkJavaTest;

TEST_F(SDKManagerJavaTest, LevelTrackingSendsTheLevelAsDecimalTextOrTheTextUnchanged) {
    SDKManager::TrackGameLevel(12, LevelStatus::Start);
    SDKManager::TrackGameLevel("03", LevelStatus::Successful);
    SDKManager::TrackGameLevel(-1, LevelStatus::Failed);
    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 5u);  // the advertising id is read once first
    EXPECT_TRUE(journal[2].starts_with("TrackUtils.trackGameLevelStart(")) << journal[2];
    EXPECT_TRUE(journal[2].ends_with(", level=\"12\")")) << journal[2];
    EXPECT_TRUE(journal[3].starts_with("TrackUtils.trackGameLevelSuccessful(")) << journal[3];
    EXPECT_TRUE(journal[3].ends_with(", level=\"03\")")) << journal[3];
    EXPECT_TRUE(journal[4].ends_with(", level=\"-1\")")) << journal[4];
}

}  // namespace
}  // namespace sdk_test
