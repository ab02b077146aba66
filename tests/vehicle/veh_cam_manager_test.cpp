// The camera modes around the shipped bus: the cycle through the modes that can be used, what each
// mode switches, the vehicle's config and markers, the orbit camera, the look-at camera, the scene
// reset key and a whole camera rig placed from scene data.

#include <vector>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "tests/vehicle/camera_fixture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/veh_ai_containers.h"
#include "vehicle/veh_mobile_buttons.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;
using vehicle::VehCameraOrbit;
using vehicle::VehCamManager;
using vehicle::VehCarCamera;
using vehicle_test::PrintTo;

class CameraModesTest : public CameraTest {
  protected:
    // The ground is made before the bus, which starts 0.2 m above the origin and needs something
    // to land on.
    void SetUp() override {
        CameraTest::SetUp();
        Ground();
        LoadBus({0, 0.2f, 0});
    }

    // A marker of type M under the bus at a local pose.
    template <class M>
    engine::Transform& AddMarker(const char* name, Vector3 position, Vector3 angles) {
        // The marker is a child of the bus, so its pose is in the bus's frame. The camera becomes
        // a child of the bus too in the marker modes, which lets the tests compare local poses
        // directly.
        engine::GameObject& marker = Child(*bus_, name, position);
        marker.transform().SetLocalEulerAngles(angles);
        marker.AddComponent<M>();
        return marker.transform();
    }

    // One frame sees the key down and the next sees it up. Without the second frame, repeated
    // calls would look like one held key and not like separate presses.
    void PressC() {
        input_->SetKey(KeyCode::C, true);
        RunFrames(1);
        input_->SetKey(KeyCode::C, false);
        RunFrames(1);
    }
};

struct CycleCase {
    const char* what;
    bool orbit, fixed, cockpit, wheel;
    std::vector<int> modes;  // after each of five presses of C
};

class CameraCycle : public CameraModesTest, public ::testing::WithParamInterface<CycleCase> {};

// Modes count 0 chase, 1 orbit, 2 fixed, 3 cockpit marker and 4 wheel marker. A press moves to the
// next usable one and wraps to 0, which needs neither a flag nor a marker.
TEST_P(CameraCycle, AdvancesThroughTheModesThatCanBeUsed) {
    const CycleCase& c = GetParam();
    // The markers are placed before the camera exists and stay null when the case leaves them out;
    // their modes must then be skipped.
    const engine::Transform* cockpit =
        c.cockpit ? &AddMarker<vehicle::VehCockpitCamera>("Cockpit", {0.5f, 2.0f, 4.0f}, {5, 0, 0}) : nullptr;
    const engine::Transform* wheel =
        c.wheel ? &AddMarker<vehicle::VehWheelCamera>("Wheel", {1.5f, 0.5f, 3.0f}, {0, -20, 0}) : nullptr;
    engine::GameObject& cameraObject = MakeMainCamera(true);
    auto& manager = *cameraObject.GetComponent<VehCamManager>();
    manager.useOrbitCamera = c.orbit;
    manager.useFixedCamera = c.fixed;
    // The first frame lets the chase camera pass its car to the manager; a change of mode needs
    // that target.
    RunFrames(1);
    ASSERT_EQ(manager.target.get(), &bus_->transform()) << "the chase camera hands the manager its car";
    const auto& chase = *manager.carCamera;
    const auto& orbit = *manager.orbitCamera;
    const auto& camera = *cameraObject.GetComponent<engine::Camera>();

    std::vector<int> modes;
    for (int press = 0; press < 5; ++press) {
        PressC();
        const int mode = manager.cameraMode;
        modes.push_back(mode);
        const engine::Transform& self = cameraObject.transform();
        // Chase and orbit each run in their own mode only, so in modes 2 to 4 neither of them
        // moves the camera.
        EXPECT_EQ(chase.enabled(), mode == 0) << "mode " << mode;
        EXPECT_EQ(orbit.enabled(), mode == 1) << "mode " << mode;
        // The null parent matters on the way back: going from mode 4 to 0 has to detach the camera
        // from the bus again.
        EXPECT_EQ(self.parent().get(), mode >= 3 ? &bus_->transform() : nullptr) << "mode " << mode;
        if (mode >= 3) {
            const engine::Transform& marker = mode == 3 ? *cockpit : *wheel;
            EXPECT_EQ(self.localPosition(), marker.localPosition());
            EXPECT_EQ(self.localRotation(), marker.localRotation());
            // The chase camera sets its own field of view, 50 degrees for a car at rest, so 60
            // shows that the marker modes set theirs.
            EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
        }
    }
    EXPECT_EQ(modes, c.modes);
    EXPECT_EQ(Errors(), 0u);
}

