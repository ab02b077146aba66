#pragma once
// Tone: a generated sound for a clip that has no samples. `wave` is its shape: Sine (a beep), Square
// and Saw (buzzers, horns), Engine (a saw with its low harmonics and some roughness, an engine's
// hum) and Noise (wind, tyres). `frequency` is the fundamental at pitch 1 (a source's pitch scales
// it, so an engine's note follows its revolutions). SynthesizeTone makes `seconds` of it (at least
// 10 ms) with the frequency moved to the nearest whole number of periods in that time, so that the
// samples loop without a click.

#include <vector>

#include "platform/core/enum_names.h"

namespace engine {

ENGINE_ENUM(ToneWave, int, Sine = 0, Square = 1, Saw = 2, Engine = 3, Noise = 4);

struct Tone {
    ToneWave wave = ToneWave::Sine;
    float frequency = 440.0f;  // Hz
};

// Mono samples in -1..1 at `rate` per second.
std::vector<float> SynthesizeTone(const Tone& tone, float seconds, int rate);

}  // namespace engine
