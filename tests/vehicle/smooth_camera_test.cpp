// The follow camera: where it settles, how each interpolation kind moves and turns it in one frame,
// its controls (the shipped prefab's defaults), the bumper in each mode, framing a prop, the
// singleton, and the rig placed from scene data around the shipped bus.

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "platform/anim/mesh_filter.h"
#include "platform/anim/renderer.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/scene_manager.h"
#include "tests/vehicle/camera_fixture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/props_scene_object.h"
#include "vehicle/smooth_camera_advanced.h"
#include "vehicle/veh_camera_markers.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;
using vehicle::BumperCollisionType;
using vehicle::InterpolationType;
using vehicle::SmoothCameraAdvanced;
using vehicle_test::PrintTo;

engine::GameObject& Wall(Vector3 centre, Vector3 size) {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.transform().SetPosition(centre);
    wall.AddComponent<engine::BoxCollider>().SetSize(size);
    return wall;
}

// Shared base of the follow camera tests. MakeFollower builds the camera and its target, and
// target_ keeps the target so a test can measure in its frame or add things to it.
class FollowCameraTest : public CameraTest {
  protected:
    // A camera object at `from` with a new follow camera, and a target at `at` facing +z.
    SmoothCameraAdvanced& MakeFollower(Vector3 from, Vector3 at = {}) {
        // SetTarget is static and acts on the scene's one instance, so the component has to be
        // added before the target is set.
        engine::GameObject& camera = engine::GameObject::Create("Follow Camera");
        camera.transform().SetPosition(from);
        target_ = &engine::GameObject::Create("Target").transform();
        target_->SetPosition(at);
        auto& follower = camera.AddComponent<SmoothCameraAdvanced>();
        SmoothCameraAdvanced::SetTarget(*target_);
        return follower;
    }
    // Frames that each start with the camera at `from`, so it is never at its desired point (where
    // it would stop and leave the bumper alone) and the last frame shows the bumper's answer.
    void FramesFrom(Vector3 from, int count) {
        // The camera is put back before the frame runs, not after, so the position left at the end
        // is the one the camera chose itself.
        for (int i = 0; i < count; ++i) {
            CameraTransformOf().SetPosition(from);
            RunFrames(1);
        }
    }
    engine::Transform& CameraTransformOf() const { return SmoothCameraAdvanced::Instance()->transform(); }

    // Null until MakeFollower or a derived SetUp creates the target.
    engine::Transform* target_ = nullptr;
};

// Nothing is configured here, so this also pins the defaults: distance 3 and height 1 give (0, 1,
// -3) behind a target at the origin. Ten seconds leave the easing time to finish.
TEST_F(FollowCameraTest, SettlesBehindAndAboveItsTargetLookingAtIt) {
    SmoothCameraAdvanced& follower = MakeFollower({4, 10, -20});
    RunSeconds(10.0f);
    const engine::Transform& camera = follower.transform();
    EXPECT_EQ(camera.position(), Vector3(0, 1, -3));
    EXPECT_EQ(camera.forward(), Vector3(0, -1, 3).normalized());
    EXPECT_EQ(Errors(), 0u);
}

// The expected position is a function, called in the test body and not while the table is built.
struct MoveCase {
    const char* what;
    InterpolationType kind;
    // The position after one frame from (0, 5, -10) towards (0, 1, -3), at t = 0.02 x 5.
    std::function<Vector3()> expected;
};

class FollowCameraTranslation : public FollowCameraTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FollowCameraTranslation, MovesByItsKindInOneFrame) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    follower.translationType = GetParam().kind;
    RunFrames(1);
    EXPECT_EQ(follower.transform().position(), GetParam().expected());
}

