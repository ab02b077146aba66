#include "app/run_options.h"

#include <cmath>
#include <cstdlib>

namespace busgame {

std::string Usage() {
    return "usage: busgame [--headless] [--frames N | --seconds S] [--data-dir DIR] [--assets DIR]\n"
           "  --headless     run on the virtual clock at 60 frames per second (also without a display)\n"
           "  --frames N     stop after N frames\n"
           "  --seconds S    stop after S seconds of game time (headless default: 10)\n"
           "  --data-dir DIR keep the key-value store in DIR\n"
           "  --assets DIR   read scenes, prefabs and resources from DIR\n";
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
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--frames" || argument == "--seconds" || argument == "--data-dir" ||
                   argument == "--assets") {
            const std::string* text = value();
            if (text == nullptr) return {std::nullopt, argument + " needs a value"};
            if (argument == "--frames") {
                char* end = nullptr;
                const long frames = std::strtol(text->c_str(), &end, 10);
                if (text->empty() || *end != '\0' || frames < 0)
                    return {std::nullopt, "bad --frames: " + *text};
                options.frames = frames;
            } else if (argument == "--seconds") {
                char* end = nullptr;
                const double seconds = std::strtod(text->c_str(), &end);
                if (text->empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
                    return {std::nullopt, "bad --seconds: " + *text};
                }
                options.seconds = seconds;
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
    return {options, {}};
}

long FramesToRun(const RunOptions& options) {
    if (options.frames) return *options.frames;
    const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
    return static_cast<long>(std::ceil(seconds * kFramesPerSecond - 1e-9));
}

}  // namespace busgame
