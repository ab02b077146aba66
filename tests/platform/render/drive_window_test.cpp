// A drive in the window, on the window's real clock with the window's own key events, recorded;
// played back headless from the recording it ends in the same state, bit for bit; and the
// recording's frame times matter: the same keys at even frame times end elsewhere.
#include <filesystem>

#include "platform/app/state_digest.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/replay_input_source.h"
#include "platform/ui/screen.h"
#include "tests/platform/render/window_fixture.h"

namespace render_test {
namespace {

constexpr int kFrames = 300;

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
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == 150) Key(SDLK_UP, true);
        if (frame == 200) Key(SDLK_LEFT, true);
        if (frame == 260) Key(SDLK_LEFT, false);
        if (frame == 280) Key(SDLK_UP, false);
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