// The arc: a tenth of the turn from the start direction to the desired one, the length a tenth of
// the way from 11.18 to 3.16, worked out here with a turn about the arc's axis.
Vector3 ArcTenth() {
    // The target stands at the origin, so these positions are also the offsets from it, and the
    // arc can be turned about the origin.
    const Vector3 from{0, 5, -10};
    const Vector3 to{0, 1, -3};
    // About 8.1 degrees: the start is 26.6 degrees above the horizontal and the goal 18.4. One
    // frame turns a tenth of that, 0.81 degrees.
    const float angle = Vector3::Angle(from, to);
    // The order of the two arguments sets the direction of the turn; swapped, the arc would lead
    // away from the goal.
    const Vector3 axis = Vector3::Cross(from, to);
    const float length = from.magnitude() + (to.magnitude() - from.magnitude()) * 0.1f;
    return Quaternion::AngleAxis(angle * 0.1f, axis) * from.normalized() * length;
}

// Linear moves each axis a tenth of its way: y is 5 + (1 - 5) x 0.1 = 4.6 and z is -10 + 7 x 0.1 =
// -9.3. The arc ends at a length of about 10.38.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowCameraTranslation,
    ::testing::Values(MoveCase{"instant", InterpolationType::Instant, [] { return Vector3(0, 1, -3); }},
                      MoveCase{"linear", InterpolationType::LinearInterpolation,
                               [] { return Vector3(0, 4.6f, -9.3f); }},
                      MoveCase{"spherical", InterpolationType::SphericalLinearInterpolation, ArcTenth}),
    CaseName{});

struct TurnCase {
    const char* what;
    InterpolationType kind;
    float fraction;  // of the turn towards the goal made in one frame (r = 0.02 x 10)
    float tolerance;
};

class FollowCameraRotation : public FollowCameraTest, public ::testing::WithParamInterface<TurnCase> {};

// The instant move brings the camera to (0, 1, -3) in the same frame, so the goal is the look from
// there and not from the start. The whole turn is about 18.4 degrees. Checking both the angle made
// and the angle left shows that the turn went towards the goal: the right amount about a wrong
// axis would pass the first check but fail the second.
TEST_P(FollowCameraRotation, TurnsByItsKindInOneFrame) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    follower.translationType = InterpolationType::Instant;
    follower.rotationType = GetParam().kind;
    RunFrames(1);
    const Quaternion goal = Quaternion::LookRotation(Vector3(0, -1, 3), Vector3::up);
    const float whole = Quaternion::Angle(Quaternion::identity, goal);
    const float turned = Quaternion::Angle(Quaternion::identity, follower.transform().rotation());
    EXPECT_NEAR(turned / whole, GetParam().fraction, GetParam().tolerance);
    EXPECT_NEAR(Quaternion::Angle(follower.transform().rotation(), goal), whole * (1 - GetParam().fraction),
                whole * GetParam().tolerance + 1e-3f);
}

// A linear blend of quaternions does not turn at a perfectly even rate, so its fraction may differ
// slightly from 0.2 and gets a wider tolerance than the spherical one.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowCameraRotation,
    ::testing::Values(TurnCase{"instant", InterpolationType::Instant, 1.0f, 1e-4f},
                      TurnCase{"linear", InterpolationType::LinearInterpolation, 0.2f, 0.01f},
                      TurnCase{"spherical", InterpolationType::SphericalLinearInterpolation, 0.2f, 1e-3f}),
    CaseName{});

// The camera looks 90 degrees to the side, yet stays so for three frames, since arriving at the
// desired point stops turning as well as moving. This is why the other tests start away from that
// point.
TEST_F(FollowCameraTest, AtItsDesiredPointItNeitherMovesNorTurns) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 1, -3});
    follower.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(3);
    EXPECT_EQ(follower.transform().rotation(), Quaternion::Euler(0, 90, 0));
    follower.transform().SetPosition({0, 1, -3.001f});
    RunFrames(1);
    EXPECT_NE(follower.transform().rotation(), Quaternion::Euler(0, 90, 0)) << "a millimetre off, it turns";
}

