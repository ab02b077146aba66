#pragma once
// The busgame command line:
//   busgame [--headless] [--fast] [--frames N | --seconds S] [--data-dir DIR] [--assets DIR]
//           [--record FILE | --replay FILE] [--fps N] [--no-vsync] [--screenshot FILE]
// With a display (DISPLAY or WAYLAND_DISPLAY) the game runs in a window on the real clock until the
// window is closed, or for --frames frames (--seconds at 60 frames per second). Without one, or with
// --headless, the run is headless: the virtual clock at 60 frames per second of game time, ending
// after --frames, --seconds or, when neither is given, kDefaultHeadlessSeconds. Headless frames keep
// pace with the wall clock, as the Java side's ad network counts real time; --fast runs them back
// to back. A run lasts at most kMaxFrames frames (a week of game time); a number past that, or one
// that is not a plain number, is a bad command line, as is an empty name.
//   --record FILE   writes the run's input, frame by frame, to FILE (platform/input/input_record.h)
//   --replay FILE   plays a recording back instead of live input, frame for frame with its times
//                   and screen, until it ends (or --frames/--seconds, if sooner)
//   --fps N         the window's frame cap (1 to 1000; default 60)
//   --no-vsync      the window does not wait for the display
//   --screenshot F  the window's last frame as a PNG file when the run ends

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
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    double fps = 60.0;
    bool vsync = true;
    std::optional<std::filesystem::path> screenshot;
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
// Whether the run has a length of its own (--frames or --seconds).
bool HasRunLength(const RunOptions& options);

}  // namespace busgame
