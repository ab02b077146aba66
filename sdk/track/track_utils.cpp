/*
 * Turns a level result or an ad impression into one static call on a Java class. Both reports run
 * their whole body inside Guarded, so a throw while reading the identifier, the advertising id or
 * the settings is caught just like one from the call itself. The body puts the arguments in the
 * order the Java method takes them and hands them to TrackUtilsCallStatic, which logs them and
 * then calls through TrackClassHandle. That handle is the only state kept between reports.
 */
#include "sdk/track/track_utils.h"

#include <cstdint>
#include <exception>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/app/application.h"
#include "platform/core/text.h"
#include "platform/java/android_java_class.h"
#include "sdk/core/sdk_android_utils.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"

namespace SDK::QTrack {
namespace {

using Core::SDKDebug;

// The argument texts of the log line: Java null is the empty text.
std::string ArgText(const std::optional<std::string>& text) {
    // A missing advertising id and an empty one look the same in the log, though the call itself
    // is still given the optional.
    return text.value_or(std::string());
}
std::string ArgText(const std::string& text) {
    return text;
}
std::string ArgText(std::int32_t number) {
    return engine::text::FormatInt(number);
}

// Runs `report` at once and turns what it throws into one error line. An exception leaving a
// noexcept function ends the process, so the catch-all is needed for types not derived from
// std::exception.
template <class F>
void Guarded(std::string_view operation, F&& report) noexcept {
    try {
        report();
    } catch (const std::exception& error) {
        SDKDebug::LogError(fmt::format("TrackUtils {} Exception: {}", operation, error.what()));
    } catch (...) {
        SDKDebug::LogError(fmt::format("TrackUtils {} Exception: unknown", operation));
    }
}

// Looked up at the first call that reaches Java and kept; a failed look-up is tried again next time.
const engine::AndroidJavaClass& TrackClassHandle() {
    // A local static whose constructor throws stays uninitialised, so the next call constructs it
    // again.
    static const engine::AndroidJavaClass trackClass(TrackUtils::TrackClass);
    return trackClass;
}

}  // namespace

std::string_view TrackUtils::LevelMethod(Core::LevelStatus levelStatus) {
    switch (levelStatus) {
        case Core::LevelStatus::Start:
            return "trackGameLevelStart";
        case Core::LevelStatus::Successful:
            return "trackGameLevelSuccessful";
        case Core::LevelStatus::Failed:
            return "trackGameLevelFailed";
    }
    // Reached by a value outside the cases above; TrackUtilsCallStatic returns on the empty name
    // before it logs or looks up the class.
    return "";
}

std::string_view TrackUtils::FormatName(Core::AdFormat adFormat) {
    switch (adFormat) {
        case Core::AdFormat::Interstitial:
            return "Interstitial";
        case Core::AdFormat::Rewarded:
            return "Rewarded";
        case Core::AdFormat::Banner:
            return "Banner";
        case Core::AdFormat::AppOpen:
            return "App Open";
        case Core::AdFormat::Native:
            return "Native";
    }
    // Unlike an empty method name, an empty format name does not stop the report: it is sent as an
    // empty argument.
    return "";
}

template <class... A>
void TrackUtils::TrackUtilsCallStatic(std::string_view method, const A&... args) {
    if (method.empty()) return;
    // Level "7" with Start logs the method trackGameLevelStart and three arguments, the last being
    // 7. Logging first leaves a trace of a call that then throws.
    SDKDebug::Log(
        fmt::format("TrackUtils Method: {}\tArgs: {}", method, fmt::join({ArgText(args)...}, ", ")));
    TrackClassHandle().CallStatic(method, args...);
}

void TrackUtils::TrackGameLevel(std::string_view levelNumber, Core::LevelStatus levelStatus) {
    Guarded("TrackGameLevel", [&] {
        const std::string_view method = LevelMethod(levelStatus);
        const std::string identifier = engine::Application::identifier();
        const std::optional<std::string> gaid = Core::SDKAndroidUtils::GoogleAdvertisingId();
        TrackUtilsCallStatic(method, identifier, gaid, std::string(levelNumber));
    });
}

void TrackUtils::TrackAdExposeRevenue(int revenue, std::string_view currency, Core::AdFormat adFormat,
                                      const std::optional<std::string>& adPlacement) {
    Guarded("TrackAdExposeRevenue", [&] {
        const std::string identifier = engine::Application::identifier();
        const std::optional<std::string> gaid = Core::SDKAndroidUtils::GoogleAdvertisingId();
        // The placement is flattened to empty text when absent, while the advertising id stays an
        // optional.
        TrackUtilsCallStatic("trackAdExposeRevenue", identifier, gaid, static_cast<std::int32_t>(revenue),
                             std::string(currency.empty() ? "USD" : currency),
                             std::string(FormatName(adFormat)), adPlacement.value_or(std::string()),
                             Core::SDKSettings::Required().AdSdk());
    });
}

}  // namespace SDK::QTrack