// The shipped prefab's controls: the wheel moves distance (step 2), height (1) and panY (0.5), each
// by frame time x notches x 0.1 x step x 100, negated; the arrows move panX by frame time.
class FollowCameraControls : public FollowCameraTest {
  protected:
    // The prefab brings the follow camera with its controls, so it has to be instantiated before
    // SetTarget looks for the instance. The target is left at the origin.
    void SetUp() override {
        FollowCameraTest::SetUp();
        engine::SceneLoader::InstantiatePrefab("FollowCamera");
        target_ = &engine::GameObject::Create("Target").transform();
        SmoothCameraAdvanced::SetTarget(*target_);
    }
};

// With a frame of 0.02 s, one notch moves distance by 0.02 x 0.1 x 2 x 100 = 0.4, from 3 to 3.4.
// Height moves by half as much, 1 to 1.2, and panY by a quarter, 0 to 0.1.
TEST_F(FollowCameraControls, OneNotchMovesDistanceHeightAndPanYTogetherWithinTheirLimits) {
    ASSERT_EQ(SmoothCameraAdvanced::Controls().size(), 5u);
    input_->Scroll({0, -1});  // towards the user
    RunFrames(1);
    EXPECT_NEAR(SmoothCameraAdvanced::Distance().current(), 3.4f, 1e-5f);
    EXPECT_NEAR(SmoothCameraAdvanced::Height().current(), 1.2f, 1e-5f);
    EXPECT_NEAR(SmoothCameraAdvanced::PanY().current(), 0.1f, 1e-5f);
    // A second frame without new scrolling must change nothing, or a single notch would keep on
    // moving the camera.
    RunFrames(1);
    EXPECT_NEAR(SmoothCameraAdvanced::Distance().current(), 3.4f, 1e-5f) << "one notch, one frame";

    // Three notches the other way take 1.2 off the distance, 3.4 to 2.2. Height would reach 0.6
    // and panY -0.2, so both stop at their minimums, 1 and 0.
    for (int notch = 0; notch < 3; ++notch) {
        input_->Scroll({0, 1});
        RunFrames(1);
    }
    EXPECT_NEAR(SmoothCameraAdvanced::Distance().current(), 2.2f, 1e-5f);
    EXPECT_EQ(SmoothCameraAdvanced::Height().current(), 1.0f);
    EXPECT_EQ(SmoothCameraAdvanced::PanY().current(), 0.0f);
}

// Ten frames of 0.02 s give 0.2. After 60 frames the sum would be 1.2, but panX stops at its
// maximum of 1, and the surplus is not remembered: 25 frames to the left bring it straight down to
// 0.5.
TEST_F(FollowCameraControls, TheArrowKeysPanByFrameTimeUpToTheLimits) {
    input_->SetKey(KeyCode::RightArrow, true);
    RunFrames(10);
    EXPECT_NEAR(SmoothCameraAdvanced::PanX().current(), 0.2f, 1e-5f);
    RunFrames(50);
    EXPECT_EQ(SmoothCameraAdvanced::PanX().current(), 1.0f);
    // The right key is released first, so only the left one acts in the frames that follow.
    input_->SetKey(KeyCode::RightArrow, false);
    input_->SetKey(KeyCode::LeftArrow, true);
    RunFrames(25);
    EXPECT_NEAR(SmoothCameraAdvanced::PanX().current(), 0.5f, 1e-5f);
}

TEST_F(FollowCameraTest, WithoutATargetOnlyTheControlsApply) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    // MakeFollower has already set a target, so it is cleared here to get a follower without one.
    follower.target = nullptr;
    // A follower made at run time has no controls, so the test gives it one. Twenty frames at
    // speed 1 add 20 x 0.02 = 0.4 to the default height of 1.
    follower.controls = {vehicle::CameraControl(vehicle::ControlTarget::Height, KeyCode::UpArrow, 1.0f)};
    input_->SetKey(KeyCode::UpArrow, true);
    RunFrames(20);
    EXPECT_NEAR(follower.height.current(), 1.4f, 1e-5f);
    EXPECT_EQ(follower.transform().position(), Vector3(0, 5, -10));
    EXPECT_EQ(Errors(), 0u);
}

