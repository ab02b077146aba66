// AudioClip assets from resource files: a WAV file (its header gives the length; PCM samples of 8,
// 16, 24 or 32 bits and 32-bit floats are decoded for the window, other encodings keep only the
// length), or a JSON descriptor for a clip without samples, which a window sounds as a tone:
//   Sounds/Horn.json   {"length": 1.5, "frequency": 44100, "channels": 2,
//                       "tone": {"wave": "Square", "frequency": 392}}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

// Both limits apply to WAV headers and JSON descriptors alike, and keep the later casts to int in
// range.
constexpr std::int64_t kHighestRate = 768000;
constexpr std::int64_t kMostChannels = 16;

// The longest clip at `rate` whose sample count is still an int (AudioClip::samples).
double LongestAt(std::int64_t rate) {
    // At 44100 Hz this is 2147483647 / 44100, about 48695 seconds or 13.5 hours.
    return static_cast<double>(std::numeric_limits<int>::max()) / static_cast<double>(rate);
}

// Put together byte by byte, so neither the machine's byte order nor alignment matters. The
// unsigned char casts stop bytes above 0x7F from spreading their sign. The index isn't checked
// here: the caller must know that four bytes follow.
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

// Places the three bytes at the top of the word so that the sign lands in bit 31, then shifts back
// down and keeps it. The bytes FF FF FF become 0xFFFFFF00, which is -256, and then -1.
std::int32_t Le24(const std::string& bytes, std::size_t at) {
    const auto value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 24);
    return value >> 8;
}

// Encoding numbers from a WAV file's "fmt " chunk. The extensible one says that the real encoding
// stands further on in the same chunk.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// The samples of a data chunk as floats in -1..1; empty for an encoding this does not decode.
std::vector<float> DecodeSamples(const std::string& bytes, std::size_t at, std::size_t size,
                                 std::uint16_t encoding, std::uint16_t bits) {
    const std::size_t width = bits / 8u;
    // A width of 0 has to be refused before the division below. Floats are taken at 32 bits only,
    // and anything wider than four bytes is left undecoded.
    if (width == 0 || (encoding == kFloat && bits != 32) || (encoding != kFloat && encoding != kPcm) ||
        width > 4)
        return {};
    // The division drops an incomplete last sample: 7 bytes of 16-bit data give 3 samples.
    std::vector<float> samples(size / width);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t p = at + i * width;
        // Floats go to case 0, since their 32 bits would otherwise select the integer case. A real
        // bit count of 0 can't arrive here, as its width was refused above.
        switch (encoding == kFloat ? 0 : bits) {
            case 0: {
                const std::uint32_t raw = Le32(bytes, p);
                float value = 0.0f;
                std::memcpy(&value, &raw, sizeof value);
                // Infinities and NaN become silence; clamp alone would let NaN through.
                samples[i] = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
                break;
            }
            case 8:
                // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
                // gives about 0.992.
                samples[i] = (static_cast<float>(static_cast<unsigned char>(bytes[p])) - 128.0f) / 128.0f;
                break;
            case 16:
                // The cast restores the sign. Dividing by 2^15 maps -32768 to exactly -1 and 32767
                // to just under 1; the wider cases do the same with 2^23 and 2^31.
                samples[i] = static_cast<float>(static_cast<std::int16_t>(Le16(bytes, p))) / 32768.0f;
                break;
            case 24:
                samples[i] = static_cast<float>(Le24(bytes, p)) / 8388608.0f;
                break;
            case 32:
                samples[i] = static_cast<float>(static_cast<std::int32_t>(Le32(bytes, p))) / 2147483648.0f;
                break;
            // Sizes such as 12 or 20 bits pass the width test but have no case, so the clip gets
            // no samples.
            default:
                return {};
        }
    }
    return samples;
}

