// The busgame executable end to end: a clean headless run exits 0 and keeps its store where it
// was told; a bad asset folder, build list or scene, a store that cannot open or a bad command line
// exit non-zero saying why (which file, which line).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/busgame_process.h"
#include "tests/support/nested_json.h"

namespace {

using app_test::Outcome;
using app_test::RunBusgame;

// Gives the test a data folder named after itself under the system's temporary directory, so tests
// running side by side do not share a store. SetUp only clears the path and does not create it: a
// test that needs files there makes the folder first, and otherwise busgame starts with a data
// folder that does not exist yet.
class Busgame : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir =
            std::filesystem::temp_directory_path() /
            ("busgame_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since its TearDown would not have
        // run.
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    std::filesystem::path dataDir;
};

TEST_F(Busgame, RunsTheFirstSceneHeadlessAndExitsCleanly) {
    const Outcome outcome = RunBusgame("--frames 10 --data-dir " + dataDir.string());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("scene 'Main' is running"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("ran 10 frames"), std::string::npos) << outcome.output;
    // The store's file shows that --data-dir was followed; the exit code and the output alone
    // would not.
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.sqlite"));
}

// Without a length the run is 600 frames; a length in seconds is counted at 60 frames a second, so
// 0.5 gives 30.
TEST_F(Busgame, HowLongItRuns) {
    struct Case {
        const char* arguments;
        const char* expected;
    };
    // Both runs use the same folder, so the second one opens the store that the first one left.
    for (const Case& c : {Case{"--headless", "ran 600 frames"}, Case{"--seconds 0.5", "ran 30 frames"}}) {
        const Outcome outcome = RunBusgame(std::string(c.arguments) + " --data-dir " + dataDir.string());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_NE(outcome.output.find(c.expected), std::string::npos) << c.arguments << "\n"
                                                                      << outcome.output;
    }
}

TEST_F(Busgame, FailuresExitNonZeroWithTheReason) {
    // Also creates dataDir itself, which the file written next needs as its parent.
    std::filesystem::create_directories(dataDir / "empty");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // busgame starts.
    std::ofstream(dataDir / "not-a-folder") << "x";
    const std::string fixtures = std::string(BUSGAME_FIXTURE_DIR) + "/app/";
    const std::string store = " --data-dir " + dataDir.string();
    struct Case {
        std::string arguments;
        int exitCode;
        std::string expected;
    };
    // Exit code 1 is a failure while starting up, 2 a refused command line. The command goes
    // through a shell, so the quotes in ' 5' keep the leading space and '' arrives as an empty
    // argument. The frame limit is a week at 60 a second: 604800 * 60 = 36288000, so 36288001 is
    // the first count refused. 1e300 is a valid double beyond the range, while 1e309 does not fit
    // a double at all.
    const Case cases[] = {
        // The boot: which file, and why.
        {"--assets " + fixtures + "bad_assets" + store, 1, "Main.json:3:18: malformed JSON"},
        {"--assets " + fixtures + "damaged_build_list" + store, 1, "scenes/build.json:4:14: malformed JSON"},
        {"--assets " + fixtures + "no_scenes" + store, 1,
         "build list (" + fixtures + "no_scenes/scenes/build.json) has 0 scenes"},
        {"--assets " + (dataDir / "empty").string() + store, 1,
         (dataDir / "empty" / "scenes" / "build.json").string() + ": there is no build list"},
        {"--assets " + (dataDir / "not-a-folder").string() + store, 1,
         (dataDir / "not-a-folder").string() + " is not a folder of assets"},
        {"--assets " + (dataDir / "nowhere").string() + store, 1,
         "the asset folder " + (dataDir / "nowhere").string() + " does not exist"},
        {"--frames 1 --data-dir " + (dataDir / "not-a-folder").string(), 1,
         "cannot open the key-value store"},
        // The command line.
        {"--frames ten", 2, "bad --frames: ten"},
        {"--frames 99999999999999999999", 2, "bad --frames: 99999999999999999999 (a whole number from 0 to"},
        {"--frames 36288001", 2, "bad --frames: 36288001"},
        {"--frames -1", 2, "bad --frames: -1"},
        {"--seconds 1e300", 2, "bad --seconds: 1e300 (a number of seconds from 0 to 604800)"},
        {"--seconds 1e309", 2, "bad --seconds: 1e309"},
        {"--seconds nan", 2, "bad --seconds: nan"},
        {"--seconds ' 5'", 2, "bad --seconds:  5"},
        {"--data-dir ''", 2, "--data-dir needs a folder, not an empty name"},
        {"--assets ''", 2, "--assets needs a folder, not an empty name"},
        {"--fly", 2, "unknown option: --fly"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunBusgame(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments << "\n" << outcome.output;
        // Looks for a part of the output, so an expected text may stop early, as the one ending in
        // "from 0 to" does.
        EXPECT_NE(outcome.output.find(c.expected), std::string::npos) << c.arguments << "\n"
                                                                      << outcome.output;
    }
}

// Input nested this deeply must end in a reported error, not in an exhausted stack: a process
// killed by a signal would not give the exit code 1 checked here.
TEST_F(Busgame, DeepNestingInTheFirstSceneExitsNonZeroNamingTheFile) {
    // The first scene nests plain arrays inside one component's value, the second nests the
    // objects themselves, so both the values and the object tree are covered. Both are written
    // without line breaks around the nested part.
    const std::string scenes[] = {
        R"({"objects": [{"name": "A", "components": [{"type": "Text", "text": )" +
            testing_support::NestedArrays(100'000) + "}]}]}",
        R"({"objects": [)" + testing_support::NestedChildren(20'000) + "]}",
    };
    const std::filesystem::path assets = dataDir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes" / "build.json") << R"({"scenes": ["Main"]})";
    for (const std::string& scene : scenes) {
        // Replaces the previous scene and closes the file before the run below reads it.
        std::ofstream(assets / "scenes" / "Main.json", std::ios::trunc) << scene;
        const Outcome outcome =
            RunBusgame("--frames 1 --assets " + assets.string() + " --data-dir " + dataDir.string());
        EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
        EXPECT_NE(outcome.output.find("Main.json:1:"), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("nested deeper than 128 levels"), std::string::npos) << outcome.output;
    }
}

}  // namespace
