/*
 * Holds the application's settings, URL launcher, opened pages and quit request in one
 * process-wide state that the static methods reach through State(). Each access works on a locked
 * handle, and the getters return copies, so nothing handed out points into the state. Configure
 * swaps in new settings together with a matching launcher and clears the rest.
 */
#include "platform/app/application.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/app/url_policy.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace engine {
namespace {

constexpr std::size_t kLoggedUrlLength = 200;

std::unique_ptr<UrlLauncher> LauncherFor(const ApplicationSettings& settings) {
    // Without a launcher, OpenURL still logs and records the page but starts nothing.
    if (!settings.openUrlsExternally || !IsDesktopPlatform(settings.platform)) return nullptr;
    return std::make_unique<DesktopUrlLauncher>();
}

// The defaults, no quit asked for and no page opened, as in a fresh process, after an engine reset.
struct AppState {
    // Must stay declared before `launcher`, whose initialiser reads it.
    ApplicationSettings settings;
    std::unique_ptr<UrlLauncher> launcher = LauncherFor(settings);
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int exitCode = 0;
};

SharedProcessState<AppState>::Locked State() {
    static SharedProcessState<AppState> state("Application");
    return state.Lock();
}

// A refused URL may hold anything; the log gets a bounded, printable copy.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, kLoggedUrlLength)) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters; the cast lets UTF-8 text through unchanged. A newline becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7F) ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
    }
    // The limit counts input bytes, before escaping, so 200 control characters give 800 characters
    // plus the dots.
    if (text.size() > kLoggedUrlLength) out += "...";
    return out;
}

}  // namespace

bool ApplicationSettings::OpenUrlsExternallyByDefault() {
    const char* flag = std::getenv("BUSGAME_OPEN_URLS");
    // Only exactly "1" turns it on; "true" does not. The null test comes first because a
    // string_view cannot be made from a null pointer.
    return flag != nullptr && std::string_view(flag) == "1";
}

std::string Application::identifier() {
    return State()->settings.identifier;
}

std::string Application::version() {
    return State()->settings.version;
}

std::string Application::productName() {
    return State()->settings.productName;
}

RuntimePlatform Application::platform() {
    return State()->settings.platform;
}

bool Application::isEditor() {
    return IsEditorPlatform(platform());
}

void Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning(fmt::format("Application.OpenURL refused \"{}\": only http and https pages open",
                                      Printable(url)));
        return;
    }
    Debug::Log(fmt::format("Application.OpenURL {}", url));
    // Taken after the logging and held to the end, so the page is recorded and launched under one
    // lock.
    const auto state = State();
    state->openedUrls.emplace_back(url);
    if (state->launcher) state->launcher->Launch(std::string(url));
}

// A repeated call overwrites the exit code, so the last one counts.
void Application::Quit(int exitCode) {
    const auto state = State();
    state->quitRequested = true;
    state->exitCode = exitCode;
}

bool Application::isQuitRequested() {
    return State()->quitRequested;
}

int Application::exitCode() {
    return State()->exitCode;
}

void Application::Configure(ApplicationSettings settings) {
    // Has to happen before the settings are moved from below, as it reads them.
    auto launcher = LauncherFor(settings);
    const auto state = State();
    state->settings = std::move(settings);
    state->launcher = std::move(launcher);
    state->openedUrls.clear();
    state->quitRequested = false;
    state->exitCode = 0;
}

void Application::SetUrlLauncher(std::unique_ptr<UrlLauncher> launcher) {
    State()->launcher = std::move(launcher);
}

std::vector<std::string> Application::OpenedURLs() {
    return State()->openedUrls;
}

}  // namespace engine
