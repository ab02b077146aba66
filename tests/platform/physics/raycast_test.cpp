/*
 * Fires rays along z or straight down at boxes and meshes, and checks which collider answers,
 * where the hit lies and what the filters let through. Queries go either through the whole world
 * (Physics::Raycast and RaycastAll) or through one collider's own Raycast, which ignores
 * everything else. Many queries follow directly on the creation of the objects with no Step
 * between, so a new collider must be visible to rays at once. Where a body is moved through its
 * transform, the test steps the world before it asks again. Layer names and material instances are
 * checked here as well.
 */
#include "platform/physics/physics.h"

#include "platform/physics/layer_mask.h"
#include "platform/physics/mesh_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public PhysicsTest {};

// A plain TEST without the fixture: the built-in layer table has to answer without this test
// booting a Player.
TEST(LayerMask, BuiltInNamesAndMasks) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), 4);
    // An unknown name gives -1, which must be tested for before it is used as a shift count.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    // GetMask drops unknown names instead of failing: layers 1 and 5 give 2 + 32 = 34, and "Nope"
    // adds no bit.
    EXPECT_EQ(engine::LayerMask::GetMask({"TransparentFX", "UI", "Nope"}), (1 << 1) | (1 << 5));
    EXPECT_EQ(engine::LayerMask::LayerToName(5), "UI");
}

