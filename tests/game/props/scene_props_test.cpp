// The switches, the sound mute, the look-at camera and the behaviour-less props on the fixture
// scene tests/fixtures/game/props.json.

#include <gtest/gtest.h>

#include <string>

#include "game/props/camera_target.h"
#include "game/props/markers.h"
#include "game/props/scene_switches.h"
#include "game/props/soundoff.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/math/vector3.h"
#include "platform/core/mono_behaviour.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using engine::Vector3;

// SetUp loads the fixture but runs no frame, so a test first sees the saved state of the scene;
// what the components do when they start shows only after its first RunFrames.
class SceneProps : public ::testing::Test {
  protected:
    void SetUp() override { harness_.LoadFixture("game/props.json"); }
    bool Shown(const char* path) const { return harness_.Find(path).activeSelf(); }
    // Moves a kinematic visitor to `position` and lets the physics see it.
    void MoveTo(const char* visitor, Vector3 position) {
        harness_.Find(visitor).transform().SetPosition(position);
        // The frames run inside the helper, so a caller can check the outcome of the visit
        // straight after the call.
        harness_.RunFrames(3);
    }

    testing_support::EngineHarness harness_;
};

TEST_F(SceneProps, EveryPropLoadsFromSceneData) {
    // The addresses are compared, so a saved reference must resolve to the very object in the
    // loaded scene; another object with equal contents would not pass.
    EXPECT_EQ(harness_.Get<enable>("Switch").obj.get(), &harness_.Find("Shown"));
    EXPECT_EQ(harness_.Get<Cubeon>("Zone").cube1.get(), &harness_.Find("CubeA"));
    EXPECT_EQ(harness_.Get<Cubeobjon>("Zone").cube1.get(), &harness_.Find("CubeB"));
    EXPECT_EQ(harness_.Get<Cubeobjon>("Zone").obj.get(), &harness_.Find("Sign"));
    EXPECT_EQ(harness_.Get<CameraTarget>("Watcher").m_TargetOffset.get(),
              &harness_.Find("Target").transform());
    // Nothing is compared for these four: that the component can be fetched from its object is the
    // whole check.
    harness_.Get<soundoff>("Silencer");
    harness_.Get<particle>("Effects");
    harness_.Get<Particlon>("Effects");
    harness_.Get<SplineMove>("Effects");
}

TEST_F(SceneProps, EnableShowsItsObjectWhenItStarts) {
    EXPECT_FALSE(Shown("Shown"));
    harness_.RunFrames(1);
    EXPECT_TRUE(Shown("Shown"));
}

TEST_F(SceneProps, OnlyTheBusEnteringTheZoneSwitchesTheCubesAndAgainChangesNothing) {
    MoveTo("Car", {0, 0, 0});
    EXPECT_FALSE(Shown("CubeA"));
    EXPECT_FALSE(Shown("CubeB"));
    EXPECT_TRUE(Shown("Sign"));

    MoveTo("Bus", {0, 0, 0});
    EXPECT_TRUE(Shown("CubeA"));
    EXPECT_TRUE(Shown("CubeB"));
    EXPECT_FALSE(Shown("Sign"));

    // Leaving and coming back makes a second entry. The states must stay as they were, so the zone
    // has to set them: a toggle would hide the cubes and show the sign again here.
    MoveTo("Bus", {0, 0, -20});
    MoveTo("Bus", {0, 0, 0});
    EXPECT_TRUE(Shown("CubeA"));
    EXPECT_TRUE(Shown("CubeB"));
    EXPECT_FALSE(Shown("Sign"));
}

// A collider tagged "bus" counts as the bus too, whatever its rigid body's object is tagged.
TEST_F(SceneProps, ACollidingPartTaggedBusCountsAsTheBus) {
    // Only the child part is retagged. The car entered the same zone in the test above without
    // switching anything, so the change seen here comes from the part's tag.
    harness_.Find("Car/Body").SetTag("bus");
    MoveTo("Car", {0, 0, 0});
    EXPECT_TRUE(Shown("CubeA"));
    EXPECT_FALSE(Shown("Sign"));
}

TEST_F(SceneProps, SoundoffKeepsTheGameSilentWhateverElseSetsTheVolume) {
    harness_.RunFrames(1);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    // Raising the volume after the first frame separates a mute applied once at the start from one
    // that is applied again as the game runs; only the second gets back to 0 within one frame.
    engine::AudioListener::SetVolume(0.8f);
    harness_.RunFrames(1);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
}

// Moves its object every Update; the camera must look at where it went in the same frame.
class Mover : public engine::MonoBehaviour {
  protected:
    // The step along z changes the direction from the camera in each frame, so a camera that aimed
    // before this Update would be left pointing at the previous position.
    void Update() override { transform().SetPosition(transform().position() + Vector3{0, 0, 1}); }
};

TEST_F(SceneProps, CameraTargetLooksAtItsTargetAfterTheFramesUpdates) {
    harness_.Find("Target").AddComponent<Mover>();
    for (int frame = 1; frame <= 3; ++frame) {
        harness_.RunFrames(1);
        const Vector3 toTarget =
            (harness_.Find("Target").transform().position() - harness_.Find("Watcher").transform().position())
                .normalized();
        const Vector3 forward = harness_.Find("Watcher").transform().forward();
        // Both vectors have length 1, so their distance is close to the angle between them in
        // radians: 1e-4 allows about 0.006 degrees.
        EXPECT_NEAR(Vector3::Distance(forward, toTarget), 0.0f, 1e-4f) << frame;
    }
}

}  // namespace
}  // namespace game
