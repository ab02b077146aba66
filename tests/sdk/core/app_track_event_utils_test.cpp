#include "sdk/core/app_track_event_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/app_track_event_client.h"
#include "sdk/core/wall_clock.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace {

using namespace SDK::Core;
using namespace std::chrono;
using engine::PlayerPrefs;

// Two clients, registered in this order; the first can be told to fail.
struct ClientJournal {
    std::vector<std::string> calls;
    int initialized = 0;
    bool firstFails = false;
};
ClientJournal& journal() {
    static ClientJournal j;
    return j;
}

class RecordingClient : public AppTrackEventClient {
  public:
    explicit RecordingClient(std::string name) : name_(std::move(name)) {}
    void Initialize() override {
        initialized = true;
        ++journal().initialized;
    }
    void TrackEvent(const AppTrackEvent& event) override {
        if (name_ == "first" && journal().firstFails) throw std::runtime_error("client down");
        journal().calls.push_back(name_ + "." + engine::EnumName(event.EventName()));
    }
    void TrackAdEvent(double value, std::string_view currency, std::string_view, std::string_view,
                      std::string_view) override {
        journal().calls.push_back(name_ + ".Ad " + std::to_string(value) + " " + std::string(currency));
    }

  private:
    std::string name_;
};

const AppTrackEventClientRegistrar firstClient([] { return std::make_unique<RecordingClient>("first"); });
const AppTrackEventClientRegistrar secondClient([] { return std::make_unique<RecordingClient>("second"); });

constexpr const char* kSettings = R"({"appTrackEvents": [
    {"eventName": "Login", "eventRule": "FirstOnce"},
    {"eventName": "Register", "eventRule": "FirstTime"},
    {"eventName": "Level_up", "eventRule": "EveryTime"},
    {"eventName": "Ad_show", "eventRule": "EveryDay"},
    {"eventName": "Ad_click", "eventRule": "None"},
    {"eventName": "Ad_complete", "eventRule": 9}]})";

// 5 January 2024, 10:00:00 UTC, plus the given offset.
system_clock::time_point At(hours h, minutes m = minutes{0}) {
    return sys_days{year{2024} / January / 5} + h + m;
}

class AppTrackEventUtilsTest : public sdk_test::SdkEngineTest {
  protected:
    AppTrackEventUtilsTest() : SdkEngineTest(kSettings) {}
    void SetUp() override {
        SdkEngineTest::SetUp();
        setenv("TZ", "UTC0", 1);
        journal().calls.clear();
        journal().firstFails = false;
        WallClock::SetSource([this] { return now_; });
    }
    void TearDown() override {
        WallClock::SetSource({});
        SdkEngineTest::TearDown();
    }

    system_clock::time_point now_ = At(hours{10});
};

// One call of TrackEvent at a moment, and what it must write.
struct Call {
    system_clock::time_point at;
    const char* sent;  // the fourth field of the line and the stored text; "" when nothing is sent
};

struct RuleCase {
    const char* name;
    AppTrackEventName event;
    std::vector<Call> calls;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class TrackedEventRule : public AppTrackEventUtilsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TrackedEventRule, SendsStoresAndLogsAcrossDays) {
    const RuleCase& c = GetParam();
    const std::string key = engine::EnumName(c.event);
    std::string stored;
    int sent = 0;
    for (const Call& call : c.calls) {
        now_ = call.at;
        log_.Clear();
        AppTrackEventUtils::TrackEvent(c.event);
        EXPECT_EQ(SdkLines(),
                  std::vector<std::string>{"AppTrackEventClient TrackEvent " + key + " " + call.sent});
        if (*call.sent != '\0') {
            stored = call.sent;
            ++sent;
        }
        EXPECT_EQ(PlayerPrefs::GetString(key, "(none)"), stored.empty() ? "(none)" : stored);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < sent; ++i) {
        expected.push_back("first." + key);
        expected.push_back("second." + key);
    }
    EXPECT_EQ(journal().calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TrackedEventRule,
    ::testing::Values(
        RuleCase{"FirstOnce",
                 AppTrackEventName::Login,
                 {{At(hours{10}), "01/05/2024 10:00:00"}, {At(hours{11}), ""}, {At(hours{34}), ""}}},
        RuleCase{"FirstTime",
                 AppTrackEventName::Register,
                 {{At(hours{10}, minutes{7}), "01/05/2024 10:07:00"}, {At(hours{40}), ""}}},
        RuleCase{"EveryTime",
                 AppTrackEventName::Level_up,
                 {{At(hours{10}), "01/05/2024 10:00:00"},
                  {At(hours{10}), "01/05/2024 10:00:00"},
                  {At(hours{-1}), "01/04/2024 23:00:00"}}},
        RuleCase{"EveryDay",
                 AppTrackEventName::Ad_show,
                 {{At(hours{10}), "01/05/2024 00:00:00"},
                  {At(hours{23}, minutes{59}), ""},
                  {At(hours{24}, minutes{1}), "01/06/2024 00:00:00"},
                  {At(hours{30}), ""},
                  {At(hours{24 * 30}), "02/04/2024 00:00:00"}}},
        RuleCase{"None", AppTrackEventName::Ad_click, {{At(hours{10}), ""}, {At(hours{34}), ""}}},
        RuleCase{"UnknownRule", AppTrackEventName::Ad_complete, {{At(hours{10}), ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTrackEventUtilsTest, ClientsAreMadeAndInitialisedOncePerProcess) {
    AppTrackEventUtils::TrackEvent(AppTrackEventName::Level_up);
    AppTrackEventUtils::TrackEvent(AppTrackEventName::Level_up);
    EXPECT_EQ(journal().initialized, 2);
}

TEST_F(AppTrackEventUtilsTest, UnlistedEventIsIgnoredWithoutALine) {
    AppTrackEventUtils::TrackEvent(AppTrackEventName::Pg_makeup_complete);
    EXPECT_TRUE(SdkLines().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Pg_makeup_complete"));
}

TEST_F(AppTrackEventUtilsTest, FailingClientStopsTheCallAndNothingIsStored) {
    journal().firstFails = true;
    EXPECT_THROW(AppTrackEventUtils::TrackEvent(AppTrackEventName::Level_up), std::runtime_error);
    EXPECT_TRUE(journal().calls.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Level_up"));
}

TEST_F(AppTrackEventUtilsTest, AdEventsGoToEveryClientInOrder) {
    AppTrackEventUtils::TrackAdEvent(0.25, "USD", "unit", "Banner", "src");
    EXPECT_EQ(journal().calls, (std::vector<std::string>{"first.Ad 0.250000 USD", "second.Ad 0.250000 USD"}));
}

}  // namespace
