// busgame in a window on the test's own X server: it opens its window on the software renderer,
// records what the player did, and a headless replay of that recording ends in the state the
// window's run ended in; without a display it runs headless by itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/busgame_process.h"
#include "tests/support/virtual_display.h"

namespace {

using app_test::Outcome;
using app_test::RunBusgame;

// The run's last line: "ran N frames (T s of game time); state DIGEST; exit E".
std::string Ending(const std::string& output) {
    std::smatch match;
    const std::regex ending(R"(ran (\d+) frames \(([0-9.]+) s of game time\); state ([0-9a-f]{16}))");
    return std::regex_search(output, match, ending)
               ? match[1].str() + " " + match[2].str() + " " + match[3].str()
               : std::string("no ending in: ") + output;
}

class BusgameWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: ctest runs them side by side.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("busgame_window_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    std::filesystem::path dir;
};

TEST_F(BusgameWindow, ARunRecordedInTheWindowReplaysHeadlessToTheSameEnd) {
    REQUIRE_VIRTUAL_DISPLAY();
    const std::string recording = (dir / "run.jsonl").string();
    // Under the leak checker the window's run is not checked: Mesa unloads its driver before the
    // exit, and what that driver kept can no longer be told from the game's own (the window's
    // tests in tests/platform/render check the same code with the driver kept loaded).
    const Outcome live =
        RunBusgame("--frames 45 --fps 120 --record " + recording + " --screenshot " +
                       (dir / "window.png").string() + " --data-dir " + (dir / "live").string(),
                   "LSAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(live.exitCode, 0) << live.output;
    EXPECT_NE(live.output.find("busgame: window 1280x720 on llvmpipe"), std::string::npos) << live.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "window.png"));

    const Outcome replayed =
        RunBusgame("--headless --replay " + recording + " --data-dir " + (dir / "replay").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("replaying 45 frames"), std::string::npos) << replayed.output;
    EXPECT_EQ(Ending(replayed.output), Ending(live.output));
    // A headless run of as many frames on the even clock is another run.
    const Outcome even = RunBusgame("--headless --frames 45 --data-dir " + (dir / "even").string());
    EXPECT_NE(Ending(even.output), Ending(live.output));
}

TEST_F(BusgameWindow, WithoutADisplayItRunsHeadless) {
    const Outcome outcome =
        RunBusgame("--frames 3 --data-dir " + dir.string(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("running 3 frames headless"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("busgame: window"), std::string::npos) << outcome.output;
}

// A display that names no X server: the window cannot open, and the run goes on headless.
TEST_F(BusgameWindow, ADisplayWithoutAServerFallsBackToHeadless) {
    const Outcome outcome = RunBusgame("--frames 3 --data-dir " + dir.string(), "env DISPLAY=:4999");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("no window ("), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("running 3 frames headless"), std::string::npos) << outcome.output;
}

}  // namespace