// With orbit and the wheel marker, the first press gives 1, the second skips 2 and 3 and gives 4,
// and the third wraps to 0. With everything on, five presses make exactly one full round.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraCycle,
    ::testing::Values(CycleCase{"only the chase camera", false, false, false, false, {0, 0, 0, 0, 0}},
                      CycleCase{"orbit", true, false, false, false, {1, 0, 1, 0, 1}},
                      CycleCase{"fixed", false, true, false, false, {2, 0, 2, 0, 2}},
                      CycleCase{"orbit and fixed", true, true, false, false, {1, 2, 0, 1, 2}},
                      CycleCase{"both markers", false, false, true, true, {3, 4, 0, 3, 4}},
                      CycleCase{"orbit and the wheel marker", true, false, false, true, {1, 4, 0, 1, 4}},
                      CycleCase{"everything", true, true, true, true, {1, 2, 3, 4, 0}}),
    CaseName{});

TEST_F(CameraModesTest, AChangeTakesTheVehiclesConfigAndHandsTheOrbitCameraItsTarget) {
    auto& config = bus_->AddComponent<vehicle::VehCarCameraConfig>();
    engine::GameObject& cameraObject = MakeMainCamera(true);
    auto& manager = *cameraObject.GetComponent<VehCamManager>();
    auto& chase = *cameraObject.GetComponent<VehCarCamera>();
    manager.useOrbitCamera = true;
    RunFrames(1);
    // The values change only after the first frame and differ from the config's defaults of 10 and
    // 5, so 13 and 6 can reach the cameras only through the change itself. The chase distance of 1
    // is there to be overwritten.
    config.distance = 13.0f;
    config.height = 6.0f;
    chase.distance = 1.0f;

    PressC();
    EXPECT_EQ(manager.dist, 13.0f);
    EXPECT_EQ(manager.height, 6.0f);
    EXPECT_EQ(chase.distance, 13.0f);
    EXPECT_EQ(chase.height, 6.0f);
    // The orbit camera was given no target by the test; it gets both target and distance from the
    // manager during the change.
    EXPECT_EQ(manager.orbitCamera->target.get(), &bus_->transform());
    EXPECT_EQ(manager.orbitCamera->distance, 13.0f);
}

TEST_F(CameraModesTest, AChangeWithoutTargetLogsOneErrorAndKeepsTheMode) {
    engine::GameObject& cameraObject = MakeMainCamera(true);
    auto& manager = *cameraObject.GetComponent<VehCamManager>();
    manager.useOrbitCamera = true;
    RunFrames(1);
    // Cleared after the first frame, since the chase camera hands over its car in that frame.
    manager.target = nullptr;
    // Three presses but a single error: the missing target is reported once, not on each press.
    for (int i = 0; i < 3; ++i) PressC();
    EXPECT_EQ(manager.cameraMode, 0);
    EXPECT_TRUE(manager.carCamera->enabled());
    EXPECT_EQ(log_.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "VehCamManager on 'Main Camera' has no target"));
}

// Yaw by "Mouse X" x 250 x 0.02, pitch against "Mouse Y" x 120 x 0.02 within [-20, 80], the camera
// `distance` back from the target along its view.
TEST_F(CameraModesTest, TheOrbitCameraTurnsWithTheMouseAboutItsTarget) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Orbit");
    cameraObject.transform().SetEulerAngles({10, 30, 0});
    auto& body = cameraObject.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& orbit = cameraObject.AddComponent<VehCameraOrbit>();
    // Gives the later mouse moves a known starting point, as the axes follow the change in
    // position.
    input_->SetMousePosition({500, 500});
    RunFrames(1);
    // The orbit starts from the camera's own pose, yaw in orbitX and pitch in orbitY, so taking
    // over does not make the view jump.
    EXPECT_FLOAT_EQ(orbit.orbitX, 30.0f);
    EXPECT_FLOAT_EQ(orbit.orbitY, 10.0f);
    // Frozen rotation keeps physics from turning the camera's body against the orbit.
    EXPECT_TRUE(engine::HasFlag(body.constraints(), engine::RigidbodyConstraints::FreezeRotation));
    EXPECT_EQ(cameraObject.transform().eulerAngles(), Vector3(10, 30, 0)) << "no target, no move";

    orbit.target = bus_->transform();
    input_->SetMousePosition({520, 490});  // Mouse X 2, Mouse Y -1
    RunFrames(1);
    // Yaw: 30 + 2 x 250 x 0.02 = 40. Pitch: 10 - (-1 x 120 x 0.02) = 12.4.
    EXPECT_NEAR(orbit.orbitX, 40.0f, 1e-4f);
    EXPECT_NEAR(orbit.orbitY, 12.4f, 1e-4f);
    const Quaternion turn = Quaternion::Euler(12.4f, 40.0f, 0.0f);
    EXPECT_EQ(cameraObject.transform().rotation(), turn);
    // The orbit camera's distance is left at its default here, hence the 10 m behind the target.
    EXPECT_EQ(cameraObject.transform().position(), bus_->transform().position() + turn * Vector3(0, 0, -10));

    // The mouse drops 490 pixels, a Mouse Y of -49, which would take the pitch to 12.4 + 117.6 =
    // 130; the upper limit holds it at 80.
    input_->SetMousePosition({520, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.orbitY, 80.0f);
    // The mouse rests in this frame, so only wrapping and clamping act: -370 + 360 = -10, which is
    // in range. Clamping first would give -20.
    orbit.orbitY = -370.0f;  // one turn below -360 is brought back first
    RunFrames(1);
    EXPECT_FLOAT_EQ(orbit.orbitY, -10.0f);
}

