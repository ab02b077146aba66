#include "app/run_options.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace busgame {
namespace {

// The whole text as a number, or nothing: no sign, spaces or trailing characters, nothing out of
// the type's range.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<long> ParseFrames(const std::string& text) {
    const auto frames = ParseNumber<long>(text);
    if (!frames || *frames < 0 || *frames > kMaxFrames) return std::nullopt;
    return frames;
}

std::optional<double> ParseSeconds(const std::string& text) {
    const auto seconds = ParseNumber<double>(text);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxSeconds) return std::nullopt;
    return seconds;
}

}  // namespace

std::string Usage() {
    return "usage: busgame [--headless] [--fast] [--frames N | --seconds S] [--data-dir DIR] [--assets DIR]\n"
           "               [--record FILE | --replay FILE] [--fps N] [--no-vsync] [--screenshot FILE]\n"
           "  --headless     run on the virtual clock at 60 frames per second (also without a display)\n"
           "  --fast         headless: run the frames back to back instead of in step with the wall clock\n"
           "  --frames N     stop after N frames (0 to " +
           std::to_string(kMaxFrames) +
           ")\n"
           "  --seconds S    stop after S seconds of game time (headless default: 10; at most " +
           std::to_string(static_cast<long>(kMaxSeconds)) +
           ")\n"
           "  --data-dir DIR keep the key-value store in DIR\n"
           "  --assets DIR   read scenes, prefabs and resources from DIR\n"
           "  --record FILE  write the run's input to FILE\n"
           "  --replay FILE  play the input recorded in FILE back, with its frame times\n"
           "  --fps N        the window's frame cap (1 to 1000, default 60)\n"
           "  --no-vsync     do not wait for the display between frames\n"
           "  --screenshot F save the window's last frame to F (PNG)\n"
           "  (in the window, F3 shows the frame times)\n";
}

ParsedOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--no-vsync") {
            options.vsync = false;
        } else if (argument == "--fps") {
            const std::string* text = value();
            if (text == nullptr) return {std::nullopt, argument + " needs a value"};
            const auto fps = ParseNumber<double>(*text);
            if (!fps || !(*fps >= 1.0 && *fps <= 1000.0))
                return {std::nullopt, "bad --fps: " + *text + " (frames per second from 1 to 1000)"};
            options.fps = *fps;
        } else if (argument == "--record" || argument == "--replay" || argument == "--screenshot") {
            const std::string* text = value();
            if (text == nullptr) return {std::nullopt, argument + " needs a value"};
            if (text->empty()) return {std::nullopt, argument + " needs a file name, not an empty one"};
            (argument == "--record"   ? options.record
             : argument == "--replay" ? options.replay
                                      : options.screenshot) = *text;
        } else if (argument == "--frames" || argument == "--seconds" || argument == "--data-dir" ||
                   argument == "--assets") {
            const std::string* text = value();
            if (text == nullptr) return {std::nullopt, argument + " needs a value"};
            if (argument == "--frames") {
                options.frames = ParseFrames(*text);
                if (!options.frames) {
                    return {std::nullopt, "bad --frames: " + *text + " (a whole number from 0 to " +
                                              std::to_string(kMaxFrames) + ")"};
                }
            } else if (argument == "--seconds") {
                options.seconds = ParseSeconds(*text);
                if (!options.seconds) {
                    return {std::nullopt, "bad --seconds: " + *text + " (a number of seconds from 0 to " +
                                              std::to_string(static_cast<long>(kMaxSeconds)) + ")"};
                }
            } else if (text->empty()) {
                // An empty folder would be the working directory, which nobody means.
                return {std::nullopt, argument + " needs a folder, not an empty name"};
            } else if (argument == "--data-dir") {
                options.dataDir = *text;
            } else {
                options.assets = *text;
            }
        } else {
            return {std::nullopt, "unknown option: " + argument};
        }
    }
    if (options.frames && options.seconds) return {std::nullopt, "give --frames or --seconds, not both"};
    if (options.record && options.replay) return {std::nullopt, "give --record or --replay, not both"};
    return {options, {}};
}

long FramesToRun(const RunOptions& options) {
    if (options.frames) return *options.frames;
    // At most kMaxSeconds, so the product stays well inside a long.
    const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
    return static_cast<long>(std::ceil(seconds * kFramesPerSecond - 1e-9));
}

bool HasRunLength(const RunOptions& options) {
    return options.frames.has_value() || options.seconds.has_value();
}

}  // namespace busgame
