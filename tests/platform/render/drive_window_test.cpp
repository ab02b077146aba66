// A drive in the window, on the window's real clock with the window's own key events, recorded;
// played back headless from the recording it ends in the same state, bit for bit; and the
// recording's frame times matter: the same keys at even frame times end elsewhere.
#include <filesystem>

#include "platform/app/state_digest.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/replay_input_source.h"
#include "platform/ui/screen.h"
#include "tests/platform/render/window_fixture.h"

namespace render_test {
namespace {

constexpr int kMostFrames = 3000;

struct Ending {
    std::uint64_t digest = 0;
    engine::Vector3 bus;
};

Ending End(testing_support::EngineHarness& harness) {
    return {engine::StateDigest(), harness.Find("Bus").transform().position()};
}

// The recording's frames headless, each with its time and screen; `evenTimes` puts 1/60 s instead.
Ending Replay(const std::string& path, bool evenTimes) {
    testing_support::EngineHarness harness;
    harness.LoadFixture("render/drive.json");
    std::string error;
    const auto replay = engine::ReplayInputSource::Load(path, error);
    EXPECT_TRUE(replay) << error;
    if (!replay) return {};
    engine::InputSystem::SetSource(replay);
    while (!replay->finished()) {
        const engine::ScreenSize screen = replay->nextScreen();
        if (screen.known()) engine::Screen::SetResolution(screen.width, screen.height);
        harness.RunFrame(evenTimes ? 1.0 / 60.0 : *replay->nextDeltaTime());
    }
    return End(harness);
}

class DriveWindow : public WindowTest {};

TEST_F(DriveWindow, ADriveRecordedInTheWindowReplaysHeadlessToTheSameState) {
    const std::string path = ::testing::TempDir() + "window_drive.jsonl";
    harness().LoadFixture("render/drive.json");
    const engine::Vector3 start = harness().Find("Bus").transform().position();
    std::string error;
    ASSERT_TRUE(engine::InputSystem::StartRecording(path, error)) << error;
    // The keys by game time, which the real clock makes of however fast the machine draws.
    bool up = false, left = false;
    for (int frame = 0; frame < kMostFrames && engine::Time::time() < 5.5f; ++frame) {
        const float now = engine::Time::time();
        if (up != (now >= 1.0f && now < 5.0f)) Key(SDLK_UP, up = !up);
        if (left != (now >= 2.5f && now < 4.0f)) Key(SDLK_LEFT, left = !left);
        window().HandleEvents();
        harness().RunFrame(window().FrameSeconds());
        window().Present();
    }
    engine::InputSystem::StopRecording();
    Picture("drive_end");
    const Ending live = End(harness());
    ASSERT_GT(live.bus.z - start.z, 1.0f) << "the bus did not drive off";
    EXPECT_GT(std::abs(live.bus.x - start.x), 0.01f) << "the bus did not turn";

    const Ending replayed = Replay(path, false);
    EXPECT_EQ(replayed.digest, live.digest);
    EXPECT_EQ(replayed.bus.x, live.bus.x);
    EXPECT_EQ(replayed.bus.z, live.bus.z);

    EXPECT_NE(Replay(path, true).digest, live.digest) << "the frame times did not matter";
}

}  // namespace
}  // namespace render_test