// Walks the RIFF chunks for "fmt " (encoding, rate, channels, bytes per second, bits per sample)
// and "data" (the samples).
std::unique_ptr<AudioClip> LoadWave(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    // Always throws; the return type is there so that callers can write "return fail(...)".
    const auto fail = [&](const std::string& what) -> std::unique_ptr<AudioClip> {
        throw SceneError(file.path.string() + ": " + what);
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return fail("not a WAV file");
    }
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t channels = 0;
    std::uint16_t encoding = 0;
    std::uint16_t bits = 0;
    // Each chunk is a four-byte name, a four-byte size and then the content. The first starts
    // after the 12-byte file header, and the condition ensures that a whole chunk header can be
    // read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(bytes, at + 4);
        // Subtracting can't wrap, because the loop condition guarantees at + 8 bytes. Once this
        // has passed, the chunk's whole content lies within the file, which the reads below rely
        // on.
        if (size > bytes.size() - at - 8) return fail("chunk runs past the end of the file");
        // The fields read here end 16 bytes into the content. A shorter format chunk is skipped
        // like an unknown one.
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            encoding = Le16(bytes, at + 8);
            channels = Le16(bytes, at + 10);
            rate = Le32(bytes, at + 12);
            bytesPerSecond = Le32(bytes, at + 16);
            bits = Le16(bytes, at + 22);
            // The real encoding is 24 bytes into the content, which is at + 32 counted from the
            // chunk's start.
            if (encoding == kExtensible && size >= 40) encoding = Le16(bytes, at + 32);
        } else if (bytes.compare(at, 4, "data") == 0) {
            // The format must come before the samples. This also keeps the division below from
            // dividing by zero.
            if (bytesPerSecond == 0) return fail("no format before the samples");
            if (rate < 1 || rate > kHighestRate)
                return fail("a sample rate outside 1 to " + std::to_string(kHighestRate) + " Hz");
            if (channels < 1 || channels > kMostChannels)
                return fail("a channel count outside 1 to " + std::to_string(kMostChannels));
            // Taken from the byte rate, so it also works for encodings that aren't decoded: 352800
            // bytes at 176400 per second last 2 seconds.
            const double length = static_cast<double>(size) / static_cast<double>(bytesPerSecond);
            if (length > LongestAt(rate)) return fail("more samples than a clip holds");
            auto clip = std::make_unique<AudioClip>(file.name, static_cast<float>(length),
                                                    static_cast<int>(rate), channels);
            // With nothing decoded the clip keeps its length and format, and sampleData() stays
            // null.
            if (std::vector<float> samples = DecodeSamples(bytes, at + 8, size, encoding, bits);
                !samples.empty())
                clip->SetSampleData(std::move(samples));
            return clip;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    return fail("no samples");
}

std::unique_ptr<AudioClip> LoadClip(const AssetFile& file) {
    if (file.json == nullptr) return LoadWave(file);
    const AssetReader clip(file, {"length", "frequency", "channels", "tone"});
    // The rate is read before the length because the longest length allowed depends on it.
    const std::int64_t rate = clip.Integer("frequency", 1, kHighestRate, 44100);
    const std::int64_t channels = clip.Integer("channels", 1, kMostChannels, 2);
    const double length = clip.Number("length", 0.0, LongestAt(rate));
    auto made = std::make_unique<AudioClip>(file.name, static_cast<float>(length), static_cast<int>(rate),
                                            static_cast<int>(channels));
    // Without this key the clip keeps its default Tone.
    if (clip.Has("tone")) {
        const AssetReader tone(file.json->at("tone"), file.path.string() + " (tone)", {"wave", "frequency"});
        Tone madeTone;
        tone.Read("wave", madeTone.wave);
        madeTone.frequency = static_cast<float>(tone.Number("frequency", 1.0, 20000.0, 440.0));
        made->SetTone(madeTone);
    }
    return made;
}

// Nothing reads this variable; its initializer registers the loader during static initialization,
// so this object file has to be linked into the program.
const bool loader = [] {
    Resources::RegisterLoader<AudioClip>(&LoadClip);
    return true;
}();

}  // namespace
}  // namespace engine
