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

TEST(LayerMask, BuiltInNamesAndMasks) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(engine::LayerMask::GetMask({"TransparentFX", "UI", "Nope"}), (1 << 1) | (1 << 5));
    EXPECT_EQ(engine::LayerMask::LayerToName(5), "UI");
}

TEST_F(RaycastTest, FindsTheClosestHitWithPointNormalDistanceAndCollider) {
    Box("Near", {0, 0, 5}, {2, 2, 2});
    Box("Far", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.0f));
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->gameObject().name(), "Far");
}

TEST_F(RaycastTest, LayerMasksAndTriggersFilterHits) {
    engine::GameObject& zone = Box("Zone", {0, 0, 3}, {2, 2, 2});
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    engine::GameObject& water = Box("Water", {0, 0, 6}, {2, 2, 2});
    water.SetLayer(engine::LayerMask::NameToLayer("Water"));
    Box("Ignored", {0, 0, 9}, {2, 2, 2}).SetLayer(2);
    Box("Wall", {0, 0, 12}, {2, 2, 2});
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    for (const Case c : {Case{Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "Zone"},
                         Case{Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Water"},
                         Case{~engine::LayerMask::GetMask({"Water", "Ignore Raycast"}), QueryTriggerInteraction::Ignore, "Wall"},
                         Case{engine::LayerMask::GetMask({"Ignore Raycast"}), QueryTriggerInteraction::Collide, "Ignored"}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers)) << c.expected;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Water");
}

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
    ASSERT_TRUE(back.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody()->gameObject().name(), "Back");
    EXPECT_FALSE(front.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 1.5f));
    back.transform().SetPosition({0, 0, 20});
    Step();
    ASSERT_TRUE(back.GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 100.0f));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
}

TEST_F(RaycastTest, AMeshColliderCanBeReplacedAndSkipsBadTriangles) {
    auto quad = [](float y) {
        auto mesh = std::make_shared<engine::CollisionMesh>();
        mesh->vertices = {{-5, y, -5}, {5, y, -5}, {5, y, 5}, {-5, y, 5}};
        mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 9};  // the last one points past the vertices
        return mesh;
    };
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    auto& collider = floor.AddComponent<engine::MeshCollider>();
    collider.SetSharedMesh(quad(0.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    collider.SetSharedMesh(quad(2.0f));
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    engine::GameObject& box = Box("Box", {0, 4, 0}, {1, 1, 1});
    Body(box);
    Step(150);
    EXPECT_NEAR(box.transform().position().y, 2.5f, 0.03f);
}

TEST_F(RaycastTest, MaterialInstanceIsNamedAfterTheSharedOne) {
    engine::PhysicMaterial grass("VehGrassPhysics");
    engine::GameObject& ground = Box("Ground", {0, 0, 0}, {1, 1, 1});
    auto collider = ground.GetComponent<engine::BoxCollider>();
    collider->SetSharedMaterial(&grass);
    EXPECT_EQ(collider->material().name(), "VehGrassPhysics (Instance)");
    EXPECT_EQ(collider->sharedMaterial()->name(), "VehGrassPhysics");
}

}  // namespace
}  // namespace physics_test
