// The window's sound through a real SDL audio device (SDL's "disk" driver, which writes what it
// plays to a file instead of a sound card): a looping clip with no samples is heard as its tone,
// and the listener's volume at 0 or its pause make the device go silent.
#include "platform/audio/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

// How loud the device's output file is from `offset` bytes on (its float samples' RMS).
double Loudness(const std::string& path, std::size_t offset) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset));
    std::vector<float> samples;
    float sample = 0.0f;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::size_t SizeOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    return file ? static_cast<std::size_t>(file.tellg()) : 0;
}

TEST(SdlAudioOutput, TheSceneSoundsThroughTheDeviceAndTheListenerSilencesIt) {
    const std::string path = ::testing::TempDir() + "sdl_audio_out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "5", 1);
    testing_support::EngineHarness harness;
    std::string error;
    auto output = engine::SdlAudioOutput::Open(error);
    ASSERT_TRUE(output) << error;

    engine::AudioClip clip("Hum", 1.0f);
    clip.SetTone({engine::ToneWave::Sine, 220.0f});
    auto& source = engine::GameObject::Create("Engine").AddComponent<engine::AudioSource>();
    source.SetClip(engine::Ref<engine::AudioClip>(clip));
    source.SetLoop(true);
    source.Play();
    const auto listen = [&](const char* what) {
        harness.RunFrames(1);
        output->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the mix in flight drains
        const std::size_t from = SizeOf(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const double loudness = Loudness(path, from);
        SCOPED_TRACE(what);
        return loudness;
    };
    EXPECT_GT(listen("playing"), 0.3) << "a sine at full volume has an RMS of 0.7";
    engine::AudioListener::SetVolume(0.0f);
    EXPECT_EQ(listen("volume 0"), 0.0);
    engine::AudioListener::SetVolume(1.0f);
    EXPECT_GT(listen("volume back"), 0.3);
    engine::AudioListener::SetPause(true);
    EXPECT_EQ(listen("paused"), 0.0);
    output.reset();
    unsetenv("SDL_AUDIODRIVER");
    std::remove(path.c_str());
}

}  // namespace
