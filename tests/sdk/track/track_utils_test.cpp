#include "sdk/track/track_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/android_java_class.h"
#include "sdk/core/sdk_thread_dispatcher.h"
#include "tests/sdk/sdk_java_fixture.h"

namespace sdk_test {
namespace {

using SDK::Core::AdFormat;
using SDK::Core::LevelStatus;
using SDK::QTrack::TrackUtils;

// An id read leaves two journal lines, this one and then kGetId.
constexpr const char* kRead = "AdvertisingIdClient.getAdvertisingIdInfo(context=Activity)";
constexpr const char* kGetId = "AdvertisingIdClient.Info.getId()";
constexpr const char* kAppId = "com.tarvolen.drive";
// The advertising-id client's id unless a test scripts another.
constexpr const char* kGaid = "38400000-8cf0-11bd-b23e-10b96e40000d";

class TrackUtilsTest : public SdkJavaTest {
  protected:
    // Journal entries and SDK log lines of the tracking SDK alone.
    std::vector<std::string> TrackCalls() const {
        // Leaves out the id-read lines, so a test can compare reports without knowing whether a
        // read came before them.
        std::vector<std::string> calls;
        for (const auto& call : Journal()) {
            if (call.starts_with("TrackUtils.")) calls.push_back(call);
        }
        return calls;
    }
    std::vector<std::string> TrackLines() const {
        std::vector<std::string> lines;
        for (const auto& line : SdkLines()) {
            // The longer prefix drops other tagged lines, such as the error logged when the id
            // read fails.
            if (line.starts_with("SDKDebug: TrackUtils")) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TrackUtilsTest, ALevelReportReadsTheIdThenCallsTheStatusMethod) {
    struct Case {
        LevelStatus status;
        const char* method;
    };
    for (const Case& c : {Case{LevelStatus::Start, "trackGameLevelStart"},
                          Case{LevelStatus::Successful, "trackGameLevelSuccessful"},
                          Case{LevelStatus::Failed, "trackGameLevelFailed"}}) {
        SCOPED_TRACE(c.method);
        ClearJournal();
        log_.Clear();
        TrackUtils::TrackGameLevel("3", c.status);
        const std::string call = std::string("TrackUtils.") + c.method + "(appId=\"" + kAppId +
                                 "\", gaid=\"" + kGaid + "\", level=\"3\")";
        // The real id is read once per process; the first report reads it.
        const auto journal = Journal();
        // Stops the test here if nothing was called, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(journal.empty());
        // Only the last entry is compared: in the first case the id read stands before the report,
        // and the later cases need not read it again.
        EXPECT_EQ(journal.back(), call);
        // The log writes the same values as the journal but without names or quotes, with a tab
        // before "Args:".
        EXPECT_EQ(TrackLines(),
                  std::vector<std::string>{std::string("SDKDebug: TrackUtils Method: ") + c.method +
                                           "\tArgs: " + kAppId + ", " + kGaid + ", 3"});
    }
}

TEST_F(TrackUtilsTest, TheFirstReportsJournalIsTheIdReadThenTheTrackingCall) {
    TrackUtils::TrackGameLevel("12", LevelStatus::Start);
    // The whole journal is compared, which fixes the order and shows that a report makes no other
    // Java call.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{kRead, kGetId,
                                        std::string("TrackUtils.trackGameLevelStart(appId=\"") + kAppId +
                                            "\", gaid=\"" + kGaid + "\", level=\"12\")"}));
}

TEST_F(TrackUtilsTest, AStatusWithoutAMethodReadsTheIdButSendsAndLogsNothing) {
    // 7 matches none of the three statuses that have a method. The id is obtained before the
    // method is chosen, so the two read lines appear although no report follows.
    TrackUtils::TrackGameLevel("3", static_cast<LevelStatus>(7));
    EXPECT_EQ(Journal(), (std::vector<std::string>{kRead, kGetId}));
    EXPECT_TRUE(TrackLines().empty());
}

TEST_F(TrackUtilsTest, AdExposeRevenueSendsSevenValuesWithTheDefaultsFilledIn) {
    struct Case {
        int revenue;
        std::string currency;
        AdFormat format;
        std::optional<std::string> placement;
        std::string sent;    // from revenue on, as the journal writes it
        std::string logged;  // from revenue on, as the log line writes it
    };
    // An empty currency becomes "USD", and a missing placement is sent as "", the same as an empty
    // one. The first row therefore sends revenue=0, currency="USD", format="App Open",
    // placement="", and its log line ends "0, USD, App Open, , VANTO", with nothing between the
    // last two commas.
    const Case cases[] = {
        {0, "", AdFormat::AppOpen, std::nullopt,
         R"(revenue=0, currency="USD", format="App Open", placement="")", "0, USD, App Open, "},
        {5, "EUR", AdFormat::Interstitial, "",
         R"(revenue=5, currency="EUR", format="Interstitial", placement="")", "5, EUR, Interstitial, "},
        {0, "", AdFormat::Rewarded, "Revive",
         R"(revenue=0, currency="USD", format="Rewarded", placement="Revive")", "0, USD, Rewarded, Revive"},
        {0, "", AdFormat::Banner, std::nullopt, R"(revenue=0, currency="USD", format="Banner", placement="")",
         "0, USD, Banner, "},
        {0, "", AdFormat::Native, std::nullopt, R"(revenue=0, currency="USD", format="Native", placement="")",
         "0, USD, Native, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        ClearJournal();
        log_.Clear();
        TrackUtils::TrackAdExposeRevenue(c.revenue, c.currency, c.format, c.placement);
        // With the app id and the advertising id in front and the ad SDK's name from the fixture's
        // settings at the end, the four values in c.sent make seven.
        EXPECT_EQ(TrackCalls(),
                  std::vector<std::string>{std::string("TrackUtils.trackAdExposeRevenue(appId=\"") + kAppId +
                                           "\", gaid=\"" + kGaid + "\", " + c.sent + ", adSdk=\"VANTO\")"});
        EXPECT_EQ(TrackLines(), std::vector<std::string>{
                                    std::string("SDKDebug: TrackUtils Method: trackAdExposeRevenue\tArgs: ") +
                                    kAppId + ", " + kGaid + ", " + c.logged + ", VANTO"});
    }
}

// Reports read the settings, which only the main thread may: an impression that an ad SDK thread
// hears is posted, and reported from the main thread at its next frame.
TEST_F(TrackUtilsTest, AnImpressionHeardOnAnAdSdkThreadIsReportedFromTheMainThread) {
    // The fixture boots without the load-time hooks, so the dispatcher has to be started by hand
    // before anything is posted to it.
    SDK::Core::SDKThreadDispatcher::Initialize();
    std::thread([] {
        SDK::Core::SDKThreadDispatcher::RunOnMainThread(
            [] { TrackUtils::TrackAdExposeRevenue(0, "", AdFormat::Banner, std::nullopt); });
    }).join();
    // The thread has been joined, so the post is complete; an empty list means the report is
    // waiting in the queue and did not run on the posting thread.
    EXPECT_TRUE(TrackCalls().empty());
    RunFrame();
    ASSERT_EQ(TrackCalls().size(), 1u);
    const auto index =
        standIns.CallStatic<std::int32_t>("journalIndexOf", "TrackUtils.trackAdExposeRevenue(");
    // The journal notes the Java thread of each call; it must be the thread running this test,
    // which also ran the frame.
    EXPECT_EQ(standIns.CallStatic<std::string>("journalThread", index), standins_test::CurrentJavaThread());
}

// Without Play services the id read fails: the report goes out with a null id and the caller goes on.
TEST_F(TrackUtilsTest, AFailedIdReadIsLoggedAndTheReportStillGoesOut) {
    // Scripts the id client to fail, so both reports below have to go out without an id.
    engine::AndroidJavaClass("com.busgame.testing.AdvertisingIdControl").CallStatic("failNotAvailable");
    TrackUtils::TrackGameLevel("4", LevelStatus::Failed);
    TrackUtils::TrackAdExposeRevenue(0, "", AdFormat::Interstitial, std::nullopt);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "SDKDebug: Google Advertising Id Exception: "));
    EXPECT_EQ(
        TrackCalls(),
        (std::vector<std::string>{
            std::string("TrackUtils.trackGameLevelFailed(appId=\"") + kAppId + "\", gaid=null, level=\"4\")",
            std::string("TrackUtils.trackAdExposeRevenue(appId=\"") + kAppId +
                R"(", gaid=null, revenue=0, currency="USD", format="Interstitial", placement="", adSdk="VANTO"))"}));
    // Java receives a null id, while the log shows it as empty text, hence the two commas with
    // only a space between them.
    EXPECT_EQ(TrackLines()[0],
              std::string("SDKDebug: TrackUtils Method: trackGameLevelFailed\tArgs: ") + kAppId + ", , 4");
}

TEST_F(TrackUtilsTest, WithoutAnActivityTheReportStillGoesOutWithoutAnId) {
    // The id read needs the activity as its context; with Java null there it ends in a
    // NullPointerException, which is logged and not passed on to the caller.
    LoseTheActivity();
    TrackUtils::TrackGameLevel("1", LevelStatus::Start);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                              "SDKDebug: Google Advertising Id Exception: java.lang.NullPointerException"));
    EXPECT_EQ(TrackCalls(), std::vector<std::string>{std::string("TrackUtils.trackGameLevelStart(appId=\"") +
                                                     kAppId + "\", gaid=null, level=\"1\")"});
}

// A tracking SDK that throws must not stop the level button or the ad handler that reported.
TEST_F(TrackUtilsTest, AThrowingTrackingSdkIsLoggedAndTheCallerGoesOn) {
    engine::AndroidJavaClass("com.busgame.testing.TrackingControl").CallStatic("failTracking", "sdk broken");
    EXPECT_NO_THROW(TrackUtils::TrackGameLevel("2", LevelStatus::Successful));
    EXPECT_NO_THROW(TrackUtils::TrackAdExposeRevenue(5, "USD", AdFormat::Rewarded, std::string("p1")));
    EXPECT_EQ(TrackCalls().size(), 2u);
    // One error per failed report; the id read succeeds here and adds none.
    EXPECT_EQ(log_.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "sdk broken"));
}

}  // namespace
}  // namespace sdk_test
