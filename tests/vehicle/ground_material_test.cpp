#include "vehicle/ground_material.h"

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "tests/vehicle/ground_fixture.h"

namespace vehicle_test {
namespace {

using vehicle_test::PrintTo;

using engine::Vector3;
using vehicle::GroundMaterial;

TEST(GroundMaterial, GripFactorDividesTheStiffnessBySoftness) {
    EXPECT_EQ(vehicle::GripFactor(GroundMaterial::Asphalt), 1.0f);
    EXPECT_EQ(vehicle::GripFactor(GroundMaterial::Sand), 2.0f);
    EXPECT_EQ(vehicle::GripFactor(GroundMaterial::Grass), 3.0f);
}

// A hit on a collider that is not a terrain (or on a terrain while splat maps are off) is told
// apart by the instance name of its material.
struct MaterialCase {
    const char* what;
    const char* slabMaterial;  // shared material of the hit slab, "" for none
    bool groundMaterialsLoaded;
    bool terrain;  // the hit is a terrain collider (read by its material: splat maps are off)
    GroundMaterial ground;
};

class GroundUnderCollider : public GroundTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(GroundUnderCollider, ReadsTheMaterialName) {
    const MaterialCase& c = GetParam();
    if (c.groundMaterialsLoaded) AddGroundMaterials();
    const auto grass = vehicle::LoadGrassPhysicsMaterial();
    const auto sand = vehicle::LoadSandPhysicsMaterial();
    ASSERT_EQ(bool(grass), c.groundMaterialsLoaded);

    engine::Ref<engine::PhysicMaterial> material;
    if (*c.slabMaterial != '\0') {
        material = engine::Resources::Load<engine::PhysicMaterial>(c.slabMaterial);
        if (!material) material = AddMaterial(c.slabMaterial);
    }
    engine::GameObject& ground =
        c.terrain ? TerrainPatch("Ground", {-20, 0, -20}, FlatData({40, 1, 40}, 4, {0, 0, 1}))
                  : Slab("Ground", 0, 0, 40);
    ground.GetComponent<engine::Collider>()->SetSharedMaterial(material);

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 2, 0}, Vector3::down, hit));
    EXPECT_EQ(vehicle::GroundUnder(hit, false, {0, 2, 0}, grass, sand), c.ground);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, GroundUnderCollider,
    ::testing::Values(MaterialCase{"no material", "", true, false, GroundMaterial::Asphalt},
                      MaterialCase{"grass", "VehGrassPhysics", true, false, GroundMaterial::Grass},
                      MaterialCase{"sand", "VehSandPhysics", true, false, GroundMaterial::Sand},
                      MaterialCase{"another material", "Ice", true, false, GroundMaterial::Asphalt},
                      MaterialCase{"grass material on a terrain with splat maps off", "VehGrassPhysics", true,
                                   true, GroundMaterial::Grass},
                      MaterialCase{"terrain without material, splat maps off", "", true, true,
                                   GroundMaterial::Asphalt},
                      MaterialCase{"materials missing from the resources", "VehGrassPhysics", false, false,
                                   GroundMaterial::Asphalt}),
    CaseName{});

TEST_F(GroundTest, AMissingGroundMaterialMatchesNoUnnamedSurface) {
    // An unnamed material's instance is " (Instance)", what a missing material's name would give.
    Slab("Ground", 0, 0, 40, engine::Resources::Add("Unnamed", std::make_unique<engine::PhysicMaterial>()));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 2, 0}, Vector3::down, hit));
    EXPECT_EQ(vehicle::GroundUnder(hit, false, {}, {}, {}), GroundMaterial::Asphalt);
}

}  // namespace
}  // namespace vehicle_test