struct BumperCase {
    const char* what;
    BumperCollisionType mode;
    // Builds the obstacle (or none) around the target; the ignore lists may be filled.
    std::function<void(engine::Transform& target, vehicle::CameraBumper& bumper)> setUp;
    // The target is not rotated, so this is simply the offset from (20, 0, 40).
    Vector3 expected;  // in the target's frame
};

class FollowCameraBumper : public FollowCameraTest, public ::testing::WithParamInterface<BumperCase> {};

// The target at (20, 0, 40), away from the world origin; the camera wants (0, 3, -3) behind it.
// Against an obstacle it stands at the obstacle's point, 1 m above it eased a tenth of the way to
// the desired height: y = 1 + (3 - 1) x 0.1.
TEST_P(FollowCameraBumper, StandsAtTheObstacleBehindTheTarget) {
    const BumperCase& c = GetParam();
    SmoothCameraAdvanced& follower = MakeFollower({20, 10, 0}, {20, 0, 40});
    follower.translationType = InterpolationType::Instant;
    follower.height.SetCurrent(3.0f);
    follower.bumper.collisionType = c.mode;
    // The obstacle is built only after the follower exists, because a case may attach it to the
    // target or fill the bumper's ignore list.
    c.setUp(*target_, follower.bumper);
    // Several frames are run because the detector can only report a wall after physics has seen
    // the two touch.
    FramesFrom({20, 10, 0}, 4);
    EXPECT_EQ(target_->InverseTransformPoint(follower.transform().position()), c.expected);
    EXPECT_EQ(Errors(), 0u);
}

// Cases that expect (0, 3, -3) are those where the bumper must leave the camera at its desired
// point. The others expect the z of the wall's near face and the eased height of 1.2.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowCameraBumper,
    ::testing::Values(
        BumperCase{"no bumper",
                   BumperCollisionType::None,
                   [](engine::Transform&, vehicle::CameraBumper&) {
                       // The same wall as in the next case, so the two differ only in the mode:
                       // without a bumper the camera goes through.
                       Wall({20, 0, 37.8f}, {10, 4, 0.4f});
                   },
                   {0, 3, -3}},
        BumperCase{"ray: a wall 2 m behind",
                   BumperCollisionType::Raycast,
                   [](engine::Transform&, vehicle::CameraBumper&) {
                       Wall({20, 0, 37.8f}, {10, 4, 0.4f});
                   },
                   {0, 1.2f, -2}},
        BumperCase{"ray: a wall beyond the check distance",
                   BumperCollisionType::Raycast,
                   [](engine::Transform&, vehicle::CameraBumper&) {
                       // The near face is at 37.1 + 0.2 = 37.3, which is 2.7 m behind the target
                       // and out of the ray's reach.
                       Wall({20, 0, 37.1f}, {10, 4, 0.4f});
                   },
                   {0, 3, -3}},
        BumperCase{"ray: the target's own collider",
                   BumperCollisionType::Raycast,
                   [](engine::Transform& target, vehicle::CameraBumper&) {
                       // This box is centred 1.5 m behind the target, on the camera's side, but it
                       // belongs to the target itself and so must not hold the camera back.
                       auto& own = target.gameObject().AddComponent<engine::BoxCollider>();
                       own.SetCenter({0, 0, -1.5f});
                   },
                   {0, 3, -3}},
        BumperCase{"collider: a wall at the bumper",
                   BumperCollisionType::Collider,
                   [](engine::Transform&, vehicle::CameraBumper&) {
                       // The near face is at 38.6 + 0.2 = 38.8, so the camera is expected 1.2 m
                       // behind the target. The cases below use the same wall and change only why
                       // it should be ignored.
                       Wall({20, 0, 38.6f}, {10, 4, 0.4f});
                   },
                   {0, 1.2f, -1.2f}},
        BumperCase{"collider: a wall below the target is ignored",
                   BumperCollisionType::Collider,
                   [](engine::Transform& target, vehicle::CameraBumper&) {
                       Wall({20, 0, 38.6f}, {10, 4, 0.4f}).transform().SetParent(&target);
                   },
                   {0, 3, -3}},
        BumperCase{"collider: a wall of an ignored type",
                   BumperCollisionType::Collider,
                   [](engine::Transform&, vehicle::CameraBumper& bumper) {
                       // The component is added only for its type: the ignore list holds type
                       // names as text, so the entry has to match the name exactly.
                       Wall({20, 0, 38.6f}, {10, 4, 0.4f}).AddComponent<vehicle::VehWheelCamera>();
                       bumper.ourIgnoreTypes = {"VehWheelCamera"};
                   },
                   {0, 3, -3}},
        BumperCase{
            "collider: a trigger is no obstacle",
            BumperCollisionType::Collider,
            [](engine::Transform&, vehicle::CameraBumper&) {
                Wall({20, 0, 38.6f}, {10, 4, 0.4f}).GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
            },
            {0, 3, -3}}),
    CaseName{});

