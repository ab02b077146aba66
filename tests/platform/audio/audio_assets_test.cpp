// AudioClip assets: a descriptor or WAV header whose numbers an int cannot hold, or that no sound
// has, is refused with an error naming the file and the member; a sound the reader can take loads.
#include <gtest/gtest.h>

#include <climits>

#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::AudioClip;
using engine::Resources;
using testing_support::EngineHarness;

TEST(AudioAssets, OutOfRangeNumbersAreRefusedNamingTheFileAndTheMember) {
    EngineHarness harness;
    harness.UseAssets(EngineHarness::FixtureDir() / "audio");
    struct Case {
        const char* clip;
        const char* logged;
    } const cases[] = {
        {"Clips/HugeFrequency", "HugeFrequency.json: \"frequency\": expected a whole number, got a number"},
        {"Clips/Endless", "Endless.json: \"length\": expected a number from 0 to 48695"},
        {"Clips/Overflow", "Overflow.json:1:12: a number past the range of a double"},
        {"Clips/Unknown", "Unknown.json: unknown key 'loop'"},
        {"Clips/HugeRate", "HugeRate.wav: a sample rate outside 1 to 768000 Hz"},
        {"Clips/NoChannels", "NoChannels.wav: a channel count outside 1 to 16"},
        {"Clips/TooLong", "TooLong.wav: more samples than a clip holds"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Resources::Load<AudioClip>(c.clip)) << c.clip;
        EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, c.logged)) << c.logged;
    }
    const auto mono = Resources::Load<AudioClip>("Clips/Mono");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->samples(), 44100);
    EXPECT_EQ(mono->channels(), 1);
}

TEST(AudioAssets, AClipMadeByCodeCountsAtMostTheSamplesAnIntHolds) {
    EXPECT_EQ(AudioClip("Endless", 1e30f, 44100).samples(), INT_MAX);
    EXPECT_EQ(AudioClip("Silent", 1.0f, -44100).samples(), 0);
    EXPECT_EQ(AudioClip("Short", 0.5f, 8000).samples(), 4000);
}

}  // namespace
