// Physics components and assets from scene data: every registered field lands on the component,
// nested structs keep the members the data leaves out, materials and terrains come from their
// asset files, and bad data names the file and the object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/engine_harness.h"

namespace physics_test {
namespace {

using engine::Vector3;
using testing_support::EngineHarness;

// A new harness for each test. The asset folder has to be set before the scene loads, because the
// scene refers to materials, meshes and terrains by name and those names are looked up while it
// loads.
class PhysicsSceneData : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.UseAssets(EngineHarness::FixtureDir() / "physics");
        harness.LoadFixture("physics/scenes/vehicle_parts.json");
    }

    EngineHarness harness;
};

// Compares two curves member by member. A failure in here reports this helper's own line, not the
// caller's, so `which` is streamed to tell the forward curve from the sideways one.
void ExpectCurve(const engine::WheelFrictionCurve& curve, const engine::WheelFrictionCurve& expected,
                 const char* which) {
    EXPECT_FLOAT_EQ(curve.extremumSlip, expected.extremumSlip) << which;
    EXPECT_FLOAT_EQ(curve.extremumValue, expected.extremumValue) << which;
    EXPECT_FLOAT_EQ(curve.asymptoteSlip, expected.asymptoteSlip) << which;
    EXPECT_FLOAT_EQ(curve.asymptoteValue, expected.asymptoteValue) << which;
    EXPECT_FLOAT_EQ(curve.stiffness, expected.stiffness) << which;
}

