/*
 * Checks that SDKSettings reads its JSON asset field by field, falls back to known defaults,
 * refuses malformed input and takes overrides from the key-value store. Most checks go through
 * Parsed, which turns JSON text into a settings object, while kDefaults lists each property with a
 * reader and its default as text, so one table serves both the default checks and the every-field
 * check. Tests on SDKSettingsTest boot an engine::Player over the shipped asset folder, because
 * Instance loads through the engine's resources. The override tests need a fixed order: install
 * the settings with ReplaceInstance, start the log capture, then call RemoteConfigsUpdate, so that
 * the captured lines come from the update alone.
 */
#include "sdk/core/sdk_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/app/player.h"
#include "platform/core/text.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"

namespace {

using namespace SDK::Core;
using engine::PlayerPrefs;
using engine::text::FormatBool;
using engine::text::FormatFloat;

// Reads the whole file in one go through its stream buffer. A file that can't be opened gives an
// empty string here, not an error, so the failure only shows in whatever the caller does with the
// text.
std::string ShippedAssetText() {
    std::ifstream in(std::string(BUSGAME_ASSET_DIR) + "/resources/SDKSettings.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Records a failure with the parser's error text and then hands back default settings, so the
// calling test runs on instead of dereferencing an empty result. EXPECT is needed here: ASSERT
// returns without a value and can't be used in a function that returns one.
SDKSettings Parsed(std::string_view json) {
    auto result = SDKSettings::Parse(json);
    EXPECT_TRUE(result.settings) << result.error;
    return result.settings ? *result.settings : SDKSettings{};
}

// One row of the default table. Values are compared as text so that bools, ints, floats, strings
// and enums fit in the same array; the property name serves only to label a failed check.
struct Default {
    const char* property;
    std::function<std::string(const SDKSettings&)> read;
    const char* expected;
};

// The Text overloads turn each property type into the spelling used in the tables. This one is an
// exact match for bool, which would otherwise convert to int and read as "1" instead of "True".
std::string Text(bool v) {
    return FormatBool(v);
}
std::string Text(int v) {
    return std::to_string(v);
}
// std::to_string would give "0.300000" for 0.3f, while the tables expect the short form "0.3".
std::string Text(float v) {
    return FormatFloat(v);
}
std::string Text(const std::string& v) {
    return v;
}
// Constrained to enums so that it can't catch other types by accident. It yields the member's
// name, so the tables hold "ADAPTIVE" or "Bottom" and not a number.
template <class E>
requires std::is_enum_v<E> std::string Text(E v) {
    return engine::EnumName(v);
}

// Builds a reader without captures for one accessor; the accessor's return type picks the Text
// overload. It is undefined again right after the table.
#define READ(property) [](const SDKSettings& s) { return Text(s.property()); }

// The order of the rows matters: EveryFieldIsReadIntoItsOwnProperty pairs them by index with its
// own list, so a row added or moved here needs the same change there. AppTrackEvents is a
// container, which no Text overload takes, so its row compares the number of entries.
const Default kDefaults[] = {
    {"AdSdk", READ(AdSdk), "None"},
    {"Launcher", READ(Launcher), "False"},
    {"AdmobAppId", READ(AdmobAppId), ""},
    {"AdmobBannerId", READ(AdmobBannerId), ""},
    {"AdmobRewardedId", READ(AdmobRewardedId), ""},
    {"AdmobAppOpenId", READ(AdmobAppOpenId), ""},
    {"AdmobInterstitialId", READ(AdmobInterstitialId), ""},
    {"AdmobAdSize", READ(AdmobAdSize), "ADAPTIVE"},
    {"OverseasDebugLog", READ(OverseasDebugLog), "False"},
    {"OverseasAppId", READ(OverseasAppId), ""},
    {"OverseasBannerId", READ(OverseasBannerId), ""},
    {"OverseasRewardedId", READ(OverseasRewardedId), ""},
    {"OverseasAppOpenId", READ(OverseasAppOpenId), ""},
    {"OverseasInterstitialId", READ(OverseasInterstitialId), ""},
    {"OverseasAdmobAppId", READ(OverseasAdmobAppId), ""},
    {"OverseasAdSizeWidth", READ(OverseasAdSizeWidth), "WRAP_CONTENT"},
    {"OverseasAdSizeHeight", READ(OverseasAdSizeHeight), "WRAP_CONTENT"},
    {"OverseasAdSizeWidthInt", READ(OverseasAdSizeWidthInt), "600"},
    {"OverseasAdSizeHeightInt", READ(OverseasAdSizeHeightInt), "200"},
    {"OverseasAdSizeWidthFloat", READ(OverseasAdSizeWidthFloat), "0.3"},
    {"OverseasAdSizeHeightFloat", READ(OverseasAdSizeHeightFloat), "0.2"},
    {"VantoAppId", READ(VantoAppId), ""},
    {"VantoAdsId", READ(VantoAdsId), ""},
    {"VantoCountdown", READ(VantoCountdown), "60"},
    {"VantoMinReward", READ(VantoMinReward), "100"},
    {"VantoAddReward", READ(VantoAddReward), "100"},
    {"VantoMaxReward", READ(VantoMaxReward), "1000"},
    {"GameAnalyticsGameKey", READ(GameAnalyticsGameKey), ""},
    {"GameAnalyticsGameSecret", READ(GameAnalyticsGameSecret), ""},
    {"AdjustAppToken", READ(AdjustAppToken), ""},
    {"AdjustEnvironment", READ(AdjustEnvironment), "Sandbox"},
    {"AdAdjustLogLevel", READ(AdAdjustLogLevel), "Verbose"},
    {"AdjustDefaultTracker", READ(AdjustDefaultTracker), ""},
    {"AdjustDefaultTrackerEnable", READ(AdjustDefaultTrackerEnable), "False"},
    {"FacebookAppName", READ(FacebookAppName), ""},
    {"FacebookAppId", READ(FacebookAppId), ""},
    {"FacebookClientToken", READ(FacebookClientToken), ""},
    {"AppOpenBefore", READ(AppOpenBefore), "True"},
    {"AppOpenLaunch", READ(AppOpenLaunch), "True"},
    {"AppOpenLaunchCountdown", READ(AppOpenLaunchCountdown), "5"},
    {"AppOpenResume", READ(AppOpenResume), "True"},
    {"AppOpenFollow", READ(AppOpenFollow), "True"},
    {"BannerViewVisible", READ(BannerViewVisible), "True"},
    {"BannerRefreshCountdown", READ(BannerRefreshCountdown), "30"},
    {"BannerViewPosition", READ(BannerViewPosition), "Bottom"},
    {"InterstitialLoopCountdown", READ(InterstitialLoopCountdown), "60"},
    {"RetryDelay", READ(RetryDelay), "3"},
    {"AppTrackEvents", [](const SDKSettings& s) { return std::to_string(s.AppTrackEvents().size()); }, "0"},
};

#undef READ

// Goes through the whole table even after a mismatch, so one run reports every wrong property. The
// label tells apart the sources that are checked with the same table.
void ExpectDefaults(const SDKSettings& settings, std::string_view what) {
    for (const Default& d : kDefaults) EXPECT_EQ(d.read(settings), d.expected) << what << ": " << d.property;
}

// The shipped asset folder; each test starts from an engine without loaded resources.
class SDKSettingsTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so each one boots its own player and
    // no test depends on another having loaded the settings.
    engine::Player player_{{.assets = BUSGAME_ASSET_DIR, .runLoadTimeHooks = false}};
};

// Holds three sources to one table: the member initial values, a JSON object with no fields, and
// the shipped file. Changing a default in only one of the code, the shipped file or kDefaults
// makes a check here fail.
TEST_F(SDKSettingsTest, NewAssetEmptyFileAndShippedAssetAllHoldTheDefaults) {
    ExpectDefaults(SDKSettings{}, "new asset");
    ExpectDefaults(Parsed("{}"), "empty file");
    ExpectDefaults(Parsed(ShippedAssetText()), "shipped file");
}

TEST_F(SDKSettingsTest, InstanceLoadsTheShippedResourceOnceAndKeepsIt) {
    SDKSettings* first = SDKSettings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SDKSettings::Instance(), first);
    // Instance must share the object held by the resource system and not keep a second copy, hence
    // the comparison of addresses.
    EXPECT_EQ(engine::Resources::Load<SDKSettings>("SDKSettings").get(), first);
    ExpectDefaults(*first, "Instance()");
}

TEST_F(SDKSettingsTest, EngineUnloadingTheAssetMakesTheNextAccessLoadItAgain) {
    // 9 differs from the shipped retryDelay of 3, so reading 3 after the restart proves that the
    // replaced object was let go and the asset loaded afresh.
    SDKSettings::ReplaceInstance(std::make_unique<SDKSettings>(Parsed(R"({"retryDelay": 9})")));
    EXPECT_EQ(SDKSettings::Instance()->RetryDelay(), 9);
    player_.Restart();
    ASSERT_NE(SDKSettings::Instance(), nullptr);
    EXPECT_EQ(SDKSettings::Instance()->RetryDelay(), 3);
}

TEST_F(SDKSettingsTest, MissingAssetGivesNullAndAnErrorAndRequiredThrows) {
    engine::AssetPaths::SetRoot(std::string(BUSGAME_FIXTURE_DIR) + "/no-such-assets");
    // The capture has to exist before the first access, because that access is what logs the
    // error.
    testing_support::LogCapture log;
    EXPECT_EQ(SDKSettings::Instance(), nullptr);
    EXPECT_THROW(SDKSettings::Required(), std::runtime_error);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SDKDebug: SDKSettings:"));
    // SetRoot is a static call, so the root is put back before the test ends. The checks above are
    // EXPECT, which don't return on failure, so this line is still reached when one of them fails.
    engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
}

// Every field set to a value unlike its default, so that a data name wired to the wrong field, or
// a field the reader misses, shows.
constexpr std::string_view kEveryField = R"({
  "adSdk": "VANTO", "launcher": true, "admobTest": false, "admobAppId": "a1",
  "admobBannerId": "a2", "admobRewardedId": "a3", "admobAppOpenId": "a4", "admobInterstitialId": "a5",
  "admobAdSize": "LEADERBOARD", "overseasDebugLog": true, "overseasAppId": "o1", "overseasBannerId": "o2",
  "overseasRewardedId": "o3", "overseasAppOpenId": "o4", "overseasInterstitialId": "o5",
  "overseasAdmobAppId": "o6", "overseasAdSizeWidth": "FixedSize", "overseasAdSizeHeight": 3,
  "overseasAdSizeWidthInt": 601, "overseasAdSizeHeightInt": 201, "overseasAdSizeWidthFloat": 0.5,
  "overseasAdSizeHeightFloat": 0.25, "vantoAppId": "v1", "vantoAdsId": "v2", "vantoCountdown": 61,
  "vantoMinReward": 101, "vantoAddReward": 102, "vantoMaxReward": 1001, "gameAnalyticsGameKey": "g1",
  "gameAnalyticsGameSecret": "g2", "adjustAppToken": "j1", "adjustEnvironment": "Production",
  "adjustLogLevel": "Suppress", "adjustDefaultTracker": "j2", "adjustDefaultTrackerEnable": true,
  "facebookAppName": "f1", "facebookAppId": "f2", "facebookClientToken": "f3", "appOpenBefore": false,
  "appOpenLaunch": false, "appOpenLaunchCountdown": 6, "appOpenResume": false, "appOpenFollow": false,
  "bannerViewVisible": false, "bannerRefreshCountdown": 31, "bannerViewPosition": "Center",
  "interstitialLoopCountdown": 62, "retryDelay": 4,
  "appTrackEvents": [{"eventDesc": "d", "eventName": "Register", "adjustToken": "t", "eventRule": "EveryDay",
                      "eventNote": "n", "adjust": true, "facebook": false, "firebase": true}]})";

