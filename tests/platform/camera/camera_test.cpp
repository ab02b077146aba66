/*
 * Checks a camera from its stored settings through to the matrices and screen conversions that
 * depend on them. Each test builds its cameras through one helper on a player booted by the
 * fixture, then reads back clamped values, the static camera queries or projected points. The
 * geometry tests choose poses and clip planes whose answers can be worked out by hand. The last
 * test reads its cameras from a scene fixture file instead.
 */
#include "platform/camera/camera.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/screen.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

class CameraTest : public ::testing::Test {
  protected:
    static Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }

    // gtest builds a new fixture object for each test, so each one gets its own player; the null
    // check that opens the main-camera test relies on no camera being left over.
    engine::Player player_;
};

TEST_F(CameraTest, KeepsItsSettingsWithinTheirRanges) {
    Camera& camera = MakeCamera("Camera");
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(camera.depth(), 0.0f);

    camera.SetFieldOfView(200.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 179.0f);
    // NaN fails every ordered comparison, so a plain clamp would let it through. The setter has to
    // land on the lower bound instead.
    camera.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 1e-5f);
    camera.SetNearClipPlane(-3.0f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);

    Camera& disabled = MakeCamera("Disabled", "MainCamera");
    disabled.SetEnabled(false);
    Camera& inactive = MakeCamera("Inactive", "MainCamera");
    inactive.gameObject().SetActive(false);
    Camera& first = MakeCamera("First", "MainCamera");
    MakeCamera("Second", "MainCamera");
    EXPECT_EQ(Camera::main(), &first);

    // Disabled was created before First, so enabling it puts it back in front: the order of
    // creation decides, not the order of enabling.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &disabled);
}

TEST_F(CameraTest, AllCamerasAreTheLiveOnesByDepth) {
    Camera& high = MakeCamera("High");
    high.SetDepth(3.0f);
    Camera& low = MakeCamera("Low");
    low.SetDepth(-1.0f);
    Camera& off = MakeCamera("Off");
    off.SetEnabled(false);
    Camera& zeroA = MakeCamera("ZeroA");
    Camera& zeroB = MakeCamera("ZeroB");

    // Sorted by depth -1, 0, 0, 3. The two cameras at equal depth keep their order of creation,
    // and the disabled one is left out.
    const std::vector<Camera*> expected{&low, &zeroA, &zeroB, &high};
    EXPECT_EQ(Camera::allCameras(), expected);
}

// A pixel's ray leaves the near plane at the angle the field of view gives it and projects back
// onto the same pixel at any distance.
TEST_F(CameraTest, ScreenRaysAndProjectionAgree) {
    // An aspect of 2 with a 90 degree vertical field gives a half height of tan 45 = 1 and a half
    // width of 2 at unit distance. That is where the 45 degree and atan(2) angles below come from.
    engine::Screen::SetResolution(800, 400);
    Camera& camera = MakeCamera("Camera");
    camera.SetFieldOfView(90.0f);
    camera.transform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 90, 0));

    const engine::Ray centre = camera.ScreenPointToRay({400, 200, 0});
    EXPECT_EQ(centre.direction, Vector3::right);
    // The ray starts on the near plane, not at the camera: x is 1 plus the default near distance
    // of 0.3.
    EXPECT_EQ(centre.origin, Vector3(1.3f, 2, 3));

    const engine::Ray top = camera.ScreenPointToRay({400, 400, 0});
    EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::right), 45.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0.0f);
    const engine::Ray rightEdge = camera.ScreenPointToRay({800, 200, 0});
    EXPECT_NEAR(Vector3::Angle(rightEdge.direction, Vector3::right), std::atan(2.0f) * 57.29578f, 1e-3f);
    EXPECT_LT(rightEdge.direction.z, 0.0f);  // the camera's right is -z when it faces +x

    const Vector3 pixel{120, 310, 0};
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    for (float distance : {1.0f, 25.0f, 400.0f}) {
        const Vector3 screen = camera.WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(screen.x, pixel.x, 0.05f) << distance;
        EXPECT_NEAR(screen.y, pixel.y, 0.05f) << distance;
    }
    // The z of a screen point is the distance in front of the camera itself, 11 - 1 = 10, not from
    // the near plane.
    EXPECT_NEAR(camera.WorldToScreenPoint({11, 2, 3}).z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, ProjectionMapsTheClipPlanesToTheEndsOfClipDepth) {
    Camera& camera = MakeCamera("Camera");
    camera.SetNearClipPlane(0.5f);
    camera.SetFarClipPlane(200.0f);
    camera.transform().SetPosition({0, 0, -5});
    // Reads both matrices anew on each call, so the check after the far plane changes sees the new
    // projection. With the camera at z = -5, the near plane lies at -5 + 0.5 = -4.5 and the far
    // plane at -5 + 200 = 195.
    const auto clipDepth = [&](float z) {
        const Vector3 view = camera.worldToCameraMatrix().MultiplyPoint3x4({0, 0, z});
        return camera.projectionMatrix().MultiplyPoint(view).z;
    };
    EXPECT_NEAR(clipDepth(-4.5f), -1.0f, 1e-4f);
    EXPECT_NEAR(clipDepth(195.0f), 1.0f, 1e-4f);

    // A far plane set before a nearer one still gives the camera some depth to draw.
    camera.SetFarClipPlane(0.1f);
    EXPECT_TRUE(std::isfinite(camera.projectionMatrix().m22));
    EXPECT_NEAR(clipDepth(-4.5f), -1.0f, 1e-3f);
}

TEST_F(CameraTest, LoadsFromSceneData) {
    engine::SceneManager::LoadSceneFile(BUSGAME_FIXTURE_DIR "/camera/cameras.json");
    Camera* main = Camera::main();
    // Stops the test here on a null camera, since the lines below dereference it.
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main Camera");
    EXPECT_FLOAT_EQ(main->fieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(main->nearClipPlane(), 1.0f);
    EXPECT_FLOAT_EQ(main->farClipPlane(), 500.0f);
    EXPECT_FLOAT_EQ(main->depth(), -1.0f);
    EXPECT_EQ(Camera::allCameras().front(), main);
    EXPECT_EQ(Camera::allCameras().back()->name(), "Overlay");
}

}  // namespace