// The numbers checked here are those written in vehicle_parts.json, so an edit to that scene has
// to be matched here.
TEST_F(PhysicsSceneData, EveryFieldLands) {
    const auto& body = harness.Get<engine::Rigidbody>("Car");
    EXPECT_FLOAT_EQ(body.mass(), 1200.0f);
    EXPECT_FLOAT_EQ(body.drag(), 0.1f);
    EXPECT_FLOAT_EQ(body.angularDrag(), 0.5f);
    EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 20.0f);
    EXPECT_FALSE(body.useGravity());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.constraints(), engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(body.centerOfMass(), Vector3(0, -0.4f, 0.2f));

    // Names with a slash are paths from a root object: the wheel sits on a child of "Car", while
    // the Rigidbody is on "Car" itself.
    const auto& wheel = harness.Get<engine::WheelCollider>("Car/Wheel");
    EXPECT_EQ(wheel.center(), Vector3(0, 0.1f, 0));
    EXPECT_FLOAT_EQ(wheel.radius(), 0.45f);
    EXPECT_FLOAT_EQ(wheel.suspensionDistance(), 0.25f);
    EXPECT_FLOAT_EQ(wheel.forceAppPointDistance(), 0.1f);
    EXPECT_FLOAT_EQ(wheel.mass(), 30.0f);
    EXPECT_FLOAT_EQ(wheel.wheelDampingRate(), 1.5f);
    EXPECT_FLOAT_EQ(wheel.suspensionSpring().spring, 40000.0f);
    EXPECT_FLOAT_EQ(wheel.suspensionSpring().damper, 3000.0f);
    // The expected value comes from a default-built JointSpring and not from a literal, so a
    // change of the default does not break the check.
    EXPECT_FLOAT_EQ(wheel.suspensionSpring().targetPosition, engine::JointSpring{}.targetPosition)
        << "a member the data leaves out keeps its value";
    ExpectCurve(wheel.forwardFriction(), {0.3f, 1.2f, 0.9f, 0.6f, 1.5f}, "forward");
    // The sideways curve is given only in part. The expected curve therefore starts from the
    // default and replaces the stiffness alone; a loader that built the struct from zeros would
    // fail on the other four members.
    engine::WheelFrictionCurve sideways = engine::WheelFrictionCurve::DefaultSideways();
    sideways.stiffness = 0.8f;
    ExpectCurve(wheel.sidewaysFriction(), sideways, "sideways");
    // Compared by address: the wheel has no body of its own and must find the one on its parent.
    EXPECT_EQ(wheel.attachedRigidbody().get(), &body);

    const auto& capsule = harness.Get<engine::CapsuleCollider>("Car/Body");
    EXPECT_EQ(capsule.center(), Vector3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(capsule.radius(), 0.6f);
    EXPECT_FLOAT_EQ(capsule.height(), 3.0f);
    EXPECT_EQ(capsule.direction(), 2);
    // The same child object carries both a capsule and a sphere, so the component type is what
    // selects the collider.
    const auto& sphere = harness.Get<engine::SphereCollider>("Car/Body");
    EXPECT_EQ(sphere.center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(sphere.radius(), 0.7f);

    const auto& puddle = harness.Get<engine::BoxCollider>("Puddle");
    EXPECT_EQ(puddle.center(), Vector3(0, 0.25f, 0));
    EXPECT_EQ(puddle.size(), Vector3(4, 0.5f, 6));
    EXPECT_TRUE(puddle.isTrigger());
    ASSERT_TRUE(puddle.sharedMaterial());
    // Pointer equality, not equal values: the collider must hold the very asset that Resources
    // hands out under this name, not a private copy.
    EXPECT_EQ(puddle.sharedMaterial().get(), engine::Resources::Load<engine::PhysicMaterial>("Ice").get());

    const auto& ramp = harness.Get<engine::MeshCollider>("Ramp");
    EXPECT_TRUE(ramp.convex());
    EXPECT_TRUE(ramp.isTrigger());
    EXPECT_FALSE(ramp.enabled());
    // ASSERT and not EXPECT, since the lines below dereference the mesh.
    ASSERT_TRUE(ramp.sharedMesh());
    EXPECT_EQ(ramp.sharedMesh()->vertices.size(), 4u);
    // Nine indices, thus three triangles over the four vertices. The comparison includes the
    // order, so the sub-meshes must be joined one after another in a single list.
    EXPECT_EQ(ramp.sharedMesh()->triangles, (std::vector<int>{0, 1, 2, 0, 3, 1, 0, 2, 3}))
        << "every sub-mesh's triangles";
}

TEST_F(PhysicsSceneData, TerrainAndItsColliderShareTheDataTheyName) {
    const auto& terrain = harness.Get<engine::Terrain>("Field");
    const auto& collider = harness.Get<engine::TerrainCollider>("Field");
    ASSERT_TRUE(terrain.terrainData());
    // Both components name the same asset and must end up with one shared object; otherwise the
    // ground that is sampled and the ground that is collided with could drift apart.
    EXPECT_EQ(terrain.terrainData(), collider.terrainData());
    EXPECT_NEAR(terrain.SampleHeight({0, 0, 0}), 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(terrain.terrainData()->GetAlphamaps(0, 0, 1, 1)(0, 0, 1), 0.75f);

    // The components own the data with the assets: it outlives an unload of them.
    engine::Resources::UnloadAll();
    EXPECT_NEAR(terrain.SampleHeight({0, 0, 0}), 2.5f, 1e-4f);
}

TEST_F(PhysicsSceneData, AColliderMaterialIsItsAssetNamedAsAnInstance) {
    // Not const like the other lookups, because material() hands out a reference through which the
    // caller may change the surface.
    auto& puddle = harness.Get<engine::BoxCollider>("Puddle");
    EXPECT_EQ(puddle.sharedMaterial()->name(), "Ice");
    // Asking for material() gives the collider its own instance: the name gains a suffix and the
    // three surface values are carried over. RaycastTest.MaterialInstanceIsNamedAfterTheSharedOne
    // checks that the shared asset stays in place afterwards.
    engine::PhysicMaterial& material = puddle.material();
    EXPECT_EQ(material.name(), "Ice (Instance)");
    EXPECT_FLOAT_EQ(material.dynamicFriction, 0.05f);
    EXPECT_FLOAT_EQ(material.staticFriction, 0.1f);
    EXPECT_FLOAT_EQ(material.bounciness, 0.2f);
}

// Writes each broken scene to a temporary file, loads it and searches the text of the SceneError.
// The first case has its mistake in the scene itself; the others name an asset whose own file is
// bad, so the error must point at the object and field that asked for it.
TEST_F(PhysicsSceneData, BadDataNamesTheFileAndTheObject) {
    struct Case {
        const char* scene;
        // Fragments that must each occur somewhere in the message; their order is not checked.
        std::vector<std::string> expected;
        const char* logged;  // a line the asset loader logs as well, if any
    } const cases[] = {
        {R"({"objects": [{"name": "Car", "children": [{"name": "Wheel", "components": [
             {"type": "WheelCollider", "forwardFriction": {"stifness": 2}}]}]}]})",
         {"object 'Car/Wheel'", "WheelCollider.forwardFriction",
          "unknown field 'stifness' of WheelFrictionCurve"},
         nullptr},
        {R"({"objects": [{"name": "Mat", "components": [{"type": "BoxCollider", "sharedMaterial": "Misspelt"}]}]})",
         {"object 'Mat'", "BoxCollider.sharedMaterial", "'Misspelt'"},
         "Misspelt.json: unknown key 'frction'"},
        {R"({"objects": [{"name": "Mat", "components": [{"type": "BoxCollider", "sharedMaterial": "Overflow"}]}]})",
         {"object 'Mat'", "BoxCollider.sharedMaterial", "'Overflow'"},
         "Overflow.json:1:16: a number past the range of a double"},
        {R"({"objects": [{"name": "Field", "components": [{"type": "TerrainCollider", "terrainData": "Terrains/Tiny"}]}]})",
         {"object 'Field'", "TerrainCollider.terrainData", "'Terrains/Tiny'"},
         "Tiny.json: \"size\": expected sides from 0.01 to 100000 m"},
        {R"({"objects": [{"name": "Field", "components": [{"type": "Terrain", "terrainData": "Terrains/HugeResolution"}]}]})",
         {"object 'Field'", "Terrain.terrainData", "'Terrains/HugeResolution'"},
         "HugeResolution.json: \"heightmapResolution\": expected a whole number, got a number"},
    };
    const auto file =
        std::filesystem::temp_directory_path() /
        ("physics_bad_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it. Opening it also truncates, so one path serves all the
        // cases.
        std::ofstream(file) << c.scene;
        try {
            engine::SceneLoader::Load(file, "bad");
            // Without this a scene that loads by mistake would pass unnoticed. It does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.scene;
        } catch (const engine::SceneError& error) {
            const std::string message = error.what();
            // The scene is passed by path, and the message has to contain at least the file's
            // name.
            EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
            for (const std::string& part : c.expected)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        if (c.logged != nullptr) {
            // The log is not cleared between cases, but each expected line begins with its own
            // asset's file name, so a line from an earlier case cannot satisfy a later one.
            EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, c.logged)) << c.logged;
        }
    }
    // Reached after failed checks too, as the loop uses only checks that let the test go on.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace physics_test
