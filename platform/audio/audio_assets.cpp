// AudioClip assets from resource files: a WAV file (its header gives the length), or a JSON
// descriptor for a clip whose samples the headless build does without:
//   Sounds/Horn.json   {"length": 1.5, "frequency": 44100, "channels": 2}

#include <cstdint>
#include <limits>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

constexpr std::int64_t kHighestRate = 768000;
constexpr std::int64_t kMostChannels = 16;

// The longest clip at `rate` whose sample count is still an int (AudioClip::samples).
double LongestAt(std::int64_t rate) {
    return static_cast<double>(std::numeric_limits<int>::max()) / static_cast<double>(rate);
}

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

std::uint16_t Le16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Walks the RIFF chunks for "fmt " (rate, channels, bytes per second) and "data" (its size).
std::unique_ptr<AudioClip> LoadWave(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    const auto fail = [&](const std::string& what) -> std::unique_ptr<AudioClip> {
        throw SceneError(file.path.string() + ": " + what);
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return fail("not a WAV file");
    }
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t channels = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(bytes, at + 4);
        if (size > bytes.size() - at - 8) return fail("chunk runs past the end of the file");
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            channels = Le16(bytes, at + 10);
            rate = Le32(bytes, at + 12);
            bytesPerSecond = Le32(bytes, at + 16);
        } else if (bytes.compare(at, 4, "data") == 0) {
            if (bytesPerSecond == 0) return fail("no format before the samples");
            if (rate < 1 || rate > kHighestRate)
                return fail("a sample rate outside 1 to " + std::to_string(kHighestRate) + " Hz");
            if (channels < 1 || channels > kMostChannels)
                return fail("a channel count outside 1 to " + std::to_string(kMostChannels));
            const double length = static_cast<double>(size) / static_cast<double>(bytesPerSecond);
            if (length > LongestAt(rate)) return fail("more samples than a clip holds");
            return std::make_unique<AudioClip>(file.name, static_cast<float>(length), static_cast<int>(rate),
                                               channels);
        }
        at += 8 + size + (size & 1u);
    }
    return fail("no samples");
}

std::unique_ptr<AudioClip> LoadClip(const AssetFile& file) {
    if (file.json == nullptr) return LoadWave(file);
    const AssetReader clip(file, {"length", "frequency", "channels"});
    const std::int64_t rate = clip.Integer("frequency", 1, kHighestRate, 44100);
    const std::int64_t channels = clip.Integer("channels", 1, kMostChannels, 2);
    const double length = clip.Number("length", 0.0, LongestAt(rate));
    return std::make_unique<AudioClip>(file.name, static_cast<float>(length), static_cast<int>(rate),
                                       static_cast<int>(channels));
}

const bool loader = [] {
    Resources::RegisterLoader<AudioClip>(&LoadClip);
    return true;
}();

}  // namespace
}  // namespace engine
