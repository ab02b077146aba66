// The shipped test ground and skidmark manager: what a wheel reads where, from the asset files.

#include <optional>

#include <gtest/gtest.h>

#include "platform/anim/mesh_filter.h"
#include "platform/anim/renderer.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/scene_loader.h"
#include "tests/vehicle/ground_fixture.h"
#include "vehicle/terrain_surface.h"
#include "vehicle/veh_skidmarks.h"

namespace vehicle_test {
namespace {

using engine::Vector3;
using vehicle::GroundMaterial;

class ShippedGround : public GroundTest {
  protected:
    // The base set-up runs first, so the asset root set here is the one in force when a test body
    // loads its files.
    void SetUp() override {
        GroundTest::SetUp();
        engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
    }
};

// Reads the layer map straight from its file, with no scene or ray involved, so a failure here
// points at the data and not at the ground lookup.
TEST_F(ShippedGround, TerrainLayersLieInBandsOfAsphaltSandGrassAndBlend) {
    const auto loaded =
        engine::TerrainData::Load(engine::AssetPaths::Resources() / "Terrains/VehTestGroundTerrain.json");
    ASSERT_TRUE(loaded.data) << loaded.error;
    const engine::TerrainData& data = *loaded.data;
    ASSERT_EQ(data.alphamapLayers(), 3);
    const Vector3 corner{30, 0, 0};  // where the test ground puts it
    // At z = 190 the heaviest layer weighs only 0.4. MainTexture still answers 0 there, while a
    // wheel in a blend band reads no ground at all, as the scene test below expects.
    struct Case {
        float z;
        int main;
        float heaviest;
    } const cases[] = {{10, 0, 1.0f}, {70, 1, 1.0f}, {120, 2, 1.0f}, {190, 0, 0.4f}};
    for (const Case& c : cases) {
        // x stays at 130, 100 m in from the corner, so only z chooses the band.
        const std::vector<float> mix = vehicle::TerrainSurface::GetTextureMix(data, corner, {130, 0, c.z});
        EXPECT_EQ(vehicle::TerrainSurface::MainTexture(mix), c.main) << c.z;
        EXPECT_FLOAT_EQ(mix[c.main], c.heaviest) << c.z;
    }
}

TEST_F(ShippedGround, SkidmarkManagerPrefabHasItsRingAndMesh) {
    engine::GameObject& manager = engine::SceneLoader::InstantiatePrefab("VehSkidmarksManager");
    const auto marks = manager.GetComponent<vehicle::VehSkidmarks>();
    ASSERT_TRUE(marks);
    // No frame has run yet, so the ring must have its full size as soon as the prefab is
    // instantiated.
    EXPECT_EQ(marks->skidmarkSections.size(), 1024u);
    EXPECT_TRUE(manager.GetComponent<engine::MeshFilter>()->mesh());
    const auto renderer = manager.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Materials/VehSkidmarks");
}

// Ray hits on the loaded test ground, read as a wheel of a controller with splat maps on reads them.
TEST_F(ShippedGround, EachAreaReadsAsItsGround) {
    engine::SceneLoader::Load(engine::AssetPaths::Scenes() / "VehTestGround.json", "VehTestGround");
    // The grass and sand fields at x = -80 lie outside the terrain, whose corner is at x = 30, so
    // there are no layers to read there; these physics materials are passed for such hits.
    const auto grass = vehicle::LoadGrassPhysicsMaterial();
    const auto sand = vehicle::LoadSandPhysicsMaterial();
    struct Case {
        const char* where;
        Vector3 at;
        std::optional<GroundMaterial> ground;
    } const cases[] = {
        {"road start", {0, 0, 0}, GroundMaterial::Asphalt},
        {"road far end", {-20, 0, 1850}, GroundMaterial::Asphalt},
        {"grass field", {-80, 0, 50}, GroundMaterial::Grass},
        {"sand field", {-80, 0, 150}, GroundMaterial::Sand},
        {"terrain asphalt band", {100, 0, 20}, GroundMaterial::Asphalt},
        {"terrain sand band", {100, 0, 70}, GroundMaterial::Sand},
        {"terrain grass band", {100, 0, 120}, GroundMaterial::Grass},
        {"terrain blend band", {100, 0, 180}, std::nullopt},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        // The ray starts 2 m above the point, and a miss ends the test because the checks below
        // read the hit.
        ASSERT_TRUE(engine::Physics::Raycast(c.at + Vector3(0, 2, 0), Vector3::down, hit)) << c.where;
        // All areas share the height y = 0; a hit elsewhere would mean the ray met something other
        // than the ground surface.
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << c.where;
        EXPECT_EQ(vehicle::GroundUnder(hit, true, c.at, grass, sand), c.ground) << c.where;
    }
}

}  // namespace
}  // namespace vehicle_test
