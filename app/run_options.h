#pragma once
// The busgame command line:
//   busgame [--headless] [--fast] [--frames N | --seconds S] [--data-dir DIR] [--assets DIR]
// Without a display (no DISPLAY or WAYLAND_DISPLAY) the run is headless as with --headless: the
// virtual clock at 60 frames per second of game time, ending after --frames, --seconds or, when
// neither is given, kDefaultHeadlessSeconds. The frames keep pace with the wall clock, as the Java
// side's ad network counts real time; --fast runs them back to back. A run lasts at most kMaxFrames frames (a
// week of game time); a number past that, or one that is not a plain number, is a bad command line, as is an
// empty folder name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace busgame {

struct RunOptions {
    bool headless = false;
    bool fast = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    bool help = false;
};

constexpr double kFramesPerSecond = 60.0;
constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr long kMaxFrames = 7L * 24 * 60 * 60 * 60;
constexpr double kMaxSeconds = static_cast<double>(kMaxFrames) / kFramesPerSecond;

std::string Usage();
// The options, or an error message for a bad command line.
struct ParsedOptions {
    std::optional<RunOptions> options;
    std::string error;
};
ParsedOptions ParseRunOptions(const std::vector<std::string>& arguments);

// Frames to run: --frames, else --seconds at 60 fps (rounded up), else the headless default.
long FramesToRun(const RunOptions& options);

}  // namespace busgame
