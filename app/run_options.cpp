/*
 * Turns the command line into a RunOptions and that into a frame count. ParseRunOptions walks the
 * arguments once and stops at the first bad one, handing back an error text instead of options;
 * the number parsers in the unnamed namespace hold the range limits. FramesToRun does no checks of
 * its own and relies on those limits having been applied.
 */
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
    // from_chars stops at the first character it can't use, so "12x" fails on stop != end. It does
    // take a leading minus, so "-5" gets through here and is turned down by the callers' range
    // checks.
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
    // from_chars reads "inf" and "nan" as doubles, and NaN passes both comparisons, so isfinite
    // has to catch it.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxSeconds) return std::nullopt;
    return seconds;
}

}  // namespace

std::string Usage() {
    return "usage: busgame [--headless] [--fast] [--frames N | --seconds S] [--data-dir DIR] [--assets DIR]\n"
           "  --headless     run on the virtual clock at 60 frames per second (also without a display)\n"
           "  --fast         headless: run the frames back to back instead of in step with the wall clock\n"
           "  --frames N     stop after N frames (0 to " +
           std::to_string(kMaxFrames) +
           ")\n"
           "  --seconds S    stop after S seconds of game time (headless default: 10; at most " +
           std::to_string(static_cast<long>(kMaxSeconds)) +
           ")\n"
           "  --data-dir DIR keep the key-value store in DIR\n"
           "  --assets DIR   read scenes, prefabs and resources from DIR\n";
}

ParsedOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the value, so the loop doesn't read it as an option; "--frames --fast"
        // therefore fails as a bad number. Null when the option comes last.
        const auto value = [&]() -> const std::string* {
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fast") {
            options.fast = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" || argument == "--seconds" || argument == "--data-dir" ||
                   argument == "--assets") {
            const std::string* text = value();
            if (text == nullptr) return {std::nullopt, argument + " needs a value"};
            if (argument == "--frames") {
                // A repeated option overwrites the earlier value.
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
    // Checked after the loop, so the order of the two doesn't matter.
    if (options.frames && options.seconds) return {std::nullopt, "give --frames or --seconds, not both"};
    return {options, {}};
}

long FramesToRun(const RunOptions& options) {
    // Tests presence, not value: "--frames 0" runs no frames rather than the default.
    if (options.frames) return *options.frames;
    // At most kMaxSeconds, so the product stays well inside a long.
    const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
    // Part of a frame counts as a whole one: 0.51 s gives 30.6, so 31. Taking off 1e-9 keeps a
    // product that rounding left just above a whole number from adding a frame; 2 s stays at 120.
    return static_cast<long>(std::ceil(seconds * kFramesPerSecond - 1e-9));
}

}  // namespace busgame
