/*
 * Ties the asset's field names to the members of SDKSettings, loads the asset and keeps hold of
 * the one object in use. Static initialisers register the field tables and the resource loader,
 * and Instance() depends on both. On a first access Instance() asks engine::Resources, the loader
 * runs FromJson(), and that fills a fresh object through the field table before it builds the
 * event map. Parse() joins the same path from plain text. Remote overrides come later and change
 * an object in place.
 */
#include "sdk/core/sdk_settings.h"

#include <stdexcept>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/ref.h"
#include "platform/core/text.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/bind_context.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/json_file.h"
#include "platform/scene/reflection.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_error.h"
#include "sdk/core/sdk_debug.h"

// A setting reads as the value it holds.
template <class T>
struct engine::FieldTraits<SDK::Core::Setting<T>> {
    // Reads straight into the wrapped value, so a Setting<int> accepts and refuses exactly what a
    // plain int field does.
    static void Read(const FieldValue& value, SDK::Core::Setting<T>& out, const BindContext& context) {
        ReadField(value, out.value_, context);
    }
};

namespace SDK::Core {

// The lambda initialises a static member and so has class access: that is what lets it name
// private fields such as adSdk. The bool exists only to make the registration run during static
// initialisation.
const bool SDKSettings::fieldsRegistered_ = [] {
    using S = SDKSettings;
    engine::RegisterStruct<AppTrackEvent>("AppTrackEvent")
        .Field("eventDesc", &AppTrackEvent::eventDesc)
        .Field("eventName", &AppTrackEvent::EventName)
        .Field("adjustToken", &AppTrackEvent::AdjustToken)
        .Field("eventRule", &AppTrackEvent::EventRule)
        .Field("eventNote", &AppTrackEvent::eventNote)
        .Field("adjust", &AppTrackEvent::Adjust)
        .Field("facebook", &AppTrackEvent::Facebook)
        .Field("firebase", &AppTrackEvent::Firebase);
    // The quoted names are the keys of the asset file, and the member beside each may be spelt
    // differently: "adjustLogLevel" fills AdAdjustLogLevel. Renaming a member leaves files
    // readable, but changing a quoted name makes a file that still uses the old one fail with an
    // unknown field. A new setting needs a line here before an asset can give it.
    engine::RegisterStruct<SDKSettings>("SDKSettings")
        .Field("adSdk", &S::adSdk)
        .Field("launcher", &S::Launcher)
        .Field("admobTest", &S::admobTest)
        .Field("admobAppId", &S::AdmobAppId)
        .Field("admobBannerId", &S::admobBannerId)
        .Field("admobRewardedId", &S::admobRewardedId)
        .Field("admobAppOpenId", &S::admobAppOpenId)
        .Field("admobInterstitialId", &S::admobInterstitialId)
        .Field("admobAdSize", &S::AdmobAdSize)
        .Field("overseasDebugLog", &S::OverseasDebugLog)
        .Field("overseasAppId", &S::OverseasAppId)
        .Field("overseasBannerId", &S::OverseasBannerId)
        .Field("overseasRewardedId", &S::OverseasRewardedId)
        .Field("overseasAppOpenId", &S::OverseasAppOpenId)
        .Field("overseasInterstitialId", &S::OverseasInterstitialId)
        .Field("overseasAdmobAppId", &S::OverseasAdmobAppId)
        .Field("overseasAdSizeWidth", &S::OverseasAdSizeWidth)
        .Field("overseasAdSizeHeight", &S::OverseasAdSizeHeight)
        .Field("overseasAdSizeWidthInt", &S::OverseasAdSizeWidthInt)
        .Field("overseasAdSizeHeightInt", &S::OverseasAdSizeHeightInt)
        .Field("overseasAdSizeWidthFloat", &S::OverseasAdSizeWidthFloat)
        .Field("overseasAdSizeHeightFloat", &S::OverseasAdSizeHeightFloat)
        .Field("vantoAppId", &S::VantoAppId)
        .Field("vantoAdsId", &S::VantoAdsId)
        .Field("vantoCountdown", &S::VantoCountdown)
        .Field("vantoMinReward", &S::VantoMinReward)
        .Field("vantoAddReward", &S::VantoAddReward)
        .Field("vantoMaxReward", &S::VantoMaxReward)
        .Field("gameAnalyticsGameKey", &S::GameAnalyticsGameKey)
        .Field("gameAnalyticsGameSecret", &S::GameAnalyticsGameSecret)
        .Field("adjustAppToken", &S::AdjustAppToken)
        .Field("adjustEnvironment", &S::AdjustEnvironment)
        .Field("adjustLogLevel", &S::AdAdjustLogLevel)
        .Field("adjustDefaultTracker", &S::AdjustDefaultTracker)
        .Field("adjustDefaultTrackerEnable", &S::AdjustDefaultTrackerEnable)
        .Field("facebookAppName", &S::FacebookAppName)
        .Field("facebookAppId", &S::FacebookAppId)
        .Field("facebookClientToken", &S::FacebookClientToken)
        .Field("appOpenBefore", &S::AppOpenBefore)
        .Field("appOpenLaunch", &S::AppOpenLaunch)
        .Field("appOpenLaunchCountdown", &S::AppOpenLaunchCountdown)
        .Field("appOpenResume", &S::AppOpenResume)
        .Field("appOpenFollow", &S::AppOpenFollow)
        .Field("bannerViewVisible", &S::BannerViewVisible)
        .Field("bannerRefreshCountdown", &S::BannerRefreshCountdown)
        .Field("bannerViewPosition", &S::BannerViewPosition)
        .Field("interstitialLoopCountdown", &S::InterstitialLoopCountdown)
        .Field("retryDelay", &S::RetryDelay)
        .Field("appTrackEvents", &S::appTrackEvents);
    return true;
}();

namespace {

constexpr std::string_view kResourceName = "SDKSettings";

// The loaded asset, owned by the engine's resources.
engine::Ref<SDKSettings>& instance() {
    // Built on the first call, so it is ready even when another file's static initialiser gets
    // here first.
    static engine::Ref<SDKSettings> held;
    return held;
}

// How a settings file becomes the asset; a file that cannot be read is refused with its error.
const bool loaderRegistered = [] {
    // The loader returns the object itself and has no place for an error text, so the text from
    // FromJson() travels as an exception. The file's path is passed as the source, which lets the
    // message name the file.
    engine::Resources::RegisterLoader<SDKSettings>([](const engine::AssetFile& file) {
        if (file.json == nullptr) throw std::runtime_error("the settings asset must be a .json file");
        SDKSettingsParseResult parsed = SDKSettings::FromJson(*file.json, file.path.string());
        if (!parsed.settings) throw std::runtime_error(parsed.error);
        // The explicit move is needed: a member of a local is not moved implicitly on return, and
        // a unique_ptr cannot be copied.
        return std::move(parsed.settings);
    });
    return true;
}();

// Picks the id to request. With the test flag set the configured id is ignored, even an empty one;
// with it clear the configured id is returned as it is, so a field the asset left out gives the
// empty text.
std::string TestOr(bool test, std::string_view testId, const std::string& field) {
    return test ? std::string(testId) : field;
}

}  // namespace

SDKSettings* SDKSettings::Instance() {
    auto& held = instance();
    if (!held) {
        held = engine::Resources::Load<SDKSettings>(kResourceName);
        // A failed load leaves the reference empty, so each further call loads again and logs this
        // line again.
        if (!held) SDKDebug::LogError("SDKSettings: the settings asset \"SDKSettings\" could not be loaded");
    }
    return held.get();
}

SDKSettings& SDKSettings::Required() {
    SDKSettings* settings = Instance();
    // Instance() has logged the failure by now, so it shows in the log even if a caller swallows
    // the exception.
    if (settings == nullptr)
        throw std::runtime_error("SDKSettings: the settings asset \"SDKSettings\" is missing");
    return *settings;
}

// Ownership passes to the engine's resources and only a Ref stays here. A pointer or reference
// taken earlier from Instance() or Required() does not follow the replacement, so fetch it again
// afterwards.
void SDKSettings::ReplaceInstance(std::unique_ptr<SDKSettings> settings) {
    instance() = settings
                     ? engine::Resources::Add<SDKSettings>(std::string(kResourceName), std::move(settings))
                     : engine::Ref<SDKSettings>();
}

std::string SDKSettings::AdSdk() const {
    return engine::EnumName(adSdk);
}

// Each of these four getters pairs a configured id with the test id of the same ad format; a new
// format needs its own pair.
std::string SDKSettings::AdmobBannerId() const {
    return TestOr(admobTest, AdmobTestBannerId, admobBannerId);
}
std::string SDKSettings::AdmobRewardedId() const {
    return TestOr(admobTest, AdmobTestRewardedId, admobRewardedId);
}
std::string SDKSettings::AdmobAppOpenId() const {
    return TestOr(admobTest, AdmobTestAppOpenId, admobAppOpenId);
}
std::string SDKSettings::AdmobInterstitialId() const {
    return TestOr(admobTest, AdmobTestInterstitialId, admobInterstitialId);
}

// Turns a syntax error into a result, so callers check one place for failure. Exceptions other
// than SceneError still pass through.
SDKSettingsParseResult SDKSettings::Parse(std::string_view json, std::string_view source) {
    try {
        return FromJson(engine::ParseJson(json, source), source);
    } catch (const engine::SceneError& error) {
        return {nullptr, error.what()};
    }
}

// Starts from a new object, so fields missing from the document keep their defaults. On an error
// the half-filled object is destroyed with its unique_ptr and the caller gets null plus the
// message, never a partial configuration.
SDKSettingsParseResult SDKSettings::FromJson(const nlohmann::json& document, std::string_view source) {
    auto settings = std::make_unique<SDKSettings>();
    try {
        // ValueQuoting::Hide keeps values out of error messages; the secrets pass through this
        // same read, and the text may end up in a log.
        engine::ReadField(
            document, *settings,
            engine::DirectBindContext(nullptr, std::string(source), engine::ValueQuoting::Hide));
    } catch (const engine::SceneError& error) {
        return {nullptr, error.what()};
    }
    // Must follow the read: the map is not a field of the asset but is derived from
    // appTrackEvents, and would stay empty without this call.
    settings->BuildAppTrackEventDict();
    return {std::move(settings), {}};
}

// Passing the inner value_ lets its type choose the overload, and so the parser. The overrides
// live only in this object: settings loaded afresh hold the asset's values until this is called
// again.
void SDKSettings::RemoteConfigsUpdate() {
    RemoteConfigUpdate(AppOpenFollow.value_, "AppOpenFollow");
    RemoteConfigUpdate(VantoCountdown.value_, "VantoCountdown");
}

// A stored value that does not parse resets the field (false, 0) without a line, as the runtime's
// TryParse leaves its out argument at the default.
void SDKSettings::RemoteConfigUpdate(bool& value, std::string_view key) {
    // A key absent from the store leaves the field as it is and logs nothing.
    if (!engine::PlayerPrefs::HasKey(key)) return;
    const std::string text = engine::PlayerPrefs::GetString(key, engine::text::FormatBool(value));
    const auto parsed = engine::text::ParseBool(text);
    value = parsed.value_or(false);
    if (parsed)
        SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, engine::text::FormatBool(value)));
}

// With the field at 60, a stored "45" makes it 45 and logs "RemoteConfigUpdate VantoCountdown:45",
// while a stored "abc" makes it 0.
void SDKSettings::RemoteConfigUpdate(int& value, std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    const std::string text = engine::PlayerPrefs::GetString(key, engine::text::FormatInt(value));
    const auto parsed = engine::text::ParseInt(text);
    value = parsed.value_or(0);
    if (parsed) SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, value));
}

// The map holds copies, so a later change to appTrackEvents shows only after another call, and
// clearing first makes that repeatable. Iteration runs by enum number and not in the asset's
// order: Ad_show (101) comes before Login (201) wherever they are listed.
void SDKSettings::BuildAppTrackEventDict() {
    appTrackEventDict.clear();
    // try_emplace does nothing when the key exists, which is what makes the first of two entries
    // with one name win; assigning through operator[] would keep the last.
    for (const AppTrackEvent& event : appTrackEvents) appTrackEventDict.try_emplace(event.EventName(), event);
}

}  // namespace SDK::Core
