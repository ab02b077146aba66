/*
 * Calls the static GameAnalyticsUtils functions and checks what reaches the analytics client's
 * journal, PlayerPrefs, the SDK log and SDKSettings. Progression events are linked through one
 * stored float, "GASpend", which holds the game time of the last call and from which the next
 * score is taken. Ad events are checked for their mapping onto the client's own enums, for the
 * placement and for the logged line. The remote configuration takes a longer path: Initialize,
 * then a wait until the client is ready, then on a later frame a copy of each member into
 * PlayerPrefs, from which the settings are updated.
 */
#include "sdk/analytics/game_analytics_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/analytics/game_analytics_control.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/sdk_settings.h"
#include "tests/sdk/sdk_engine_fixture.h"

namespace {

using namespace SDK::Core;
using engine::PlayerPrefs;
using SDK::QGameAnalytics::GameAnalyticsUtils;
namespace ga = engine::analytics;

class GameAnalyticsUtilsTest : public sdk_test::SdkEngineTest {
  protected:
    // The ad SDK name comes back in each ad call and its log line. The values true and 60 are the
    // local settings that a remote configuration replaces, or that must remain when it can't be
    // read.
    GameAnalyticsUtilsTest()
        : SdkEngineTest(R"({"adSdk": "VANTO", "appOpenFollow": true, "vantoCountdown": 60})") {}

    // The journal mixes all kinds of call in one list of variants. This picks out one kind and
    // keeps its order, so comparing the result with a full list also catches surplus calls.
    template <class Call>
    std::vector<Call> Calls() const {
        std::vector<Call> calls;
        for (const auto& entry : ga::GameAnalyticsControl::Journal()) {
            if (const auto* call = std::get_if<Call>(&entry)) calls.push_back(*call);
        }
        return calls;
    }
    // Game time in frames of a quarter second.
    void PlayGameSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 4.0f)); }
};

// ---- Progression: the names, the score and "GASpend" -------------------------------------------

struct Step {
    // Must be a multiple of 0.25, because PlayGameSeconds truncates to whole frames: 12.75 gives
    // 51 frames, while 0.3 would give only one.
    float playSeconds;                 // game time that passes before the call
    // Unset picks the overload without a stage. An empty string still picks the stage overload and
    // yields the name "Stage_".
    std::optional<const char*> stage;  // the stage form when set
    GAProgressionStatus status;
    // Unset when the call must send nothing; the stored clock is checked all the same.
    std::optional<ga::ProgressionCall> sent;
};