TEST_F(CameraModesTest, TheFixedCameraLooksAtItsPlayerAndWaitsWithoutOne) {
    engine::GameObject& side = engine::GameObject::Create("Side Camera");
    side.transform().SetPosition({20, 3, 0});
    auto& fixed = side.AddComponent<vehicle::VehChildFixedCam>();
    // Ten frames without a player must leave the rotation alone and log one error, not ten.
    RunFrames(10);
    EXPECT_EQ(side.transform().rotation(), Quaternion::identity);
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "VehChildFixedCam on 'Side Camera' has no player"));

    fixed.player = bus_->transform();
    RunFrames(1);
    const Vector3 towards = (bus_->transform().position() - side.transform().position()).normalized();
    EXPECT_EQ(side.transform().forward(), towards);
    // Still the one error from before the player was set; following it adds none.
    EXPECT_EQ(Errors(), 1u);
}

// The camera rig of a play scene, all of it from scene data: the bus with its config and markers
// loaded before the camera, the panel's camera button, the AI route lists.
TEST_F(CameraTest, ARigPlacedFromSceneDataCyclesFromThePanelsButton) {
    // This test builds on CameraTest, not CameraModesTest, so the bus comes from the scene file
    // and not from the fixture's set-up.
    engine::SceneManager::LoadSceneFile(BUSGAME_FIXTURE_DIR "/vehicle/camera_rig.json");
    // Lets the components find each other before the references between them are checked.
    RunFrames(2);
    engine::GameObject* cameraObject = engine::GameObject::Find("Main Camera").get();
    ASSERT_NE(cameraObject, nullptr);
    auto& chase = *cameraObject->GetComponent<VehCarCamera>();
    auto& manager = *cameraObject->GetComponent<VehCamManager>();
    EXPECT_EQ(chase.distance, 12.0f) << "the bus's config reached the main camera";
    EXPECT_EQ(chase.height, 4.0f);
    EXPECT_EQ(chase.heightOffset, 1.5f);
    EXPECT_EQ(manager.orbitCamera.get(), cameraObject->GetComponent<VehCameraOrbit>().get());
    EXPECT_EQ(manager.orbitCamera->xSpeed, 200.0f);
    EXPECT_EQ(manager.target, chase.playerCar);
    ASSERT_TRUE(manager.target);
    EXPECT_EQ(manager.target->name(), "Bus");

    auto& button = *engine::GameObject::Find("Controls/Camera Button")->GetComponent<engine::Button>();
    std::vector<int> modes;
    for (int press = 0; press < 5; ++press) {
        // No frame runs between presses, so the button's handler has to change the mode within
        // Press() itself.
        EXPECT_TRUE(button.Press());
        modes.push_back(manager.cameraMode);
    }
    // The same round as the cycle table's row with everything on, so the scene data must enable
    // both flags and supply both markers.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 0}));

    const auto& route = *engine::GameObject::Find("Route")->GetComponent<vehicle::VehAIWaypointsContainer>();
    // Checked with an assertion because the next line indexes the second waypoint.
    ASSERT_EQ(route.waypoints.size(), 2u);
    EXPECT_EQ(route.waypoints[1]->name(), "W2");
    const auto& zones = *engine::GameObject::Find("Route")->GetComponent<vehicle::VehAIBrakeZonesContainer>();
    EXPECT_EQ(zones.brakeZones.size(), 1u);
    EXPECT_EQ(Errors(), 0u);
}

// No camera is created here, so the button's handler finds no manager; it must return without
// logging an error.
TEST_F(CameraTest, TheChangeCameraButtonWithoutAManagerDoesNothing) {
    auto& buttons = engine::GameObject::Create("Controls").AddComponent<vehicle::VehMobileButtons>();
    buttons.ChangeCamera();
    EXPECT_EQ(Errors(), 0u);
}

// R reloads the active scene once the key comes up, at the end of that frame.
TEST_F(CameraTest, ReleasingRReloadsTheActiveScene) {
    // The root has to point at the reset fixture before the scene is loaded by name.
    engine::AssetPaths::SetRoot(BUSGAME_FIXTURE_DIR "/vehicle/reset");
    engine::SceneManager::LoadSceneNow("Drive");
    // Kept to tell the old object from the reloaded one. After the reload it is only compared as
    // an address and must not be dereferenced.
    const engine::GameObject* prop = engine::GameObject::Find("Prop").get();
    ASSERT_NE(prop, nullptr);

    input_->SetKey(KeyCode::R, true);
    RunFrames(3);
    EXPECT_EQ(engine::GameObject::Find("Prop").get(), prop) << "held, not released";
    input_->SetKey(KeyCode::R, false);
    RunFrames(1);
    const engine::GameObject* reloaded = engine::GameObject::Find("Prop").get();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, prop);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Drive");
    // The reload has to bring back the same scene, with its name and its build index unchanged.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
}  // namespace vehicle_test