// Relies on each value in kEveryField differing from the default. admobTest is set to false there
// because a true value would hide the Admob unit ids behind the test units.
TEST_F(SDKSettingsTest, EveryFieldIsReadIntoItsOwnProperty) {
    const SDKSettings settings = Parsed(kEveryField);
    // Listed in the row order of kDefaults. overseasAdSizeHeight is given as the number 3 and must
    // come out as "FixedRate", while the width is given by name, so both ways of writing an enum
    // are covered. The last "1" is the count of track events.
    const std::string expected[] = {
        "VANTO",     "True",  "a1",    "a2",  "a3",     "a4",    "a5",         "LEADERBOARD",
        "True",      "o1",    "o2",    "o3",  "o4",     "o5",    "o6",         "FixedSize",
        "FixedRate", "601",   "201",   "0.5", "0.25",   "v1",    "v2",         "61",
        "101",       "102",   "1001",  "g1",  "g2",     "j1",    "Production", "Suppress",
        "j2",        "True",  "f1",    "f2",  "f3",     "False", "False",      "6",
        "False",     "False", "False", "31",  "Center", "62",    "4",          "1"};
    // Must be an ASSERT: the loop below indexes both arrays with one counter and would run past
    // the end of a shorter list.
    ASSERT_EQ(std::size(expected), std::size(kDefaults));
    for (std::size_t i = 0; i < std::size(kDefaults); ++i)
        EXPECT_EQ(kDefaults[i].read(settings), expected[i]) << kDefaults[i].property;
    // at() throws when the key is absent, so an event that was not read fails the test here before
    // its fields are looked at.
    const AppTrackEvent& event = settings.AppTrackEvents().at(AppTrackEventName::Register);
    EXPECT_EQ(event.EventName(), AppTrackEventName::Register);
    EXPECT_EQ(event.AdjustToken(), "t");
    EXPECT_EQ(event.EventRule(), AppTrackEventRule::EveryDay);
    EXPECT_TRUE(event.Adjust());
    EXPECT_FALSE(event.Facebook());
    EXPECT_TRUE(event.Firebase());
}

