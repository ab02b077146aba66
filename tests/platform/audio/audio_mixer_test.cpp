// The mixer between the game's frames and the sound device: a voice plays its samples from where
// it is given, carries on by itself between the game's updates (no repeat, no skip when the game's
// idea of its place lags a little), jumps when told to be far elsewhere, fades out rather than
// stops dead, plays a clip that ran out only once, and stays silent and still while paused. The
// game's thread and the device's may call it at the same time.
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/audio/tone.h"

namespace {

using engine::AudioMixer;
using engine::VoiceTarget;

constexpr int kRate = 1000;

// A ramp 0, 0.001, 0.002 ... over `seconds`: a sample's value tells where in the clip it is.
std::shared_ptr<const std::vector<float>> Ramp(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 1000.0f;
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

VoiceTarget Voice(std::shared_ptr<const std::vector<float>> samples, double position, bool loop = false) {
    VoiceTarget voice;
    voice.key = 1;
    voice.samples = std::move(samples);
    voice.rate = kRate;
    voice.position = position;
    voice.loop = loop;
    return voice;
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, AVoicePlaysOnFromWhereItWasGivenThroughLaggingUpdates) {
    AudioMixer mixer(kRate);
    const auto ramp = Ramp(1.0);
    mixer.SetVoices({Voice(ramp, 0.1)}, false);
    std::vector<float> out = Mix(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    EXPECT_NEAR(out[198], 0.199f, 1e-6f);
    // The game says 0.17 (a frame behind the device): the voice goes on from 0.2, not back.
    mixer.SetVoices({Voice(ramp, 0.17)}, false);
    out = Mix(mixer, 10);
    EXPECT_NEAR(out[0], 0.2f, 1e-6f);
    // A restart, far from where it is: it jumps.
    mixer.SetVoices({Voice(ramp, 0.0)}, false);
    out = Mix(mixer, 10);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
}

TEST(AudioMixer, SpeedAndGainsShapeTheVoice) {
    AudioMixer mixer(kRate);
    VoiceTarget voice = Voice(Ramp(1.0), 0.0);
    voice.speed = 2.0f;
    voice.left = 0.5f;
    voice.right = 0.0f;
    mixer.SetVoices({voice}, false);
    const std::vector<float> out = Mix(mixer, 50);
    EXPECT_NEAR(out[2 * 10], 0.5f * 0.020f, 1e-6f);
    EXPECT_EQ(out[2 * 10 + 1], 0.0f);
}

TEST(AudioMixer, AVoiceNoLongerGivenFadesOutWithoutAClick) {
    AudioMixer mixer(kRate * 10);
    VoiceTarget voice = Voice(std::make_shared<const std::vector<float>>(1000, 1.0f), 0.0, true);
    mixer.SetVoices({voice}, false);
    Mix(mixer, 100);
    mixer.SetVoices({}, false);
    const std::vector<float> out = Mix(mixer, 200);
    const auto fade = static_cast<std::size_t>(engine::kFadeSeconds * kRate * 10);
    EXPECT_GT(out[0], 0.9f);
    for (std::size_t i = 1; i < fade; ++i) EXPECT_LE(out[2 * i], out[2 * (i - 1)]) << i;
    EXPECT_EQ(out[2 * (fade + 5)], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(AudioMixer, AClipThatRanOutIsNotStartedAgainWhileStillGivenNearItsEnd) {
    AudioMixer mixer(kRate);
    const auto ramp = Ramp(0.1);
    mixer.SetVoices({Voice(ramp, 0.05)}, false);
    std::vector<float> out = Mix(mixer, 100);
    EXPECT_EQ(out[2 * 60], 0.0f) << "the clip ends at 0.1 s";
    mixer.SetVoices({Voice(ramp, 0.09)}, false);
    out = Mix(mixer, 20);
    for (const float sample : out) EXPECT_EQ(sample, 0.0f);
}

TEST(AudioMixer, PausedNothingSoundsOrMoves) {
    AudioMixer mixer(kRate);
    const auto ramp = Ramp(1.0);
    mixer.SetVoices({Voice(ramp, 0.3)}, true);
    for (const float sample : Mix(mixer, 100)) EXPECT_EQ(sample, 0.0f);
    mixer.SetVoices({Voice(ramp, 0.3)}, false);
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.3f, 1e-6f);
}

TEST(AudioMixer, TheGamesThreadUpdatesWhileTheDeviceMixes) {
    AudioMixer mixer(48000);
    const auto tone = std::make_shared<const std::vector<float>>(engine::SynthesizeTone({}, 0.5f, 48000));
    std::atomic<bool> done = false;
    std::thread device([&] {
        std::vector<float> out(2048);
        while (!done) mixer.Mix(out.data(), 1024);
    });
    for (int frame = 0; frame < 500; ++frame) {
        std::vector<VoiceTarget> voices;
        for (std::uint64_t key = 0; key < 4; ++key) {
            VoiceTarget voice = Voice(tone, frame * 0.016, true);
            voice.key = key;
            voice.rate = 48000;
            voices.push_back(voice);
        }
        mixer.SetVoices(std::move(voices), frame % 50 == 0);
        std::this_thread::yield();
    }
    done = true;
    device.join();
    EXPECT_LE(mixer.voiceCount(), 4);
}

TEST(Tone, SoundsAtItsFrequencyAndLoopsWithoutAJump) {
    const std::vector<float> samples = engine::SynthesizeTone({engine::ToneWave::Sine, 440.0f}, 1.0f, 48000);
    ASSERT_EQ(samples.size(), 48000u);
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    EXPECT_NEAR(crossings, 880, 2);
    // 48.65 periods in half a second become 49: the last sample leads into the first as into the next.
    const std::vector<float> looped = engine::SynthesizeTone({engine::ToneWave::Sine, 97.3f}, 0.5f, 22050);
    EXPECT_LT(std::fabs(looped.front() - looped.back()), 0.05f);
    for (const engine::ToneWave wave : {engine::ToneWave::Square, engine::ToneWave::Saw,
                                        engine::ToneWave::Engine, engine::ToneWave::Noise}) {
        for (const float sample : engine::SynthesizeTone({wave, 97.3f}, 0.5f, 22050))
            ASSERT_LE(std::fabs(sample), 1.0f) << engine::EnumName(wave);
    }
}

}  // namespace