// The detector answers but the collider mode has no ray of its own to go by: a hit left from the
// ray mode, or none at all (the world origin), must not place the camera.
TEST_F(FollowCameraTest, TheColliderModeGoesByAFreshHitOnTheDetectedCollider) {
    // The collision mode is not set at first, so the opening part runs in the default ray mode and
    // leaves a real hit behind for the switch to the collider mode.
    SmoothCameraAdvanced& follower = MakeFollower({20, 10, 0}, {20, 0, 40});
    follower.translationType = InterpolationType::Instant;
    follower.height.SetCurrent(3.0f);
    engine::GameObject& far = Wall({20, 0, 37.8f}, {10, 4, 0.4f});
    FramesFrom({20, 10, 0}, 2);
    ASSERT_TRUE(follower.bumper.hit.collider) << "the ray mode saw the far wall";
    EXPECT_EQ(target_->InverseTransformPoint(follower.transform().position()), Vector3(0, 1.2f, -2));

    // Destroyed at once, so the wall is already gone when the next frames run, while the bumper's
    // last hit may still hold its point.
    engine::Object::DestroyImmediate(far);
    follower.bumper.collisionType = BumperCollisionType::Collider;
    FramesFrom({20, 10, 0}, 3);
    EXPECT_EQ(target_->InverseTransformPoint(follower.transform().position()), Vector3(0, 3, -3))
        << "nothing detected: the desired point, whatever the last hit was";

    engine::GameObject& near = Wall({20, 0, 38.6f}, {10, 4, 0.4f});
    FramesFrom({20, 10, 0}, 2);
    // Plants a wrong point after the near wall has been detected. If the next frame reused it, the
    // camera would go towards (50, 7, 50); a fresh hit on the detected wall gives 1.2 m behind the
    // target.
    follower.bumper.hit.point = {50, 7, 50};
    FramesFrom({20, 10, 0}, 1);
    EXPECT_TRUE(follower.bumper.isColliderHit);
    EXPECT_EQ(follower.bumper.hit.collider.get(), near.GetComponent<engine::BoxCollider>().get());
    EXPECT_EQ(target_->InverseTransformPoint(follower.transform().position()), Vector3(0, 1.2f, -1.2f));
    // The detector is an object of its own named "Bumper", and the bumper must refer to that one.
    EXPECT_EQ(engine::GameObject::Find("Bumper").get(), follower.bumper.ourBumper.get());
}

