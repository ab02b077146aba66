#pragma once
// The running application as the game and the SDK see it: who it is (identifier, version, product
// name), where it runs (platform, editor or player), opening web pages and asking to quit.
//
// Values come from ApplicationSettings, defaults in one place below; Configure replaces them (tests
// set the platform this way, since SDK code takes other paths on Android). OpenURL opens only what
// IsOpenableUrl allows: a refused URL is logged and dropped, an accepted one is logged, kept in
// OpenedURLs() and, on a desktop platform with openUrlsExternally set, handed to the desktop's
// opener. Quit only raises a flag; the frame loop reads it and ends the run at the end of the frame.
// An engine reset puts all of it back as a fresh process has it (default settings, no quit asked
// for, no page opened). Safe to call from any thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/runtime_platform.h"
#include "platform/app/url_launcher.h"

namespace engine {

struct ApplicationSettings {
    std::string identifier = "com.tarvolen.drive";
    std::string version = "1.0";
    std::string productName = "Bus Driving";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Off unless the environment has BUSGAME_OPEN_URLS=1: a headless or test run must not start a
    // browser.
    bool openUrlsExternally = OpenUrlsExternallyByDefault();

    static bool OpenUrlsExternallyByDefault();
};

class Application {
  public:
    // Identity and platform.
    static std::string identifier();
    static std::string version();
    static std::string productName();
    static RuntimePlatform platform();
    static bool isEditor();

    // Pages and quitting.
    static void OpenURL(std::string_view url);
    static void Quit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();

    // Set-up and inspection. Configure also clears the quit request and the opened URLs, and picks
    // the desktop launcher when the settings ask for one; SetUrlLauncher replaces it afterwards.
    static void Configure(ApplicationSettings settings);
    static void SetUrlLauncher(std::unique_ptr<UrlLauncher> launcher);
    static std::vector<std::string> OpenedURLs();
};

}  // namespace engine
