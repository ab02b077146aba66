// The command line's numbers: the longest run it allows is taken as asked, a fraction of a frame
// rounds up, and numbers past the range are refused rather than wrapped or cut.
#include "app/run_options.h"

#include <gtest/gtest.h>

namespace {

long Frames(std::vector<std::string> arguments) {
    const busgame::ParsedOptions parsed = busgame::ParseRunOptions(arguments);
    return parsed.options ? busgame::FramesToRun(*parsed.options) : -1;
}

TEST(RunOptions, FramesToRunFollowTheNumbersWithinTheirRange) {
    struct Case {
        std::vector<std::string> arguments;
        long frames;  // -1: refused
    };
    const Case cases[] = {
        {{}, 600},
        {{"--seconds", "0.5"}, 30},
        {{"--seconds", "0.51"}, 31},
        {{"--seconds", "0"}, 0},
        {{"--seconds", "604800"}, busgame::kMaxFrames},
        {{"--seconds", "604800.1"}, -1},
        {{"--seconds", "1e300"}, -1},
        {{"--seconds", "-1"}, -1},
        {{"--seconds", "inf"}, -1},
        {{"--frames", "36288000"}, busgame::kMaxFrames},
        {{"--frames", "36288001"}, -1},
        {{"--frames", "9223372036854775807"}, -1},
        {{"--frames", "99999999999999999999"}, -1},
        {{"--frames", "+5"}, -1},
        {{"--frames", "5 "}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frames(c.arguments), c.frames) << (c.arguments.empty() ? "" : c.arguments[1]);
    }
}

TEST(RunOptions, HeadlessFramesKeepPaceWithTheWallClockUnlessFast) {
    const auto paced = busgame::ParseRunOptions({"--headless"});
    ASSERT_TRUE(paced.options);
    EXPECT_FALSE(paced.options->fast);
    const auto fast = busgame::ParseRunOptions({"--fast", "--frames", "5"});
    ASSERT_TRUE(fast.options);
    EXPECT_TRUE(fast.options->fast);
    EXPECT_EQ(busgame::FramesToRun(*fast.options), 5);
}

}  // namespace