// A prop's renderer 2 m tall (its "JNT_Root" child's mesh, doubled in scale).
engine::GameObject& Prop(bool withRenderer) {
    engine::GameObject& prop = engine::GameObject::Create("Prop");
    prop.transform().SetPosition({5, 0, 5});
    prop.AddComponent<vehicle::PropsSceneObject>();
    engine::GameObject& root = engine::GameObject::Create("JNT_Root");
    // With false the child keeps its local values, so it sits at the prop's origin instead of
    // staying at the world origin.
    root.transform().SetParent(&prop.transform(), false);
    root.transform().SetLocalScale({2, 2, 2});
    if (withRenderer) {
        auto mesh = std::make_unique<engine::Mesh>("Box");
        // Two opposite corners are enough, since only the bounds matter: y runs from 0 to 1 and
        // the scale of 2 makes it 2 m. The bounds have to be recalculated after the vertices are
        // set.
        mesh->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}});
        mesh->RecalculateBounds();
        root.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
        root.AddComponent<engine::MeshRenderer>();
    }
    return prop;
}

// Both pans start away from 0 so that the test can see FocusOn clear them. The look offset becomes
// the renderer's height, 2 m, and the camera is made a child of the prop.
TEST_F(FollowCameraTest, FocusOnFramesAPropByItsRendererAndFollowsIt) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    follower.panX.SetCurrent(0.7f);
    follower.panY.SetCurrent(1.5f);
    engine::GameObject& prop = Prop(true);
    SmoothCameraAdvanced::FocusOn(prop.transform());
    EXPECT_EQ(SmoothCameraAdvanced::Target().get(), &prop.transform());
    EXPECT_EQ(follower.transform().parent().get(), &prop.transform());
    EXPECT_EQ(follower.lookAtOffset, Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(follower.height.current(), 2.5f);
    EXPECT_FLOAT_EQ(follower.distance.current(), 3.0f);
    EXPECT_EQ(follower.panX.current(), 0.0f);
    EXPECT_EQ(follower.panY.current(), 0.0f);

    // The framing is disturbed on purpose, so that ResetPosition has something to restore. It
    // brings back the look offset and the pan but keeps the height of 4.
    follower.panX.SetCurrent(0.7f);
    follower.height.SetCurrent(4.0f);
    follower.lookAtOffset = Vector3::zero;
    SmoothCameraAdvanced::ResetPosition();
    EXPECT_EQ(follower.lookAtOffset, Vector3(0, 2, 0));
    EXPECT_EQ(follower.panX.current(), 0.0f);
    EXPECT_EQ(follower.height.current(), 4.0f) << "a reset frames the look, not the height";
}

// JNT_Root is still there but carries no renderer, so there is nothing to measure. The look offset
// and the default height of 1 stay, and ResetPosition must not clear the offset either.
TEST_F(FollowCameraTest, FocusOnWithoutARendererOnlyChangesTargetAndParent) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    follower.lookAtOffset = {0, 0.5f, 0};
    engine::GameObject& prop = Prop(false);
    SmoothCameraAdvanced::FocusOn(prop.transform());
    EXPECT_EQ(follower.target.get(), &prop.transform());
    EXPECT_EQ(follower.transform().parent().get(), &prop.transform());
    EXPECT_EQ(follower.lookAtOffset, Vector3(0, 0.5f, 0));
    EXPECT_EQ(follower.height.current(), 1.0f);
    SmoothCameraAdvanced::ResetPosition();
    EXPECT_EQ(follower.lookAtOffset, Vector3(0, 0.5f, 0));
}