struct ProgressionCase {
    const char* name;
    // Written before the first step, as if an earlier run of the game had left it behind.
    std::optional<float> storedSpend;  // "GASpend" left by an earlier call
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name in failure
// messages instead of dumping its bytes.
void PrintTo(const ProgressionCase& c, std::ostream* out) {
    *out << c.name;
}

// The score stays empty for Start events, which carry neither a score nor the name
// "Spend_Seconds".
ga::ProgressionCall Sent(ga::GAProgressionStatus status, std::vector<std::string> names,
                         std::optional<int> score = {}) {
    return {status, std::move(names), score};
}

class GameAnalyticsProgression : public GameAnalyticsUtilsTest,
                                 public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(GameAnalyticsProgression, SendsTheNamesAndTheSecondsSpent) {
    if (GetParam().storedSpend) PlayerPrefs::SetFloat("GASpend", *GetParam().storedSpend);
    // Gathered over all steps and compared once at the end, so an event sent by a step that
    // expects none makes the lists differ.
    std::vector<ga::ProgressionCall> expected;
    for (const Step& step : GetParam().steps) {
        PlayGameSeconds(step.playSeconds);
        if (step.stage) {
            GameAnalyticsUtils::NewProgressionEvent(3, *step.stage, step.status);
        } else {
            GameAnalyticsUtils::NewProgressionEvent(3, step.status);
        }
        if (step.sent) expected.push_back(*step.sent);
        // Holds after every step, also one whose status sends nothing, because the next score is
        // the difference from this value. The default of -1 can't equal the game time, so a
        // missing key fails.
        EXPECT_EQ(PlayerPrefs::GetFloat("GASpend", -1.0f), engine::Time::time());
    }
    EXPECT_EQ(Calls<ga::ProgressionCall>(), expected);
}

using S = GAProgressionStatus;
using C = ga::GAProgressionStatus;

// Scores are whole seconds, cut off rather than rounded. In the first case Start stores the clock
// and Complete follows 12.75 s later, giving 12; a second Fail after 2.5 s gives 2. Without a
// stored value the score is 0, although 5 s have passed. The unknown status 7 sends nothing but
// moves the stored clock, so the Complete after it reports 2 and not 5. Both forms use the same
// key, so a Complete without a stage counts from a Start with one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAnalyticsProgression,
    ::testing::Values(
        ProgressionCase{"StartThenComplete",
                        {},
                        {{0.5f, {}, S::Start, Sent(C::Start, {"Level_3"})},
                         {12.75f, {}, S::Complete, Sent(C::Complete, {"Level_3", "Spend_Seconds"}, 12)}}},
        ProgressionCase{"CompleteWithoutStartReportsZero",
                        {},
                        {{5.0f, {}, S::Complete, Sent(C::Complete, {"Level_3", "Spend_Seconds"}, 0)}}},
        ProgressionCase{"FailCountsFromTheLastEventOfAnyStatus",
                        {},
                        {{1.0f, {}, S::Start, Sent(C::Start, {"Level_3"})},
                         {4.0f, {}, S::Fail, Sent(C::Fail, {"Level_3", "Spend_Seconds"}, 4)},
                         {2.5f, {}, S::Fail, Sent(C::Fail, {"Level_3", "Spend_Seconds"}, 2)}}},
        ProgressionCase{"OtherStatusSendsNothingButStoresTheClock",
                        {},
                        {{1.0f, {}, S::Start, Sent(C::Start, {"Level_3"})},
                         {3.0f, {}, static_cast<S>(7), std::nullopt},
                         {2.0f, {}, S::Complete, Sent(C::Complete, {"Level_3", "Spend_Seconds"}, 2)}}},
        ProgressionCase{
            "StageFormSharesTheKey",
            {},
            {{1.0f, "b", S::Start, Sent(C::Start, {"Level_3", "Stage_b"})},
             {6.0f, {}, S::Complete, Sent(C::Complete, {"Level_3", "Spend_Seconds"}, 6)},
             {2.0f, "b", S::Fail, Sent(C::Fail, {"Level_3", "Stage_b", "Spend_Seconds"}, 2)},
             {1.0f, "", S::Complete, Sent(C::Complete, {"Level_3", "Stage_", "Spend_Seconds"}, 1)}}},
        ProgressionCase{"EarlierRunsValueIsOverwrittenByTheFirstStart",
                        500.0f,
                        {{2.0f, {}, S::Start, Sent(C::Start, {"Level_3"})},
                         {3.0f, {}, S::Complete, Sent(C::Complete, {"Level_3", "Spend_Seconds"}, 3)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameAnalyticsUtilsTest, TimeAtTimeScaleZeroIsNotSpent) {
    GameAnalyticsUtils::NewProgressionEvent(1, S::Start);
    PlayGameSeconds(2.0f);
    engine::Time::SetTimeScale(0.0f);
    // These 40 frames take 10 s of real time but add no game time, so the score below is 2 + 3 = 5
    // and not 15.
    RunFrames(40);
    engine::Time::SetTimeScale(1.0f);
    PlayGameSeconds(3.0f);
    GameAnalyticsUtils::NewProgressionEvent(1, S::Complete);
    EXPECT_EQ(Calls<ga::ProgressionCall>().back().score, 5);
}

// ---- Ad events: placement, mapping, the reason -------------------------------------------------

struct AdCase {
    GAAdAction action;
    GAAdType type;
    // Unset and empty differ: unset is replaced by type and action joined with an underscore, such
    // as "AppOpen_Show", while an empty string is sent as it is.
    std::optional<std::string_view> placement;
    GAAdError error;
    ga::AdCall sent;
    // The whole expected log line, which also serves as the printed name of the case. With an
    // empty placement it ends in a space.
    const char* line;
};

void PrintTo(const AdCase& c, std::ostream* out) {
    *out << c.line;
}

class GameAnalyticsAdEvent : public GameAnalyticsUtilsTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(GameAnalyticsAdEvent, IsMappedOntoTheClientsValues) {
    const AdCase& c = GetParam();
    GameAnalyticsUtils::NewAdEvent(c.action, c.type, c.placement, c.error);
    // Comparing with a list of one also shows that the event is sent exactly once.
    EXPECT_EQ(Calls<ga::AdCall>(), std::vector<ga::AdCall>{c.sent});
    EXPECT_EQ(SdkLines(), std::vector<std::string>{c.line});
}

// The reason is left out for GAAdError::None, which is sent as no reason at all; Undefined, by
// contrast, is sent as a reason of its own.
ga::AdCall Ad(ga::GAAdAction action, ga::GAAdType type, std::string placement,
              std::optional<ga::GAAdError> reason = std::nullopt) {
    return {action, type, "VANTO", std::move(placement), reason, std::nullopt};
}

// The last case passes numbers outside the enums. The client receives Undefined for action, type
// and reason, while the log line and the generated placement keep the raw numbers: type -1 and
// action 42 give "-1_42".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAnalyticsAdEvent,
    ::testing::Values(
        AdCase{GAAdAction::Show, GAAdType::AppOpen, std::nullopt, GAAdError::None,
               Ad(ga::GAAdAction::Show, ga::GAAdType::AppOpen, "AppOpen_Show"),
               "NewAdEvent Show AppOpen None VANTO AppOpen_Show"},
        AdCase{GAAdAction::FailedShow, GAAdType::OfferWall, "Icon", GAAdError::Offline,
               Ad(ga::GAAdAction::FailedShow, ga::GAAdType::OfferWall, "Icon", ga::GAAdError::Offline),
               "NewAdEvent FailedShow OfferWall Offline VANTO Icon"},
        AdCase{GAAdAction::Request, GAAdType::Banner, "", GAAdError::Undefined,
               Ad(ga::GAAdAction::Request, ga::GAAdType::Banner, "", ga::GAAdError::Undefined),
               "NewAdEvent Request Banner Undefined VANTO "},
        AdCase{GAAdAction::Loaded, GAAdType::RewardedVideo, "Revive", GAAdError::Unknown,
               Ad(ga::GAAdAction::Loaded, ga::GAAdType::RewardedVideo, "Revive", ga::GAAdError::Unknown),
               "NewAdEvent Loaded RewardedVideo Unknown VANTO Revive"},
        AdCase{GAAdAction::Clicked, GAAdType::Interstitial, "x", GAAdError::UnableToPrecache,
               Ad(ga::GAAdAction::Clicked, ga::GAAdType::Interstitial, "x", ga::GAAdError::UnableToPrecache),
               "NewAdEvent Clicked Interstitial UnableToPrecache VANTO x"},
        AdCase{GAAdAction::RewardReceived, GAAdType::Video, "x", GAAdError::NoFill,
               Ad(ga::GAAdAction::RewardReceived, ga::GAAdType::Video, "x", ga::GAAdError::NoFill),
               "NewAdEvent RewardReceived Video NoFill VANTO x"},
        AdCase{GAAdAction::Show, GAAdType::Playable, "x", GAAdError::InvalidRequest,
               Ad(ga::GAAdAction::Show, ga::GAAdType::Playable, "x", ga::GAAdError::InvalidRequest),
               "NewAdEvent Show Playable InvalidRequest VANTO x"},
        AdCase{GAAdAction::Show, GAAdType::Banner, "x", GAAdError::InternalError,
               Ad(ga::GAAdAction::Show, ga::GAAdType::Banner, "x", ga::GAAdError::InternalError),
               "NewAdEvent Show Banner InternalError VANTO x"},
        AdCase{GAAdAction::Undefined, GAAdType::Undefined, std::nullopt, GAAdError::None,
               Ad(ga::GAAdAction::Undefined, ga::GAAdType::Undefined, "Undefined_Undefined"),
               "NewAdEvent Undefined Undefined None VANTO Undefined_Undefined"},
        AdCase{static_cast<GAAdAction>(42), static_cast<GAAdType>(-1), std::nullopt,
               static_cast<GAAdError>(99),
               Ad(ga::GAAdAction::Undefined, ga::GAAdType::Undefined, "-1_42", ga::GAAdError::Undefined),
               "NewAdEvent 42 -1 99 VANTO -1_42"}));

TEST_F(GameAnalyticsUtilsTest, DesignEventGoesThroughWithoutAValue) {
    GameAnalyticsUtils::NewDesignEvent("Shop:Open");
    EXPECT_EQ(Calls<ga::DesignCall>(), (std::vector<ga::DesignCall>{{"Shop:Open", std::nullopt}}));
}

// ---- The remote configuration ------------------------------------------------------------------

TEST_F(GameAnalyticsUtilsTest, InitializeStartsTheClientAndCopiesOnceReady) {
    // The second argument marks the configuration as not ready yet, so the content is already
    // there but must not be copied. Both values are JSON strings, which the settings have to parse
    // into a number and a flag.
    ga::GameAnalyticsControl::SetRemoteConfigs(R"({"VantoCountdown": "45", "AppOpenFollow": "false"})",
                                               false);
    GameAnalyticsUtils::Initialize();
    EXPECT_EQ(Calls<ga::InitializeCall>().size(), 1u);
    EXPECT_EQ(SdkLines(), (std::vector<std::string>{"GameAnalyticsUtils:OnRemoteConfigsUpdatedEvent",
                                                    "GameAnalyticsUtils:Initialize"}));
    // Several frames pass without a copy, which shows that the wait depends on the client being
    // ready and not on a frame count.
    RunFrames(5);
    EXPECT_FALSE(PlayerPrefs::HasKey("VantoCountdown"));

    // Readiness alone is enough here: no update notification is raised, and the wait begun earlier
    // does the copy within the next frame.
    ga::GameAnalyticsControl::SetRemoteConfigsReady(true);
    log_.Clear();
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetString("VantoCountdown"), "45");
    EXPECT_EQ(PlayerPrefs::GetString("AppOpenFollow"), "false");
    EXPECT_EQ(SDKSettings::Instance()->VantoCountdown(), 45);
    EXPECT_FALSE(SDKSettings::Instance()->AppOpenFollow());
    // The first line shows the configuration re-indented with its members in their own order. The
    // settings lines come in a fixed order that differs from it, and print the flag as "False"
    // although the stored text is "false".
    EXPECT_EQ(SdkLines(),
              (std::vector<std::string>{
                  "GameAnalyticsUtils:{\n  \"VantoCountdown\": \"45\",\n  \"AppOpenFollow\": \"false\"\n}",
                  "RemoteConfigUpdate AppOpenFollow:False", "RemoteConfigUpdate VantoCountdown:45"}));
}

TEST_F(GameAnalyticsUtilsTest, EveryMemberIsStoredAsText) {
    // One member for each kind of JSON value. The number in "u" is the largest unsigned 64-bit
    // value, which a signed integer or a double could not hold exactly.
    ga::GameAnalyticsControl::SetRemoteConfigs(
        R"({"s": "a \"b\"", "t": true, "f": false, "i": -12, "u": 18446744073709551615, "d": 0.1, "w": 45.0,
            "z": null, "o": {"k": [1, "x"]}, "a": []})");
    GameAnalyticsUtils::Initialize();
    RunFrames(2);
    // Strings lose their quotes and escapes, while JSON booleans become "True" and "False" with a
    // capital. 45.0 is written as "45", null as empty text, and objects as JSON indented by two
    // spaces.
    const std::pair<const char*, const char*> expected[] = {{"s", "a \"b\""},
                                                            {"t", "True"},
                                                            {"f", "False"},
                                                            {"i", "-12"},
                                                            {"u", "18446744073709551615"},
                                                            {"d", "0.1"},
                                                            {"w", "45"},
                                                            {"z", ""},
                                                            {"o", "{\n  \"k\": [\n    1,\n    \"x\"\n  ]\n}"},
                                                            {"a", "[]"}};
    for (const auto& [key, text] : expected) {
        // Checked apart from the text because null is stored as an empty string: the key must
        // exist even when its text is empty.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString(key, "(not text)"), text) << key;
    }
}

TEST_F(GameAnalyticsUtilsTest, EachUpdateNotificationCopiesAgain) {
    ga::GameAnalyticsControl::SetRemoteConfigs(R"({"VantoCountdown": "45"})");
    GameAnalyticsUtils::Initialize();
    RunFrames(2);
    // Replacing the configuration and announcing it are separate steps; the notification raised
    // next is what starts the second copy.
    ga::GameAnalyticsControl::SetRemoteConfigs(R"({"VantoCountdown": "30"})");
    ga::GameAnalyticsControl::RaiseRemoteConfigsUpdated();
    EXPECT_EQ(SDKSettings::Instance()->VantoCountdown(), 45);  // the copy waits for the next frame
    RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetString("VantoCountdown"), "30");
    EXPECT_EQ(SDKSettings::Instance()->VantoCountdown(), 30);
}

TEST_F(GameAnalyticsUtilsTest, ConfigurationThatIsNoObjectLogsAnErrorAndLeavesTheSettings) {
    // The first is valid JSON but an array, the second an object that breaks off. Both must take
    // the same error path.
    for (const char* bad : {R"(["VantoCountdown", 45])", R"({"VantoCountdown": )"}) {
        SCOPED_TRACE(bad);
        Restart();  // a fresh store and analytics client
        log_.Clear();
        // Has to follow Restart, which replaces the analytics client and with it any configuration
        // set before.
        ga::GameAnalyticsControl::SetRemoteConfigs(bad);
        GameAnalyticsUtils::Initialize();
        RunFrames(2);
        // The log was cleared for this pass, so the count covers one Initialize. The settings must
        // still hold the local 60, with nothing written to PlayerPrefs.
        EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                                  "SDKDebug: GameAnalyticsUtils:OnRemoteConfigsUpdatedEvent "));
        EXPECT_EQ(SDKSettings::Instance()->VantoCountdown(), 60);
        EXPECT_FALSE(PlayerPrefs::HasKey("VantoCountdown"));
    }
}

}  // namespace