// A null for a text field is accepted and reads as "", unlike a number or an array, which the
// bad-file cases show being refused.
TEST_F(SDKSettingsTest, NullTextIsTheEmptyText) {
    const SDKSettings settings =
        Parsed(R"({"facebookAppId": null, "vantoAdsId": null, "admobAppOpenId": null})");
    EXPECT_EQ(settings.FacebookAppId(), "");
    EXPECT_EQ(settings.VantoAdsId(), "");
    EXPECT_EQ(settings.AdmobAppOpenId(), "");
}

// A number with a member becomes that member's name, so 3 reads as "VANTO". A number without one
// isn't refused but kept as its digits, so 9 reads as "9". An unknown name, on the other hand, is
// an error: see "Vanto" among the bad files, which differs only in case.
TEST_F(SDKSettingsTest, AdSdkIsTheMemberNameOrTheNumber) {
    EXPECT_EQ(Parsed(R"({"adSdk": 3})").AdSdk(), "VANTO");
    EXPECT_EQ(Parsed(R"({"adSdk": "Admob"})").AdSdk(), "Admob");
    EXPECT_EQ(Parsed(R"({"adSdk": 9})").AdSdk(), "9");
}

TEST_F(SDKSettingsTest, AdmobTestSwapsInThePublishedTestUnitsButNotTheAppId) {
    // The test flag wins over a configured unit: "real-banner" is present but must not be
    // returned. The other three units aren't configured at all and still get their test ids.
    const SDKSettings test =
        Parsed(R"({"admobTest": true, "admobAppId": "app", "admobBannerId": "real-banner"})");
    EXPECT_EQ(test.AdmobBannerId(), SDKSettings::AdmobTestBannerId);
    EXPECT_EQ(test.AdmobRewardedId(), SDKSettings::AdmobTestRewardedId);
    EXPECT_EQ(test.AdmobAppOpenId(), SDKSettings::AdmobTestAppOpenId);
    EXPECT_EQ(test.AdmobInterstitialId(), SDKSettings::AdmobTestInterstitialId);
    EXPECT_EQ(test.AdmobAppId(), "app");

    // Without the flag the configured banner id comes through, and the null rewarded id stays
    // empty instead of falling back to a test unit.
    const SDKSettings real = Parsed(R"({"admobBannerId": "real-banner", "admobRewardedId": null})");
    EXPECT_EQ(real.AdmobBannerId(), "real-banner");
    EXPECT_EQ(real.AdmobRewardedId(), "");
}

