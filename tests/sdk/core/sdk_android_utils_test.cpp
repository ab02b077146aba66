#include "sdk/core/sdk_android_utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/java/android_java_class.h"
#include "platform/java/java_exception.h"
#include "tests/sdk/sdk_java_fixture.h"

namespace sdk_test {
namespace {

using engine::AndroidJavaClass;
using engine::LogType;
using SDK::Core::SDKAndroidUtils;

constexpr const char* kIdClientControl = "com.busgame.testing.AdvertisingIdControl";
constexpr const char* kRead = "AdvertisingIdClient.getAdvertisingIdInfo(context=Activity)";
constexpr const char* kGetId = "AdvertisingIdClient.Info.getId()";
const std::string kZero(SDKAndroidUtils::GAID_ZERO);

using AndroidUtilsTest = SdkJavaTest;

TEST_F(AndroidUtilsTest, ActivityIsThePlayersCurrentActivityKeptForTheProcess) {
    const auto expected = AndroidJavaClass("com.busgame.engine.GamePlayer")
                              .GetStatic<engine::AndroidJavaObject>("currentActivity");
    const auto activity = SDKAndroidUtils::Activity();
    ASSERT_TRUE(activity);
    EXPECT_TRUE(activity == expected);
    EXPECT_TRUE(SDKAndroidUtils::Activity() == activity);
}

// Each device answer, read twice: what the property returns, the SDK's log line, and whether the
// second read asks Java again.
struct IdCase {
    const char* name;
    std::function<void(const AndroidJavaClass&)> script;
    std::optional<std::string> id;
    LogType level;
    std::string line;
    std::vector<std::string> journalOfOneRead;
    bool readsAgain;
};

TEST_F(AndroidUtilsTest, AdvertisingIdIsReadOnceWhenRealAndAgainWhileUnknownOrZero) {
    const AndroidJavaClass control(kIdClientControl);
    const IdCase cases[] = {
        {"real id",
         [](const AndroidJavaClass& c) { c.CallStatic("setId", "abc-123"); },
         "abc-123",
         LogType::Log,
         "SDKDebug: Google Advertising Id: abc-123",
         {kRead, kGetId},
         false},
        {"limited",
         [](const AndroidJavaClass& c) { c.CallStatic("setLimited"); },
         kZero,
         LogType::Log,
         "SDKDebug: Google Advertising Id is Limit or No Permission",
         {kRead, kGetId},
         true},
        {"empty id",
         [](const AndroidJavaClass& c) { c.CallStatic("setId", ""); },
         "",
         LogType::Log,
         "SDKDebug: Google Advertising Id: ",
         {kRead, kGetId},
         true},
        {"no info",
         [](const AndroidJavaClass& c) { c.CallStatic("setNullInfo"); },
         std::nullopt,
         LogType::Log,
         "SDKDebug: Google Advertising Id: ",
         {kRead},
         true},
        {"offline",
         [](const AndroidJavaClass& c) { c.CallStatic("failWithIoException", "offline"); },
         std::nullopt,
         LogType::Error,
         "SDKDebug: Google Advertising Id Exception: java.io.IOException: offline",
         {kRead},
         true},
        {"no Play services",
         [](const AndroidJavaClass& c) { c.CallStatic("failNotAvailable"); },
         std::nullopt,
         LogType::Error,
         "SDKDebug: Google Advertising Id Exception: "
         "com.google.android.gms.common.GooglePlayServicesNotAvailableException",
         {kRead},
         true},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset(clock_);  // a fresh process's cache
        c.script(control);
        ClearJournal();
        log_.Clear();

        EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), c.id);
        EXPECT_EQ(Journal(), c.journalOfOneRead);
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_EQ(log_.Lines()[0].type, c.level);
        EXPECT_TRUE(log_.Lines()[0].message.starts_with(c.line)) << log_.Lines()[0].message;

        EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), c.id);
        EXPECT_EQ(Journal().size(), c.readsAgain ? 2 * c.journalOfOneRead.size() : c.journalOfOneRead.size());
        EXPECT_EQ(log_.Lines().size(), c.readsAgain ? 2u : 1u);
    }
}

TEST_F(AndroidUtilsTest, AFailedReadKeepsTheLastIdAndALaterRealIdIsKept) {
    const AndroidJavaClass control(kIdClientControl);
    control.CallStatic("setLimited");
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), kZero);
    control.CallStatic("failWithIoException", "offline");
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), kZero);
    EXPECT_TRUE(
        log_.Contains(LogType::Error, "Google Advertising Id Exception: java.io.IOException: offline"));
    control.CallStatic("setNullInfo");
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), kZero);
    control.CallStatic("setId", "abc-123");
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), "abc-123");
    control.CallStatic("setId", "other");
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), "abc-123");
}

TEST_F(AndroidUtilsTest, AdvertisingIdReadOnTheUiThreadFailsAndIsSurvived) {
    std::optional<std::string> id = "unset";
    SDKAndroidUtils::RunOnUiThread([&] { id = SDKAndroidUtils::GoogleAdvertisingId(); });
    ASSERT_TRUE(android.CallStatic<bool>("flushUiThread"));
    EXPECT_EQ(id, std::nullopt);
    EXPECT_TRUE(
        log_.Contains(LogType::Error, "Google Advertising Id Exception: java.lang.IllegalStateException"));
}

TEST_F(AndroidUtilsTest, RunOnUiThreadRunsTheActionOnTheUiThread) {
    std::vector<std::string> threads;
    const auto note = [&] { threads.push_back(standins_test::CurrentJavaThread()); };
    std::thread([&] { SDKAndroidUtils::RunOnUiThread(note); }).join();
    SDKAndroidUtils::RunOnUiThread(note);
    ASSERT_TRUE(android.CallStatic<bool>("flushUiThread"));
    EXPECT_EQ(threads, (std::vector<std::string>{standins_test::kUiThread, standins_test::kUiThread}));
}

// Before the player has an activity: the id read fails and is logged, posting to the UI thread
// fails to the caller, and both work once the activity is there.
TEST_F(AndroidUtilsTest, WithoutAnActivityTheIdReadIsLoggedAndUiPostsFailToTheCaller) {
    LoseTheActivity();
    EXPECT_FALSE(SDKAndroidUtils::Activity());
    EXPECT_EQ(SDKAndroidUtils::GoogleAdvertisingId(), std::nullopt);
    EXPECT_TRUE(log_.Contains(LogType::Error,
                              "SDKDebug: Google Advertising Id Exception: java.lang.NullPointerException"));
    bool ran = false;
    EXPECT_THROW(SDKAndroidUtils::RunOnUiThread([&ran] { ran = true; }), engine::AndroidJavaException);

    Reset();  // the activity is back
    EXPECT_TRUE(SDKAndroidUtils::Activity());
    SDKAndroidUtils::RunOnUiThread([&ran] { ran = true; });
    ASSERT_TRUE(android.CallStatic<bool>("flushUiThread"));
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace sdk_test
