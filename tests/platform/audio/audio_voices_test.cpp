// What the window's mixer is told to play: each audible sound of each source, with its clip's
// samples or its tone, at the source's pitch, with gains from the source's and the listener's
// volume, and for a 3D source from its distance and side of the listener; muted, paused and
// stopped sources give nothing. WAV samples are decoded as they are written.
#include "platform/audio/audio_voices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/scene/resources.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using testing_support::EngineHarness;

// Builds sources with clips that have a length but no samples, so their voices sound a synthesized
// tone.
class AudioVoicesTest : public ::testing::Test {
  protected:
    // The clip is owned by clips_ and the source gets a reference to it. Holding clips through
    // unique_ptr keeps their addresses fixed when the vector grows, so earlier references stay
    // valid.
    AudioSource& Source(const char* name, engine::Vector3 at, float length = 2.0f) {
        clips_.push_back(std::make_unique<AudioClip>(std::string(name) + " clip", length, 44100, 1));
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(engine::Ref<AudioClip>(*clips_.back()));
        return source;
    }

    EngineHarness harness_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    engine::AudioVoices voices_;
};

TEST_F(AudioVoicesTest, EachAudibleSoundIsAVoiceWithItsPlaceSpeedAndGains) {
    // Added before the first Source call, which appends its own clip, so that clips_.front() is
    // the horn below.
    clips_.push_back(std::make_unique<AudioClip>("Horn", 0.5f));
    AudioSource& engineSound = Source("Engine", {});
    engineSound.SetLoop(true);
    // A negative pitch reaches the mixer as its magnitude, so a speed of 1.5 is expected.
    engineSound.SetPitch(-1.5f);
    engineSound.SetVolume(0.5f);
    engineSound.Play();
    engineSound.PlayOneShot(engine::Ref<AudioClip>(*clips_.front()), 0.5f);
    AudioSource& muted = Source("Muted", {});
    muted.SetMute(true);
    muted.Play();
    AudioSource& paused = Source("Paused", {});
    paused.Play();
    paused.Pause();
    engine::AudioListener::SetVolume(0.8f);
    harness_.RunFrames(6);

    const std::vector<engine::VoiceTarget> voices = voices_.Collect();
    // Both voices come from the one engine source: its looping clip first, then the one-shot. The
    // muted and the paused source add none.
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NEAR(voices[0].position, engineSound.time(), 1e-6);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FALSE(voices[1].loop);
    // Two sounds of the same source need different keys for the mixer to tell them apart.
    EXPECT_NE(voices[0].key, voices[1].key);
    for (const engine::VoiceTarget& voice : voices) {
        EXPECT_EQ(voice.speed, 1.5f);
        EXPECT_NEAR(voice.left, 0.4f, 1e-5f);  // 0.5 x 0.8, centred
        EXPECT_NEAR(voice.right, 0.4f, 1e-5f);
        ASSERT_TRUE(voice.samples);  // clips without samples sound their tone
        EXPECT_FALSE(voice.samples->empty());
    }
    // Comparing the pointers shows that a second Collect hands out the same buffer instead of
    // synthesizing the tone again.
    EXPECT_EQ(voices_.Collect()[0].samples, voices[0].samples) << "a clip's tone is made once";
}

TEST_F(AudioVoicesTest, AThreeDSourceFadesWithDistanceAndPansToItsSide) {
    GameObject& ears = GameObject::Create("Camera");
    ears.AddComponent<engine::AudioListener>();
    // At distance 1 this source is inside the minimum distance of 5, so it keeps full gain, and
    // lying straight ahead it is centred.
    AudioSource& near = Source("Near", {0, 0, 1});
    AudioSource& right = Source("Right", {10, 0, 0});
    // The test leaves maxDistance at its default, which 600 exceeds, so this source yields no
    // voice.
    AudioSource& far = Source("Far", {0, 0, 600});
    for (AudioSource* source : {&near, &right, &far}) {
        source->SetSpatialBlend(1.0f);
        source->SetMinDistance(5.0f);
        source->Play();
    }
    harness_.RunFrames(1);
    const std::vector<engine::VoiceTarget> voices = voices_.Collect();
    ASSERT_EQ(voices.size(), 2u) << "past maxDistance nothing is heard";
    EXPECT_NEAR(voices[0].left, 1.0f, 1e-4f);
    EXPECT_NEAR(voices[0].right, 1.0f, 1e-4f);
    // Twice the minimum distance: half the gain, all of it on the right.
    EXPECT_NEAR(voices[1].left, 0.0f, 1e-4f);
    // The distance gain is 5 / 10 = 0.5. A centred source has gain 1 in both ears, and panning
    // keeps the summed power: 1 + 1 = 2, so one ear alone gets the square root of 2, here about
    // 0.707.
    EXPECT_NEAR(voices[1].right, 0.5f * std::sqrt(2.0f), 1e-4f);
}