TEST_F(SDKSettingsTest, FirstAppTrackEventOfANameWins) {
    // The number 201 stands for Login, so the second entry is a duplicate written in another form,
    // and both its rule and its token are dropped. Three entries therefore leave two events. The
    // rule number 3 in the last entry reads as EveryTime.
    const SDKSettings settings = Parsed(R"({"appTrackEvents": [
        {"eventName": "Login", "eventRule": "FirstOnce", "adjustToken": "first"},
        {"eventName": 201, "eventRule": "EveryTime", "adjustToken": "second"},
        {"eventName": "Level_up", "eventRule": 3, "facebook": true}]})");
    const auto& events = settings.AppTrackEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.at(AppTrackEventName::Login).AdjustToken(), "first");
    EXPECT_EQ(events.at(AppTrackEventName::Login).EventRule(), AppTrackEventRule::FirstOnce);
    EXPECT_EQ(events.at(AppTrackEventName::Level_up).EventRule(), AppTrackEventRule::EveryTime);
    EXPECT_TRUE(events.at(AppTrackEventName::Level_up).Facebook());
}

// A JSON text that must be refused, with a piece of the error it must give. Matching a piece
// leaves the rest of the wording free to change.
struct BadFile {
    const char* json;
    const char* errorPart;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter. Without it
// a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.json;
}

class SDKSettingsBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SDKSettingsBadFile, IsRefusedWithAnErrorNamingTheFieldButNoValue) {
    // The second argument is the name that the error text starts its position or field path from,
    // which is why cases look for "SDKSettings.json:3:".
    const auto result = SDKSettings::Parse(GetParam().json, "SDKSettings.json");
    EXPECT_FALSE(result.settings);
    EXPECT_NE(result.error.find("SDKSettings.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find("s3cr3t"), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SDKSettingsBadFile,
    ::testing::Values(
        BadFile{R"({"adSdk": "Vanto"})", ": adSdk: "}, BadFile{R"({"retryDelay": 2.5})", ": retryDelay: "},
        BadFile{R"({"retryDelay": 4294967296})", ": retryDelay: "},
        BadFile{R"({"launcher": "true"})", ": launcher: "},
        BadFile{R"({"gameAnalyticsGameSecret": 5, "x": "s3cr3t"})", ": gameAnalyticsGameSecret: "},
        BadFile{R"({"retrydelay": 3})", "unknown field 'retrydelay'"},
        BadFile{R"({"appTrackEvents": [{"eventName": "Login", "rule": 1}]})",
                ": appTrackEvents[0]: unknown field 'rule'"},
        BadFile{R"({"appTrackEvents": [3]})", ": appTrackEvents[0]: "},
        BadFile{R"([1, 2])", "expected an object of SDKSettings fields"},
        BadFile{"{\n  \"adSdk\": \"s3cr3t\"\n  \"launcher\": true}", "SDKSettings.json:3:"},
        // The bad value is the secret itself: no error text may quote it.
        BadFile{R"({"gameAnalyticsGameSecret": ["s3cr3t"]})", ": gameAnalyticsGameSecret: expected a string"},
        BadFile{R"({"adjustAppToken": {"s3cr3t": true}})", ": adjustAppToken: "},
        BadFile{R"({"adjustEnvironment": "s3cr3t"})", ": adjustEnvironment: expected a member name"},
        BadFile{R"({"appTrackEvents": [{"adjustToken": 0.5, "eventNote": "s3cr3t"}]})",
                ": appTrackEvents[0].adjustToken: "},
        BadFile{"{\"facebookClientToken\": \"s3cr3t\x01\"}", "SDKSettings.json:1:"},
        BadFile{"{\"facebookClientToken\": \"s3cr3t\\q\"}", "SDKSettings.json:1:"},
        // An enum's number must fit its 32 bits.
        BadFile{R"({"adjustLogLevel": 4294967299})", ": adjustLogLevel: "},
        BadFile{R"({"retryDelay": 1e309, "x": "s3cr3t"})",
                "SDKSettings.json:1:16: a number past the range"}));

// The outer object is level 1 and its 19 characters up to the value put the first bracket, level
// 2, at column 20. Level 128 is then at column 146, and the bracket at column 147 is the first one
// too deep. With 100,000 levels, a parser that recursed without a limit could exhaust the stack.
TEST(SDKSettingsDeepFile, IsRefusedAtTheNestingLimitNotACrash) {
    const std::string deep = R"({"appTrackEvents": )" + testing_support::NestedArrays(100'000) + "}";
    const auto result = SDKSettings::Parse(deep, "SDKSettings.json");
    EXPECT_FALSE(result.settings);
    EXPECT_NE(result.error.find("SDKSettings.json:1:147: nested deeper than 128 levels"), std::string::npos)
        << result.error;
}

// Remote overrides: what the key-value store holds under "AppOpenFollow" / "VantoCountdown" before
// RemoteConfigsUpdate, and what the fields and the log show after it.
struct Override {
    // Also decides which property the test reads back afterwards.
    const char* key;
    // A missing entry and an empty string are different cases: with no entry VantoCountdown stays
    // 60, while "" turns it into 0.
    std::optional<std::string> stored;  // none: no entry
    const char* expected;               // the field afterwards, as text
    const char* logLine;                // "" when nothing is logged
};

// Puts quotes around a stored text so that blanks show, and keeps "(none)" distinct from an empty
// string.
void PrintTo(const Override& c, std::ostream* out) {
    *out << c.key << " = " << (c.stored ? "\"" + *c.stored + "\"" : std::string("(none)"));
}

// Joins the booted player of SDKSettingsTest with a test parameter. WithParamInterface is used
// because TestWithParam would bring in a second ::testing::Test base.
class SDKSettingsOverride : public SDKSettingsTest, public ::testing::WithParamInterface<Override> {};

TEST_P(SDKSettingsOverride, ParsesAsTheRuntimeDoes) {
    const Override& c = GetParam();
    // Both fields start from stated values, so an unchanged field can be told from one that was
    // reset to False or 0.
    auto settings = std::make_unique<SDKSettings>(Parsed(R"({"appOpenFollow": true, "vantoCountdown": 60})"));
    if (c.stored) PlayerPrefs::SetString(c.key, *c.stored);
    SDKSettings::ReplaceInstance(std::move(settings));
    // Starts after the settings are in place, so the exact comparison of messages below covers
    // only what RemoteConfigsUpdate logs.
    testing_support::LogCapture log;

    SDKSettings::Instance()->RemoteConfigsUpdate();

    const SDKSettings& s = *SDKSettings::Instance();
    // The key is a const char*, so it is wrapped in a string_view to compare characters and not
    // pointers.
    const std::string actual = std::string_view(c.key) == "AppOpenFollow"
                                   ? FormatBool(s.AppOpenFollow())
                                   : std::to_string(s.VantoCountdown());
    EXPECT_EQ(actual, c.expected);
    if (*c.logLine == '\0') {
        EXPECT_TRUE(log.Messages().empty());
    } else {
        // Compares the complete list, so a second line, or one for the key that wasn't stored,
        // would fail as well.
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.logLine});
    }
}

// Blanks around the text and a leading sign are accepted, so " -7 " gives -7. Text that doesn't
// parse doesn't keep the old value: it sets 0 or False and logs nothing. That covers fractions, a
// group separator and 2147483648, which is one past the largest 32-bit int. For a bool only the
// words true and false count, in any case of letters shown here, so "1" reads as False.
INSTANTIATE_TEST_SUITE_P(
    Cases, SDKSettingsOverride,
    ::testing::Values(
        Override{"VantoCountdown", std::nullopt, "60", ""},
        Override{"VantoCountdown", "45", "45", "SDKDebug: RemoteConfigUpdate VantoCountdown:45"},
        Override{"VantoCountdown", " -7 ", "-7", "SDKDebug: RemoteConfigUpdate VantoCountdown:-7"},
        Override{"VantoCountdown", "+12", "12", "SDKDebug: RemoteConfigUpdate VantoCountdown:12"},
        Override{"VantoCountdown", "abc", "0", ""}, Override{"VantoCountdown", "4.5", "0", ""},
        Override{"VantoCountdown", "1,000", "0", ""}, Override{"VantoCountdown", "", "0", ""},
        Override{"VantoCountdown", "2147483648", "0", ""},
        Override{"AppOpenFollow", std::nullopt, "True", ""},
        Override{"AppOpenFollow", "false", "False", "SDKDebug: RemoteConfigUpdate AppOpenFollow:False"},
        Override{"AppOpenFollow", "  TRUE\t", "True", "SDKDebug: RemoteConfigUpdate AppOpenFollow:True"},
        Override{"AppOpenFollow", "yes", "False", ""}, Override{"AppOpenFollow", "1", "False", ""},
        Override{"AppOpenFollow", "", "False", ""}));

TEST_F(SDKSettingsTest, StoredValueOfAnotherTypeReadsAsTheCurrentValue) {
    // A number stored under the key is not text: the current value is read back, kept and logged.
    SDKSettings::ReplaceInstance(std::make_unique<SDKSettings>(Parsed(R"({"vantoCountdown": 60})")));
    // The same 45 stored as a string would become the countdown, as the cases above show; the type
    // of the entry makes the difference.
    PlayerPrefs::SetInt("VantoCountdown", 45);
    testing_support::LogCapture log;
    SDKSettings::Instance()->RemoteConfigsUpdate();
    EXPECT_EQ(SDKSettings::Instance()->VantoCountdown(), 60);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"SDKDebug: RemoteConfigUpdate VantoCountdown:60"});
}

// The entries are stored in the opposite order to the one expected in the log, so the order must
// come from RemoteConfigsUpdate and not from the store.
TEST_F(SDKSettingsTest, OverridesApplyFollowThenCountdown) {
    SDKSettings::ReplaceInstance(std::make_unique<SDKSettings>());
    PlayerPrefs::SetString("VantoCountdown", "45");
    PlayerPrefs::SetString("AppOpenFollow", "false");
    testing_support::LogCapture log;
    SDKSettings::Instance()->RemoteConfigsUpdate();
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"SDKDebug: RemoteConfigUpdate AppOpenFollow:False",
                                                        "SDKDebug: RemoteConfigUpdate VantoCountdown:45"}));
}

}  // namespace
