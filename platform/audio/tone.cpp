/*
 * Generates a tone by stepping a phase evenly through a whole number of periods, so periodic waves
 * meet their own start when looped. The noise generator starts from the same state on each call,
 * so equal arguments give equal samples.
 */
#include "platform/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

std::vector<float> SynthesizeTone(const Tone& tone, float seconds, int rate) {
    // std::clamp needs its bounds in order, so `rate` must be at least 2.
    const float frequency = std::clamp(tone.frequency, 1.0f, static_cast<float>(rate) / 2.0f);
    const double length = std::max(seconds, 0.01f);
    // 441 Hz for 0.25 s is 110.25 periods, rounded to 110, so the tone sounds at 440 Hz. At a rate
    // of 8000 that is 2000 samples and a step of 0.055.
    const double periods = std::max(1.0, std::round(length * frequency));
    std::vector<float> samples(
        std::max<std::size_t>(static_cast<std::size_t>(std::lround(length * rate)), 1));
    const double step = periods / static_cast<double>(samples.size());  // periods per sample
    // Must not be zero, as the shifts and xors below would then yield zero forever.
    std::uint32_t noise = 0x2545F491u;
    const auto random = [&noise] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    };
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double cycles = step * static_cast<double>(i);
        // Taking the fraction in double keeps the phase accurate late in a long tone.
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        float value = 0.0f;
        switch (tone.wave) {
            case ToneWave::Sine:
                value = std::sin(kTwoPi * phase);
                break;
            case ToneWave::Square:
                value = phase < 0.5f ? 0.6f : -0.6f;
                break;
            case ToneWave::Saw:
                value = 0.8f * (2.0f * phase - 1.0f);
                break;
            case ToneWave::Engine: {
                const float saw = 2.0f * phase - 1.0f;
                // Twice the phase makes two full cycles per period, so this part joins at the loop
                // as well.
                value = 0.45f * saw + 0.35f * std::sin(kTwoPi * phase + 0.3f) +
                        0.2f * std::sin(kTwoPi * phase * 2.0f) + 0.05f * random();
                break;
            }
            case ToneWave::Noise:
                value = 0.5f * random();
                break;
        }
        samples[i] = value;
    }
    return samples;
}

}  // namespace engine