TEST_F(RaycastTest, FindsTheClosestHitWithPointNormalDistanceAndCollider) {
    Box("Near", {0, 0, 5}, {2, 2, 2});
    Box("Far", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    // The box is centred at z = 5 and 2 m deep, so its near face is at z = 4 and the normal points
    // back at the ray.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The limit of 3 m ends short of the face at 4 m, so there is no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.0f));
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    // The second entry must be the farther box: the list runs from near to far.
    EXPECT_EQ(all[1].collider->gameObject().name(), "Far");
}

// Four boxes stand in line, with near faces at z = 2, 5, 8 and 11. Each case filters out the
// nearer ones in a different way, so the name of the box that is hit shows which filters worked.
TEST_F(RaycastTest, LayerMasksAndTriggersFilterHits) {
    engine::GameObject& zone = Box("Zone", {0, 0, 3}, {2, 2, 2});
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    engine::GameObject& water = Box("Water", {0, 0, 6}, {2, 2, 2});
    water.SetLayer(engine::LayerMask::NameToLayer("Water"));
    Box("Ignored", {0, 0, 9}, {2, 2, 2}).SetLayer(2);
    Box("Wall", {0, 0, 12}, {2, 2, 2});
    struct Case {
        // Bit n set means layer n can be hit.
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    // UseGlobal finds the trigger because queries hit triggers by default. Ignore then passes
    // through Zone to Water; the inverted mask removes Water and Ignored as well and leaves Wall;
    // the last mask holds only layer 2, so the two nearer boxes do not count.
    for (const Case c : {Case{Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Zone"},
                         Case{Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Water"},
                         Case{~engine::LayerMask::GetMask({"Water", "Ignore Raycast"}),
                              QueryTriggerInteraction::Ignore, "Wall"},
                         Case{engine::LayerMask::GetMask({"Ignore Raycast"}),
                              QueryTriggerInteraction::Collide, "Ignored"}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers)) << c.expected;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
    // With the global switch off, a call that names no trigger mode passes through Zone and
    // reaches Water.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Water");
}

// The ray starts at the centre of a box spanning z = -2 to 2 and leaves through its far face. That
// face is seen from behind and must not count, so the first hit is the box beyond.
TEST_F(RaycastTest, ARayStartingInsideAColliderDoesNotHitIt) {
    Box("Around", {0, 0, 0}, {4, 4, 4});
    Box("Beyond", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Beyond");
}

TEST_F(RaycastTest, ColliderRaycastSeesOnlyThatColliderAndFollowsItsBody) {
    engine::GameObject& front = Box("Front", {0, 0, 3}, {2, 2, 2});
    engine::GameObject& back = Box("Back", {0, 0, 8}, {2, 2, 2});
    Body(back).SetIsKinematic(true);
    RaycastHit hit;
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    // Front stands in the ray's way at z = 2, yet the query on back's collider reports back's own
    // face at 8 - 1 = 7.
    ASSERT_TRUE(back.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody()->gameObject().name(), "Back");
    // Front's face is 2 m away, past the 1.5 m limit.
    EXPECT_FALSE(front.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 1.5f));
    back.transform().SetPosition({0, 0, 20});
    // The step brings the collider to where the transform was moved; the face is then at 20 - 1 =
    // 19.
    Step();
    ASSERT_TRUE(back.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
}

// A long road box seen by short rays (a wheel's) anywhere along it, up to its far ends: the hit lies on
// the surface with the face's normal, and a ray just past an end misses. Alone and as a body's child.
TEST_F(RaycastTest, ShortRaysHitALongBoxExactlyToItsFarEnds) {
    struct Case {
        float length;
        float yaw;
        bool onBody;
    } const cases[] = {{50, 0, false},     {2000, 0, false}, {10000, 0, false},
                       {10000, 30, false}, {2000, 0, true},  {10000, 30, true}};
    // The box is 1 m high, so a centre at y = -0.5 puts the top face at y = 0.
    const Vector3 centre{100, -0.5f, 900};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.length << " m at " << c.yaw << " degrees" << (c.onBody ? " on a body" : ""));
        engine::GameObject& road = Box("Road", centre, {60, 1, c.length});
        const engine::Quaternion yaw = engine::Quaternion::Euler(0, c.yaw, 0);
        road.transform().SetRotation(yaw);
        if (c.onBody) Body(road).SetIsKinematic(true);
        const auto collider = road.GetComponent<engine::BoxCollider>();
        // Turns a place on the road (x across, z along) into a world point on its top face; 0.5 is
        // half the height.
        auto on = [&](float x, float z) { return centre + yaw * Vector3{x, 0.5f, z}; };
        const float end = c.length * 0.5f;
        // For 10000 m `end` is 5000, so the outermost samples lie at -4999.95 and 4999.95, 5 cm
        // inside the ends. The values across stay within the half width of 30.
        for (float along : {-end + 0.05f, -0.5f * end, 0.0f, 0.9f * end, end - 0.5f, end - 0.05f}) {
            for (float across : {-29.0f, 0.0f, 25.0f}) {
                // Starts 1.15 m above the surface and is cast for 1.3 m, so it reaches only 0.15 m
                // below the top.
                const engine::Ray down(on(across, along) + Vector3::up * 1.15f, Vector3::down);
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast(down, hit, 1.3f)) << along << ", " << across;
                EXPECT_NEAR(hit.distance, 1.15f, 1e-3f) << along << ", " << across;
                EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
                EXPECT_GT(hit.normal.y, 0.9999f);
                EXPECT_EQ(hit.collider.get(), collider.get());
                // The collider's own query must agree with the world's.
                ASSERT_TRUE(collider->Raycast(down, hit, 1.3f)) << along << ", " << across;
                EXPECT_NEAR(hit.distance, 1.15f, 1e-3f) << along << ", " << across;
            }
        }
        for (float beyond : {-end - 0.5f, end + 0.5f}) {
            const engine::Ray down(on(0, beyond) + Vector3::up * 1.15f, Vector3::down);
            RaycastHit hit;
            EXPECT_FALSE(Physics::Raycast(down, hit, 1.3f)) << beyond;
            EXPECT_FALSE(collider->Raycast(down, hit, 1.3f)) << beyond;
        }
        // Along the road into its far end face.
        const engine::Ray back(on(10, end + 5) - Vector3::up * 0.5f, yaw * Vector3::back);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(back, hit, 10.0f));
        // Floats near z = 5900 (900 + 5000) lie about 0.0005 apart, which takes up much of a 1 mm
        // tolerance; this one is 2 mm.
        EXPECT_NEAR(hit.distance, 5.0f, 2e-3f);
        // Compared with the turned forward axis, so the check also holds for the roads at 30
        // degrees.
        EXPECT_GT(Vector3::Dot(hit.normal, yaw * Vector3::forward), 0.9999f);
        // All roads share one centre, so a road left over would answer the next case's rays.
        engine::Engine::Reset(clock_);
    }
}

TEST_F(RaycastTest, AMeshColliderCanBeReplacedAndSkipsBadTriangles) {
    auto quad = [](float y) {
        auto mesh = std::make_shared<engine::CollisionMesh>();
        mesh->vertices = {{-5, y, -5}, {5, y, -5}, {5, y, 5}, {-5, y, 5}};
        // The order 0, 2, 1 makes the cross product of the edges point to +y, which gives the
        // upward normal checked below.
        mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 9};  // the last one points past the vertices
        return mesh;
    };
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    auto& collider = floor.AddComponent<engine::MeshCollider>();
    collider.SetSharedMesh(quad(0.0f));
    RaycastHit hit;
    // x = z lies on the diagonal that the two triangles share, so the ray must not slip through
    // between them.
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    collider.SetSharedMesh(quad(2.0f));
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    engine::GameObject& box = Box("Box", {0, 4, 0}, {1, 1, 1});
    Body(box);
    // Three seconds of falling: contacts must use the new mesh as well as rays, so the box rests
    // at 2 + 0.5 = 2.5.
    Step(150);
    EXPECT_NEAR(box.transform().position().y, 2.5f, 0.03f);
}

TEST_F(RaycastTest, MaterialInstanceIsNamedAfterTheSharedOne) {
    engine::PhysicMaterial grass("VehGrassPhysics");
    engine::GameObject& ground = Box("Ground", {0, 0, 0}, {1, 1, 1});
    auto collider = ground.GetComponent<engine::BoxCollider>();
    collider->SetSharedMaterial(&grass);
    EXPECT_EQ(collider->material().name(), "VehGrassPhysics (Instance)");
    // Read after material() was called: making the instance leaves the shared material in place.
    EXPECT_EQ(collider->sharedMaterial()->name(), "VehGrassPhysics");
}

}  // namespace
}  // namespace physics_test
