/*
 * These tests drive one AudioSource through game frames of 0.1 s and check its state, its place in
 * the clip and what the AudioJournal recorded. The fixture puts a one-second clip on a source,
 * each test changes settings and steps time with RunFrames, and expected positions follow from
 * frames times 0.1 s times pitch. Listener volume and pause are static state shared by the
 * sources, which an engine reset restores. One test also writes a WAV file by hand to check the
 * length read from its header.
 */
#include "platform/audio/audio_source.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/audio/audio_journal.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/resources.h"
#include "tests/platform/core/core_fixture.h"

namespace {

using engine::AudioEvent;
using engine::AudioListener;
using engine::AudioSource;

// Play on awake is turned off so that a test decides itself when sound starts.
class AudioSourceTest : public core_test::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        clip_ = engine::Resources::Add("Horn", std::make_unique<engine::AudioClip>("Horn", 1.0f));
        source_ = &engine::GameObject::Create("Bus").AddComponent<AudioSource>();
        source_->SetPlayOnAwake(false);
        source_->SetClip(clip_);
    }

    engine::Ref<engine::AudioClip> clip_;
    // A plain pointer to a component that belongs to its game object; the fixture does not delete
    // it.
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, OneShotClipEndsAfterItsLengthOverPitchInGameTime) {
    source_->SetPitch(2.0f);
    source_->Play();
    RunFrames(4);  // 0.4 s of game time: 0.8 s of the clip
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.8f, 1e-4f);

    engine::Time::SetTimeScale(0.0f);
    RunFrames(10);  // frozen with the game
    EXPECT_TRUE(source_->isPlaying());

    engine::Time::SetTimeScale(1.0f);
    // The fifth moving frame brings the place to 5 x 0.1 x 2 = 1.0 s, the clip's end, which stops
    // the source and rewinds it to 0.
    RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source_->Play();
    RunFrames(3);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    // Two seconds is twice the clip's length, so a pause that let time run on would end the sound
    // here.
    RunFrames(20);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.3f, 1e-4f);
    // 0.3 s plus seven frames reaches the end at 1.0 s.
    RunFrames(7);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source_->SetLoop(true);
    source_->Play();
    RunFrames(25);
    EXPECT_TRUE(source_->isPlaying());
    // 2.5 s is two full rounds of the clip and 0.5 s into the third.
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotKeepsTheSourcePlayingUntilItEnds) {
    const auto crash = engine::Resources::Add("Crash", std::make_unique<engine::AudioClip>("Crash", 0.5f));
    source_->PlayOneShot(crash, 0.5f);
    EXPECT_TRUE(source_->isPlaying());
    // The one-shot plays beside the source's own clip and does not replace it.
    EXPECT_EQ(source_->clip(), clip_);
    RunFrames(5);
    EXPECT_FALSE(source_->isPlaying());

    const auto& journal = engine::AudioJournal::Entries();
    ASSERT_FALSE(journal.empty());
    // The last entry is still the start of the one-shot, so its running out adds no entry after
    // it.
    EXPECT_EQ(journal.back().event, AudioEvent::PlayOneShot);
    EXPECT_EQ(journal.back().clip, "Crash");
    EXPECT_EQ(journal.back().source, "Bus");
    EXPECT_FLOAT_EQ(journal.back().value, 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsItAndPlayOnAwakePlaysOnEveryEnable) {
    source_->SetPlayOnAwake(true);
    source_->SetLoop(true);
    source_->gameObject().SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();  // a disabled source cannot play
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(log_.Contains(engine::LogType::Warning, "disabled audio source"));
    // The refused Play above is not what sounds now: play on awake starts the source again when
    // its object is enabled.
    source_->gameObject().SetActive(true);
    EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeSilencesWithoutStoppingAndPauseHoldsTime) {
    source_->Play();
    AudioListener::SetVolume(0.0f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FALSE(source_->audible());
    // Volumes above 1 are clamped to 1.
    AudioListener::SetVolume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(source_->audible());

    AudioListener::SetPause(true);
    // Held for 2 s, the one-second clip does not advance; the five frames after it give 0.5 s.
    RunFrames(20);
    AudioListener::SetPause(false);
    RunFrames(5);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);

    std::vector<float> volumes;
    for (const auto& entry : engine::AudioJournal::Entries()) {
        if (entry.event == AudioEvent::ListenerVolume) volumes.push_back(entry.value);
    }
    // The journal holds the clamped 1.0, not the 3.0 that was asked for.
    EXPECT_EQ(volumes, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(AudioSourceTest, EngineResetRestoresTheListener) {
    AudioListener::SetVolume(0.0f);
    AudioListener::SetPause(true);
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
}

// A 0.25 s mono 8 kHz 16-bit WAV in a resources folder loads with its length.
TEST_F(AudioSourceTest, WaveFileLoadsWithTheLengthItsHeaderGives) {
    const auto root =
        std::filesystem::temp_directory_path() / ("busgame_audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "resources" / "Sounds");
    {
        // The enclosing block closes the stream, so the whole file is written before it is loaded.
        std::ofstream out(root / "resources" / "Sounds" / "Beep.wav", std::ios::binary);
        // WAV numbers are little-endian: 8000 is 0x1F40 and goes out as 40 1F 00 00.
        const auto le32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        const auto le16 = [&](std::uint16_t v) {
            out.put(static_cast<char>(v & 0xff));
            out.put(static_cast<char>(v >> 8));
        };
        // 4000 bytes at 2 bytes a sample are 2000 samples, and 2000 / 8000 Hz is 0.25 s.
        const std::uint32_t dataBytes = 4000;
        out.write("RIFF", 4);
        // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
        // chunk's header, then the data.
        le32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        le32(16);
        // Format 1 is PCM; the next field is the channel count.
        le16(1);
        le16(1);
        le32(8000);
        // Bytes per second, 8000 x 2, followed by the bytes per sample frame and the bits per
        // sample.
        le32(16000);
        le16(2);
        le16(16);
        out.write("data", 4);
        le32(dataBytes);
        out.write(std::string(dataBytes, '\0').data(), dataBytes);
    }
    engine::AssetPaths::SetRoot(root);
    const auto beep = engine::Resources::Load<engine::AudioClip>("Sounds/Beep");
    // The root is put back and the folder removed before the assertions, because a failing
    // ASSERT_TRUE returns at once and would leave both behind for later tests.
    engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
    std::filesystem::remove_all(root);
    ASSERT_TRUE(beep);
    EXPECT_FLOAT_EQ(beep->length(), 0.25f);
    EXPECT_EQ(beep->frequency(), 8000);
    EXPECT_EQ(beep->channels(), 1);
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotWhatIsPlaying) {
    source_->SetLoop(true);
    source_->SetVolume(0.5f);
    source_->SetPitch(1.5f);
    source_->SetMinDistance(3.0f);
    source_->Play();
    source_->PlayOneShot(clip_);
    RunFrames(2);
    source_->Pause();

    AudioSource& copy = engine::Object::Instantiate(*source_);
    EXPECT_EQ(copy.clip().get(), clip_.get());
    EXPECT_TRUE(copy.loop());
    EXPECT_FLOAT_EQ(copy.volume(), 0.5f);
    EXPECT_FLOAT_EQ(copy.pitch(), 1.5f);
    EXPECT_FLOAT_EQ(copy.minDistance(), 3.0f);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_FLOAT_EQ(copy.time(), 0.0f);
    // UnPause resumes a source that was itself paused; the copy was not, so it stays silent.
    copy.UnPause();
    EXPECT_FALSE(copy.isPlaying()) << "the original's pause is not the copy's";
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
}

}  // namespace
