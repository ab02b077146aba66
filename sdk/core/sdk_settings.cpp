#include "sdk/core/sdk_settings.h"

#include <stdexcept>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/ref.h"
#include "platform/core/text.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/resources.h"
#include "sdk/core/sdk_debug.h"

namespace SDK::Core {
namespace {

constexpr std::string_view kResourceName = "SDKSettings";

// The loaded asset, owned by the engine's resources.
engine::Ref<SDKSettings>& instance() {
    static engine::Ref<SDKSettings> held;
    return held;
}

// How a settings file becomes the asset; a file that cannot be read is refused with its error.
const bool loaderRegistered = [] {
    engine::Resources::RegisterLoader<SDKSettings>([](const engine::AssetFile& file) {
        if (file.json == nullptr) throw std::runtime_error("the settings asset must be a .json file");
        SDKSettingsParseResult parsed = SDKSettings::FromJson(*file.json, file.path.string());
        if (!parsed.settings) throw std::runtime_error(parsed.error);
        return std::move(parsed.settings);
    });
    return true;
}();

std::string TestOr(bool test, std::string_view testId, const std::string& field) {
    return test ? std::string(testId) : field;
}

}  // namespace

SDKSettings* SDKSettings::Instance() {
    auto& held = instance();
    if (!held) {
        held = engine::Resources::Load<SDKSettings>(kResourceName);
        if (!held) SDKDebug::LogError("SDKSettings: the settings asset \"SDKSettings\" could not be loaded");
    }
    return held.get();
}

SDKSettings& SDKSettings::Required() {
    SDKSettings* settings = Instance();
    if (settings == nullptr)
        throw std::runtime_error("SDKSettings: the settings asset \"SDKSettings\" is missing");
    return *settings;
}

void SDKSettings::ReplaceInstance(std::unique_ptr<SDKSettings> settings) {
    instance() = settings
                     ? engine::Resources::Add<SDKSettings>(std::string(kResourceName), std::move(settings))
                     : engine::Ref<SDKSettings>();
}

std::string SDKSettings::AdSdk() const {
    return engine::EnumName(adSdk);
}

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

void SDKSettings::RemoteConfigsUpdate() {
    RemoteConfigUpdate(appOpenFollow, "AppOpenFollow");
    RemoteConfigUpdate(vantoCountdown, "VantoCountdown");
}

// A stored value that does not parse resets the field (false, 0) without a line, as the runtime's
// TryParse leaves its out argument at the default.
void SDKSettings::RemoteConfigUpdate(bool& value, std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    const std::string text = engine::PlayerPrefs::GetString(key, engine::text::FormatBool(value));
    const auto parsed = engine::text::ParseBool(text);
    value = parsed.value_or(false);
    if (parsed)
        SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, engine::text::FormatBool(value)));
}

void SDKSettings::RemoteConfigUpdate(int& value, std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    const std::string text = engine::PlayerPrefs::GetString(key, engine::text::FormatInt(value));
    const auto parsed = engine::text::ParseInt(text);
    value = parsed.value_or(0);
    if (parsed) SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, value));
}

void SDKSettings::BuildAppTrackEventDict() {
    appTrackEventDict.clear();
    for (const AppTrackEvent& event : appTrackEvents) appTrackEventDict.try_emplace(event.EventName(), event);
}

}  // namespace SDK::Core
