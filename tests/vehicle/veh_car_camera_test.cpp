// The chase camera against hand-worked numbers: its field of view and roll against speed and slide,
// its distance and height (and the vehicle's config that overrides them), the swing to the front
// when reversing, on a body held at a set velocity and on the shipped bus; and what it does when the
// car, its rigid body or the camera is missing.

#include <functional>

#include <gtest/gtest.h>

#include "tests/vehicle/camera_fixture.h"
#include "tests/vehicle/case_name.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Vector3;
using vehicle::VehCarCamera;
using vehicle::VehCarCameraConfig;
using vehicle_test::PrintTo;

struct SpeedCase {
    const char* what;
    Vector3 velocity;  // in the car's frame, m/s
    float fieldOfView;
    float tilt;  // where tiltAngle settles
    float roll;  // the camera's roll
};

class ChaseCameraSpeed : public CameraTest, public ::testing::WithParamInterface<SpeedCase> {};

// Field of view 50 + 20 x clamp(|v| x 3 / 150); tilt towards clamp(-slide, -35, 35); roll the tilt
// within 10 degrees whatever maximumTilt says.
TEST_P(ChaseCameraSpeed, FieldOfViewAndRollFollowSpeedAndSlide) {
    const SpeedCase& c = GetParam();
    auto& body = MakeSlider();
    auto& chase = *MakeMainCamera().GetComponent<VehCarCamera>();
    chase.maximumTilt = 30.0f;
    RunAt(body, c.velocity, 4.0f);

    EXPECT_NEAR(chase.cam->fieldOfView(), c.fieldOfView, 1e-3f);
    EXPECT_NEAR(chase.tiltAngle, c.tilt, 0.05f);
    EXPECT_NEAR(Roll(chase.transform()), c.roll, 0.05f);
    EXPECT_EQ(Errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ChaseCameraSpeed,
                         ::testing::Values(SpeedCase{"at rest", {0, 0, 0}, 50.0f, 0.0f, 0.0f},
                                           SpeedCase{"25 m/s ahead", {0, 0, 25}, 60.0f, 0.0f, 0.0f},
                                           SpeedCase{"50 m/s ahead", {0, 0, 50}, 70.0f, 0.0f, 0.0f},
                                           SpeedCase{"80 m/s ahead", {0, 0, 80}, 70.0f, 0.0f, 0.0f},
                                           SpeedCase{"5 m/s slide right", {5, 0, 0}, 52.0f, -5.0f, -5.0f},
                                           SpeedCase{"20 m/s slide left", {-20, 0, 0}, 58.0f, 20.0f, 10.0f},
                                           SpeedCase{
                                               "60 m/s slide right", {60, 0, 0}, 70.0f, -35.0f, -10.0f}),
                         CaseName{});

struct PlaceCase {
    const char* what;
    bool config;
    float configDistance, configHeight;
    float speed;   // m/s ahead
    float behind;  // metres behind the car
    float above;   // metres above the car's origin
};

class ChaseCameraPlace : public CameraTest, public ::testing::WithParamInterface<PlaceCase> {};

// Distance behind; height less one metre at rest, full from 20 speed units (6.7 m/s). A config on
// the vehicle replaces the camera's own values when it is enabled.
TEST_P(ChaseCameraPlace, DistanceAndHeightComeFromTheVehiclesConfig) {
    const PlaceCase& c = GetParam();
    auto& body = MakeSlider({5, 2, 40});
    engine::Transform& camera = MakeMainCamera().transform();
    if (c.config) {
        auto& config = body.gameObject().AddComponent<VehCarCameraConfig>();
        EXPECT_EQ(config.distance, 10.0f);
        EXPECT_EQ(config.height, 5.0f);
        config.SetEnabled(false);
        config.distance = c.configDistance;
        config.height = c.configHeight;
        config.SetEnabled(true);
    }
    RunAt(body, {0, 0, c.speed}, 6.0f);

    const Vector3 place = InCarFrame(body.transform(), camera);
    EXPECT_NEAR(place.x, 0.0f, 1e-3f);
    EXPECT_NEAR(-place.z, c.behind, 1e-2f);
    EXPECT_NEAR(place.y, c.above, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Table, ChaseCameraPlace,
                         ::testing::Values(PlaceCase{"own values at rest", false, 0, 0, 0.0f, 6.0f, 1.0f},
                                           PlaceCase{"own values at speed", false, 0, 0, 10.0f, 6.0f, 2.0f},
                                           PlaceCase{"bus config at rest", true, 10, 5, 0.0f, 10.0f, 4.0f},
                                           PlaceCase{"custom config at speed", true, 14, 3, 10.0f, 14.0f,
                                                     3.0f}),
                         CaseName{});

struct ReverseCase {
    const char* what;
    float speed;  // m/s along the car's forward axis
    bool inFront;
};

class ChaseCameraReverse : public CameraTest, public ::testing::WithParamInterface<ReverseCase> {};

// The turn-around threshold is 10 speed units backwards: 3.33 m/s.
TEST_P(ChaseCameraReverse, SwingsInFrontOnlyWhenReversingFasterThanTenSpeedUnits) {
    const ReverseCase& c = GetParam();
    auto& body = MakeSlider();
    engine::Transform& camera = MakeMainCamera().transform();
    RunAt(body, {0, 0, c.speed}, 15.0f);
    const Vector3 place = InCarFrame(body.transform(), camera);
    EXPECT_NEAR(place.z, c.inFront ? 6.0f : -6.0f, 0.05f);
    EXPECT_NEAR(place.x, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, ChaseCameraReverse,
                         ::testing::Values(ReverseCase{"forward", 8.0f, false},
                                           ReverseCase{"reversing at 3 m/s", -3.0f, false},
                                           ReverseCase{"reversing at 3.5 m/s", -3.5f, true},
                                           ReverseCase{"reversing at 8 m/s", -8.0f, true}),
                         CaseName{});

// The shipped bus, found as the scene's first car controller: behind it while it idles, in front
// of it once it backs up faster than 3.3 m/s.
TEST_F(CameraTest, TheShippedBusBackingUpHasTheCameraInFront) {
    engine::SceneLoader::InstantiatePrefab("VehTestGround");
    LoadBus({0, 0.2f, 0});
    auto& chase = *MakeMainCamera().GetComponent<VehCarCamera>();
    RunSeconds(2.5f);
    ASSERT_EQ(chase.playerCar.get(), &bus_->transform());
    EXPECT_LT(InCarFrame(bus_->transform(), chase.transform()).z, -5.0f);

    input_->SetKey(KeyCode::DownArrow, true);
    const float took = RunUntil([&] { return ForwardSpeed() < -4.0f; }, 20.0f);
    ASSERT_LT(took, 20.0f) << "the bus never backed up faster than 4 m/s";
    RunUntil([&] { return ForwardSpeed() > -3.4f; }, 6.0f);  // as long as it keeps backing up fast
    EXPECT_GT(InCarFrame(bus_->transform(), chase.transform()).z, 4.0f);
    EXPECT_EQ(Errors(), 0u);
}

struct MissingCase {
    const char* what;
    const char* reference;  // named in the error
    // Builds the scene with the reference missing; returns the repair.
    std::function<std::function<void()>(CameraTest&, VehCarCamera&)> setUp;
};

class ChaseCameraMissing : public CameraTest, public ::testing::WithParamInterface<MissingCase> {};

// One error, the camera left where it is for as long as the reference is missing, and back to work
// once it is there, without more errors.
TEST_P(ChaseCameraMissing, LogsOneErrorAndWaitsWithoutTouchingAnything) {
    const MissingCase& c = GetParam();
    engine::GameObject& cameraObject = MakeMainCamera();
    auto& chase = *cameraObject.GetComponent<VehCarCamera>();
    engine::Transform& camera = cameraObject.transform();
    camera.SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 30, 0));
    const auto repair = c.setUp(*this, chase);

    RunFrames(60);
    EXPECT_EQ(camera.position(), Vector3(1, 2, 3));
    EXPECT_EQ(camera.rotation(), engine::Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(log_.Count(engine::LogType::Exception), 0u);
    ASSERT_EQ(log_.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "VehCarCamera on 'Main Camera'"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, c.reference));

    repair();
    RunFrames(60);
    EXPECT_NE(camera.position(), Vector3(1, 2, 3));
    EXPECT_EQ(Errors(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChaseCameraMissing,
    ::testing::Values(MissingCase{"no vehicle", "has no vehicle to follow",
                                  [](CameraTest&, VehCarCamera&) { return [] {
                                                                       MakeSlider({0, 0, 20});
                                                                   }; }},
                      MissingCase{"tagged vehicle without a rigid body", "has no rigid body on its vehicle",
                                  [](CameraTest&, VehCarCamera&) {
                                      engine::GameObject& bus = engine::GameObject::Create("Bare bus");
                                      bus.SetTag("bus");
                                      bus.transform().SetPosition({0, 0, 20});
                                      return [&bus] {
                                          bus.AddComponent<engine::Rigidbody>().SetUseGravity(false);
                                      };
                                  }},
                      MissingCase{"no camera", "has no Camera;",
                                  [](CameraTest&, VehCarCamera& chase) {
                                      MakeSlider({0, 0, 20});
                                      engine::Object::DestroyImmediate(*chase.GetComponent<engine::Camera>());
                                      return [&chase] {
                                          chase.cam = &chase.gameObject().AddComponent<engine::Camera>();
                                      };
                                  }}),
    CaseName{});

}  // namespace
}  // namespace vehicle_test