// Setting a target puts it in the list, and the camera joins in its first moving frame. Changing
// the target removes the old entry and appends the new one, so the camera's entry moves to the
// front; the comparison depends on that order.
TEST_F(FollowCameraTest, ANewTargetTakesTheOldOnesPlaceInTheBumpersIgnoreList) {
    SmoothCameraAdvanced& follower = MakeFollower({0, 5, -10});
    using Ignores = std::vector<engine::Ref<engine::Transform>>;
    EXPECT_EQ(follower.bumper.ourIgnores, (Ignores{*target_}));
    RunFrames(1);
    EXPECT_EQ(follower.bumper.ourIgnores, (Ignores{*target_, follower.transform()}))
        << "the camera, once it moved";
    engine::Transform& other = engine::GameObject::Create("Other").transform();
    SmoothCameraAdvanced::SetTarget(other);
    EXPECT_EQ(follower.bumper.ourIgnores, (Ignores{follower.transform(), other}));
}

// Without a follow camera or a main camera the instance is empty, and a static accessor that needs
// one throws instead of returning a default.
TEST_F(FollowCameraTest, TheInstanceIsTheScenesOrOneAddedToTheMainCamera) {
    EXPECT_FALSE(SmoothCameraAdvanced::Instance());
    EXPECT_THROW(SmoothCameraAdvanced::Damping(), engine::MissingReferenceException);

    // The object needs both the tag and a Camera component here before it is used as the main
    // camera to which the follower is added.
    engine::GameObject& main = engine::GameObject::Create("Main Camera");
    main.SetTag("MainCamera");
    main.AddComponent<engine::Camera>();
    const auto added = SmoothCameraAdvanced::Instance();
    ASSERT_TRUE(added);
    EXPECT_EQ(&added->gameObject(), &main);
    EXPECT_TRUE(added->controls.empty()) << "added at run time: no controls";
    // A second call must find the follower that the first one added, not add another to the same
    // object.
    EXPECT_EQ(SmoothCameraAdvanced::Instance(), added);
    SmoothCameraAdvanced::SetDamping(2.0f);
    EXPECT_EQ(added->damping, 2.0f);

    // The old instance is destroyed before a new one is placed. Instance() must then return the
    // placed one, not the destroyed one and not another added to the main camera, which still
    // exists.
    engine::Object::DestroyImmediate(*added);
    SmoothCameraAdvanced& placed = MakeFollower({0, 5, -10});
    EXPECT_EQ(SmoothCameraAdvanced::Instance().get(), &placed);
}

// The shipped prefab placed around the shipped bus: its target and bumper set by the scene, the
// camera taken under the bus at wake, the bus's own colliders no obstacle to the collider bumper.
TEST_F(CameraTest, TheFollowCameraPrefabFollowsTheBusItIsGiven) {
    // The values checked below come from the scene laid over the prefab: the distance is 14 here,
    // while the prefab alone starts at 3.
    engine::SceneManager::LoadSceneFile(BUSGAME_FIXTURE_DIR "/vehicle/follow_camera.json");
    engine::GameObject* bus = engine::GameObject::Find("Bus").get();
    engine::GameObject* camera = engine::GameObject::Find("FollowCamera").get();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(camera, nullptr);
    auto& follower = *camera->GetComponent<SmoothCameraAdvanced>();
    EXPECT_EQ(camera->transform().parent().get(), &bus->transform());
    EXPECT_EQ(follower.controls.size(), 5u);
    EXPECT_EQ(follower.distance.current(), 14.0f);
    EXPECT_EQ(follower.distance.max(), 20.0f);
    EXPECT_EQ(follower.height.max(), 5.0f);
    EXPECT_EQ(follower.bumper.collisionType, BumperCollisionType::Collider);
    EXPECT_EQ(follower.bumper.distanceCheck, 2.5f);

    RunSeconds(5.0f);
    // Measured in the bus's own frame, so the result holds even if the bus has moved or settled:
    // height 4 and distance 14 behind it.
    EXPECT_EQ(bus->transform().InverseTransformPoint(camera->transform().position()), Vector3(0, 4, -14));
    // The camera is a child of the bus and close to its colliders, so a hit here would mean that
    // the bus is blocking its own camera.
    EXPECT_FALSE(follower.bumper.isColliderHit);
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
}  // namespace vehicle_test
