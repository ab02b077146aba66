// The interstitial countdown overlay: shown while it counts Duration seconds of real time, at any
// time scale, whole seconds on its text, hidden again however Play ends.
#include "sdk/ads/ads_count_down.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "tests/support/engine_harness.h"

namespace {

using SDK::QAds::AdsCountDown;

class AdsCountDownTest : public ::testing::Test {
  protected:
    void SetUp() override { harness_.LoadFixture("sdk/ads_countdown.json"); }

    AdsCountDown& CountDown() const { return harness_.Get<AdsCountDown>("AdsCountDown"); }
    float Alpha() const { return CountDown().m_CanvasGroup->alpha(); }
    std::string Second() const { return CountDown().m_Second->text(); }

    // Runs frames until `task` ends; the text after each frame, each change once.
    std::vector<std::string> Texts(engine::Task<>& task, int& frames) {
        // Seeded with the text Play has already written before any frame, so the first entry is
        // the starting second and back() is valid from the start.
        std::vector<std::string> texts{Second()};
        // The cap of 10,000 frames makes a countdown that never ends fail the caller's checks
        // instead of hanging; frames is left holding the number of frames run.
        for (frames = 0; !task.IsCompleted() && frames < 10'000; ++frames) {
            harness_.RunFrames(1);
            if (Second() != texts.back()) texts.push_back(Second());
        }
        return texts;
    }

    testing_support::EngineHarness harness_;
};

TEST_F(AdsCountDownTest, TheOverlayIsHiddenFromWakeOnAndSurvivesSceneChanges) {
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(CountDown().Duration(), 5.0f);
    harness_.LoadFixture("sdk/plain_scene.json");
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(AdsCountDownTest, CountsFiveSecondsOfRealTimeInWholeSecondsAtAnyTimeScale) {
    // At scale 0 game time stands still, so the second pass ends only if the countdown runs on
    // unscaled time.
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        engine::Task<> task = CountDown().Play({});
        EXPECT_EQ(Alpha(), 1.0f);
        int frames = 0;
        const std::vector<std::string> texts = Texts(task, frames);
        EXPECT_EQ(texts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
        EXPECT_NEAR(frames, 300, 1);  // 5 s at 60 frames per second
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_EQ(CountDown().m_Slider->maxValue(), 5.0f);
    }
}

TEST_F(AdsCountDownTest, ACancelledCountdownHidesAtItsNextFrameAndWritesNoMore) {
    engine::CancellationTokenSource source;
    engine::Task<> task = CountDown().Play(source.Token());
    harness_.RunSeconds(2);
    const std::string shown = Second();
    source.Cancel();
    harness_.RunFrames(1);
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(Alpha(), 0.0f);
    // About three seconds were left at the cancel, so one more second of counting would have
    // changed the text.
    harness_.RunSeconds(1);
    EXPECT_EQ(Second(), shown);
}

TEST_F(AdsCountDownTest, AFrameLongerThanTheRestEndsItAtOnce) {
    engine::Task<> task = CountDown().Play({});
    harness_.RunFrames(1);
    // Roughly 5 s remain after one frame, and the jump of 10 s passes all of them. The next frame
    // ends the task without writing "0", which is why the text below is still "5".
    harness_.clock().Advance(10);
    harness_.RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(Second(), "5");
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(AdsCountDownTest, EachPlayStartsFromTheFullDuration) {
    int frames = 0;
    for (int play = 0; play < 2; ++play) {
        engine::Task<> task = CountDown().Play({});
        // Read before any frame runs: Play resets the slider within the call itself, not at its
        // first frame.
        EXPECT_EQ(CountDown().m_Slider->value(), 5.0f);
        EXPECT_EQ(Texts(task, frames).front(), "5");
    }
}

TEST_F(AdsCountDownTest, AMissingReferenceEndsPlayWithAFailureAfterHidingTheOverlay) {
    CountDown().m_Second = nullptr;
    engine::Task<> task = CountDown().Play({});
    // No frame has run, so the failure happens inside Play. It is kept in the task and thrown only
    // by GetResult. Second() can't be used in this test, since it reads the reference that was
    // just cleared.
    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_THROW(task.GetResult(), engine::MissingReferenceException);
}

}  // namespace