// A 16-bit and an 8-bit PCM file and a float one, written here, decode to their sample values.
TEST(AudioSamples, WavSamplesAreDecodedAsWritten) {
    EngineHarness harness;
    const auto root = std::filesystem::path(::testing::TempDir()) / "wav_assets";
    std::filesystem::create_directories(root / "resources");
    // Writes a mono 8000 Hz WAV file whose encoding, sample width and raw data the caller chooses.
    const auto write = [&](const char* name, std::uint16_t encoding, std::uint16_t bits,
                           const std::string& data) {
        std::ofstream file(root / "resources" / name, std::ios::binary);
        // Puts out the lowest bytes first, so one helper serves both the 2-byte and the 4-byte
        // header fields.
        const auto le = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        file << "RIFF";
        le(36 + static_cast<std::uint32_t>(data.size()), 4);
        file << "WAVEfmt ";
        le(16, 4);
        le(encoding, 2);
        le(1, 2);
        le(8000, 4);
        // Multiplying before dividing keeps widths below a byte: 4 bits give 8000 x 4 / 8 = 4000
        // bytes a second.
        le(8000u * bits / 8, 4);
        // For the 4-bit file this division gives 0, and that file is still expected to load.
        le(bits / 8, 2);
        le(bits, 2);
        file << "data";
        le(static_cast<std::uint32_t>(data.size()), 4);
        file << data;
    };
    // The explicit length is needed because the data contains zero bytes. Read low byte first, the
    // samples are 0x4000 = 16384, -16384 and 32767, each divided by 32768.
    write("Pcm16.wav", 1, 16, std::string("\x00\x40\x00\xC0\xFF\x7F", 6));
    // 8-bit PCM is unsigned with 128 as silence: 0xC0 is 192, and (192 - 128) / 128 = 0.5, while 0
    // gives -1.
    write("Pcm8.wav", 1, 8, std::string("\x80\xC0\x00", 3));
    const float half = -0.5f;
    std::string floatBytes(4, '\0');
    std::memcpy(floatBytes.data(), &half, 4);
    // Encoding 3 is IEEE float, so the value passes through unscaled and can be compared exactly.
    write("Float.wav", 3, 32, floatBytes);
    write("Adpcm.wav", 2, 4, std::string("\x12\x34", 2));
    harness.UseAssets(root);
    // Returns a copy of the samples, and an empty vector when the clip did not load or has no
    // samples, so such a case fails its comparison instead of dereferencing null.
    const auto samples = [](const char* name) {
        const auto clip = engine::Resources::Load<AudioClip>(name);
        return clip && clip->sampleData() ? *clip->sampleData() : std::vector<float>{};
    };
    EXPECT_EQ(samples("Pcm16"), (std::vector<float>{0.5f, -0.5f, 32767.0f / 32768.0f}));
    EXPECT_EQ(samples("Pcm8"), (std::vector<float>{0.0f, 0.5f, -1.0f}));
    EXPECT_EQ(samples("Float"), (std::vector<float>{-0.5f}));
    // An encoding that is not decoded keeps its length, and sounds as a tone in the window.
    const auto adpcm = engine::Resources::Load<AudioClip>("Adpcm");
    ASSERT_TRUE(adpcm);
    EXPECT_FALSE(adpcm->sampleData());
}

TEST(AudioSamples, AClipDescriptorNamesItsTone) {
    EngineHarness harness;
    const auto root = std::filesystem::path(::testing::TempDir()) / "tone_assets";
    std::filesystem::create_directories(root / "resources");
    // The temporary stream closes at the end of the statement, so the descriptor is complete
    // before it is loaded.
    std::ofstream(root / "resources" / "Hum.json")
        << R"({"length": 1, "tone": {"wave": "Engine", "frequency": 90}})";
    std::ofstream(root / "resources" / "Bad.json")
        << R"({"length": 1, "tone": {"wave": "Engine", "pitch": 2}})";
    harness.UseAssets(root);
    const auto hum = engine::Resources::Load<AudioClip>("Hum");
    ASSERT_TRUE(hum);
    EXPECT_EQ(hum->tone().wave, engine::ToneWave::Engine);
    EXPECT_EQ(hum->tone().frequency, 90.0f);
    // An unknown key inside "tone" refuses the whole clip rather than being skipped, and the error
    // names the key.
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Bad"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "unknown key 'pitch'"));
}

}  // namespace
