/*
 * Tests the application-wide settings, the opening of web pages and the quit request. OpenURL
 * first decides whether a URL is acceptable; only then is it recorded, logged and passed to the
 * installed launcher, while a refused one leaves just a warning. A fake launcher shows what gets
 * through, and the desktop launcher is tried separately with real child processes. Settings and
 * requests are static, so the tests also check what Configure and an engine reset clear.
 */
#include "platform/app/application.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Application;
using engine::ApplicationSettings;
using engine::RuntimePlatform;

// Notes each URL instead of opening it. The list belongs to the test and is only borrowed, so it
// must be alive whenever Launch is called; Application owns the launcher itself.
class FakeLauncher : public engine::UrlLauncher {
  public:
    explicit FakeLauncher(std::vector<std::string>& launched) : launched_(launched) {}
    void Launch(const std::string& url) override { launched_.push_back(url); }

  private:
    std::vector<std::string>& launched_;
};

class ApplicationTest : public ::testing::Test {
  protected:
    engine::Player player_;
};

TEST_F(ApplicationTest, DefaultsNameTheGameAndTheDesktopPlayer) {
    EXPECT_EQ(Application::identifier(), "com.tarvolen.drive");
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());
}

TEST_F(ApplicationTest, PlatformAndEditorFollowTheSettings) {
    ApplicationSettings settings;
    settings.platform = RuntimePlatform::Android;
    Application::Configure(settings);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::isEditor());
    settings.platform = RuntimePlatform::WindowsEditor;
    Application::Configure(settings);
    // The editor flag follows from the platform alone; nothing else in the settings was touched.
    EXPECT_TRUE(Application::isEditor());
}

TEST_F(ApplicationTest, RefusedUrlIsLoggedAndGoesNowhere) {
    std::vector<std::string> launched;
    Application::SetUrlLauncher(std::make_unique<FakeLauncher>(launched));
    testing_support::LogCapture log;

    // Two schemes are refused here, a script and a store link. The line break at the end of the
    // first checks the escaping: it must appear in the log as the four characters \x0a, so that a
    // URL cannot start a log line of its own.
    Application::OpenURL("javascript:alert(1)\n");
    Application::OpenURL("market://details?id=com.tarvolen.drive");

    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "javascript:alert(1)\\x0a"))
        << "control characters of a refused URL reach the log escaped";
}

TEST_F(ApplicationTest, AcceptedUrlIsRecordedLoggedAndLaunched) {
    std::vector<std::string> launched;
    Application::SetUrlLauncher(std::make_unique<FakeLauncher>(launched));
    testing_support::LogCapture log;

    const std::string url = "https://play.google.com/store/apps/details?id=com.tarvolen.drive";
    Application::OpenURL(url);

    // Comparing whole lists shows that the URL was launched once and unaltered.
    EXPECT_EQ(launched, std::vector<std::string>{url});
    EXPECT_EQ(Application::OpenedURLs(), std::vector<std::string>{url});
    EXPECT_TRUE(log.Contains(engine::LogType::Log, url));
}

TEST_F(ApplicationTest, QuitRaisesTheFlagUntilTheNextConfigure) {
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit(3);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
    // Configuring again, even with default settings, starts a new run and drops the request.
    Application::Configure(ApplicationSettings{});
    EXPECT_FALSE(Application::isQuitRequested());
}

// A quit asked for in one run must not end the next one before its first frame.
TEST_F(ApplicationTest, AnEngineResetForgetsTheQuitRequestTheSettingsAndTheOpenedPages) {
    ApplicationSettings settings;
    settings.platform = RuntimePlatform::Android;
    Application::Configure(settings);
    Application::SetUrlLauncher(nullptr);
    Application::OpenURL("https://example.com/");
    Application::Quit(3);
    // A reset goes further than Configure: the platform returns to its default and the record of
    // opened pages is emptied.
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST(DesktopUrlLauncher, PassesTheUrlAsOneArgumentWithoutAShell) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("busgame-launcher-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A shell would split this name at the space and the semicolon, creating "a" and then running
    // a second command that creates "injected". The checks below look for both traces.
    const auto target = dir / "a b;touch injected";
    {
        // Using touch as the opener turns its argument into a file name, so the file system shows
        // exactly what the child process received.
        engine::DesktopUrlLauncher launcher("touch");
        launcher.Launch(target.string());
        // The child runs on its own, so the file may not exist until it has been waited for.
        launcher.WaitForChildren();
    }
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists("injected"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    std::filesystem::remove_all(dir);
}

TEST(DesktopUrlLauncher, AMissingOpenerIsAWarningNotAFailure) {
    testing_support::LogCapture log;
    engine::DesktopUrlLauncher launcher("busgame-no-such-opener");
    launcher.Launch("https://x");
    // The launch itself must not throw. The warning is looked for only after the wait, when the
    // outcome of the child is known.
    launcher.WaitForChildren();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "busgame-no-such-opener"));
}

}  // namespace
