#include "platform/app/application.h"

#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

#include "platform/app/url_policy.h"
#include "platform/core/log.h"

namespace engine {
namespace {

constexpr std::size_t kLoggedUrlLength = 200;

struct AppState {
    std::mutex mutex;
    ApplicationSettings settings;
    std::unique_ptr<UrlLauncher> launcher;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int exitCode = 0;
};

std::unique_ptr<UrlLauncher> LauncherFor(const ApplicationSettings& settings) {
    if (!settings.openUrlsExternally || !IsDesktopPlatform(settings.platform)) return nullptr;
    return std::make_unique<DesktopUrlLauncher>();
}

AppState& State() {
    static AppState state;
    static const bool launcherChosen = [] {
        state.launcher = LauncherFor(state.settings);
        return true;
    }();
    static_cast<void>(launcherChosen);
    return state;
}

// A refused URL may hold anything; the log gets a bounded, printable copy.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, kLoggedUrlLength)) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7F) ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
    }
    if (text.size() > kLoggedUrlLength) out += "...";
    return out;
}

}  // namespace

bool ApplicationSettings::OpenUrlsExternallyByDefault() {
    const char* flag = std::getenv("BUSGAME_OPEN_URLS");
    return flag != nullptr && std::string_view(flag) == "1";
}

std::string Application::identifier() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.settings.identifier;
}

std::string Application::version() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.settings.version;
}

std::string Application::productName() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.settings.productName;
}

RuntimePlatform Application::platform() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.settings.platform;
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
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.openedUrls.emplace_back(url);
    if (state.launcher) state.launcher->Launch(std::string(url));
}

void Application::Quit(int exitCode) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.quitRequested = true;
    state.exitCode = exitCode;
}

bool Application::isQuitRequested() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.quitRequested;
}

int Application::exitCode() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.exitCode;
}

void Application::Configure(ApplicationSettings settings) {
    auto launcher = LauncherFor(settings);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.settings = std::move(settings);
    state.launcher = std::move(launcher);
    state.openedUrls.clear();
    state.quitRequested = false;
    state.exitCode = 0;
}

void Application::SetUrlLauncher(std::unique_ptr<UrlLauncher> launcher) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.launcher = std::move(launcher);
}

std::vector<std::string> Application::OpenedURLs() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.openedUrls;
}

}  // namespace engine
