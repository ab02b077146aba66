/*
 * Checks how a position over a terrain becomes a list of layer weights, and how those weights
 * become a main texture and then a ground material. The first tests feed TerrainSurface hand-built
 * data and need no scene. The later ones place terrain patches in a GroundTest scene, where the
 * position-only calls read the active terrain while GroundUnder reads the terrain that a downward
 * ray hit. Patch order matters there, because the patch enabled last becomes the active one.
 */
#include "vehicle/terrain_surface.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "tests/vehicle/ground_fixture.h"
#include "vehicle/ground_material.h"

namespace vehicle_test {
namespace {

using vehicle_test::PrintTo;

using engine::Vector3;
using vehicle::GroundMaterial;
using vehicle::TerrainSurface;

// A 4 x 4 map over a 40 x 80 m terrain cornered at (10, 0, 20); each cell's two layers hold its
// own x and z, so a mix names the cell it came from.
engine::TerrainData CellCodedData() {
    engine::TerrainData data;
    // Four cells over 40 m and 80 m make each cell 10 m wide on x and 20 m on z.
    data.SetSize({40, 5, 80});
    std::vector<float> weights;
    // Weights go in with the layer varying fastest, then x, then z; swapping the loops would
    // exchange x and z in every mix read back.
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) weights.insert(weights.end(), {float(x), float(z)});
    data.SetAlphamaps(4, 4, 2, weights);
    return data;
}

struct CellCase {
    const char* what;
    Vector3 position;
    int x, z;
};

class TerrainCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(TerrainCell, ReadsTheCellUnderThePositionClampedToTheMap) {
    const CellCase& c = GetParam();
    const std::vector<float> mix = TerrainSurface::GetTextureMix(CellCodedData(), {10, 0, 20}, c.position);
    // An assertion rather than an expectation, since the next lines index both layers.
    ASSERT_EQ(mix.size(), 2u);
    EXPECT_EQ(mix[0], float(c.x));
    EXPECT_EQ(mix[1], float(c.z));
}

// Converting NaN or infinity to an integer is undefined in C++, so these inputs have to be settled
// before any cast to a cell index: NaN is expected in cell 0, the infinities in the last and first
// cell.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The inner cell (35, 85) lies 25 m and 65 m from the corner: 25 / 10 gives 2 and 65 / 20 gives 3.
// The far corner works out at 4 on both axes and is clamped to 3. Each axis clamps by itself, so
// (70, 45) gives 3 on x but still 1 on z.
INSTANTIATE_TEST_SUITE_P(
    Positions, TerrainCell,
    ::testing::Values(CellCase{"origin corner", {10, 0, 20}, 0, 0},
                      CellCase{"just inside the first cell", {19.9f, 3, 39.9f}, 0, 0},
                      CellCase{"cell boundary", {20, 0, 40}, 1, 1}, CellCase{"inner cell", {35, 0, 85}, 2, 3},
                      CellCase{"far corner, exactly on the edge", {50, 0, 100}, 3, 3},
                      CellCase{"just before the corner, truncated towards zero", {9.5f, 0, 19.5f}, 0, 0},
                      CellCase{"far before the corner", {-500, 0, -900}, 0, 0},
                      CellCase{"far beyond the terrain", {900, 0, 5000}, 3, 3},
                      CellCase{"beside it on x only", {70, 0, 45}, 3, 1},
                      CellCase{"not a number", {kNaN, 0, kNaN}, 0, 0},
                      CellCase{"infinitely far", {kInf, 0, -kInf}, 3, 0}),
    CaseName{});

// A later layer wins only by being strictly heavier, so {0.1, 0.45, 0.45} gives 1. An empty or
// all-zero mix gives 0, and even 1e-6 beats zeros.
TEST(TerrainSurface, MainTextureIsTheHeaviestLayerWithTiesToTheLower) {
    struct Case {
        std::vector<float> mix;
        int main;
    } const cases[] = {
        {{0.2f, 0.7f, 0.1f}, 1},   {{0.1f, 0.1f, 0.8f}, 2}, {{0.4f, 0.4f, 0.2f}, 0},
        {{0.1f, 0.45f, 0.45f}, 1}, {{0, 0, 0}, 0},          {{}, 0},
        {{0.0f, 0.0f, 1e-6f}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerrainSurface::MainTexture(c.mix), c.main) << ::testing::PrintToString(c.mix);
}

// Any index outside the mix, negative ones included, reads as 0, so callers can ask for a third
// layer without checking how many there are.
TEST(TerrainSurface, LayersAMixLacksWeighNothing) {
    const std::vector<float> twoLayers{0.25f, 0.75f};
    EXPECT_EQ(TerrainSurface::Weight(twoLayers, 1), 0.75f);
    EXPECT_EQ(TerrainSurface::Weight(twoLayers, 2), 0.0f);
    EXPECT_EQ(TerrainSurface::Weight(twoLayers, -1), 0.0f);
    EXPECT_EQ(TerrainSurface::Weight({}, 0), 0.0f);
}

TEST(TerrainSurface, DataWithoutLayersGivesAnEmptyMix) {
    engine::TerrainData bare;
    EXPECT_TRUE(TerrainSurface::GetTextureMix(bare, {}, {1, 0, 1}).empty());
}

using TerrainSurfaceScene = GroundTest;

TEST_F(TerrainSurfaceScene, NoActiveTerrainGivesAnEmptyMix) {
    EXPECT_TRUE(TerrainSurface::GetTextureMix(Vector3{1, 0, 1}).empty());
    // 0 is also the index of a real first layer, so this result alone does not tell a missing
    // terrain from layer 0; the empty mix does.
    EXPECT_EQ(TerrainSurface::GetMainTexture({1, 0, 1}), 0);
}

TEST_F(TerrainSurfaceScene, ActiveTerrainIsTheOneEnabledLast) {
    TerrainPatch("Sand", {0, 0, 0}, FlatData({50, 1, 50}, 8, {0.1f, 0.9f, 0.0f}));
    EXPECT_EQ(TerrainSurface::GetMainTexture({5, 0, 5}), 1);
    engine::GameObject& grass =
        TerrainPatch("Grass", {100, 0, 0}, FlatData({50, 1, 50}, 8, {0.0f, 0.2f, 0.8f}));
    // The active terrain's map is read even for a position over the other terrain.
    EXPECT_EQ(TerrainSurface::GetMainTexture({5, 0, 5}), 2);
    // Disabling the active terrain hands the role back to the one still enabled.
    grass.SetActive(false);
    EXPECT_EQ(TerrainSurface::GetMainTexture({5, 0, 5}), 1);
}

// The ground under a ray: the terrain the ray hit is the one sampled, whichever terrain is active,
// and a terrain with fewer than three layers reads the missing ones as 0.
struct HitCase {
    const char* what;
    std::vector<float> hitWeights;
    std::optional<GroundMaterial> ground;
};

// GroundTest already is the test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GroundUnderTerrain : public GroundTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(GroundUnderTerrain, SamplesTheHitTerrain) {
    const HitCase& c = GetParam();
    TerrainPatch("Hit", {0, 0, 0}, FlatData({50, 1, 50}, 8, c.hitWeights));
    // Enabled last, so active: its grass must not be what the hit reads.
    TerrainPatch("Elsewhere", {100, 0, 0}, FlatData({50, 1, 50}, 8, {0.0f, 0.0f, 1.0f}));

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({10, 2, 10}, Vector3::down, hit));
    ASSERT_EQ(hit.collider->gameObject().name(), "Hit");
    // Both physics materials are left empty, so the expected ground has to come from the terrain's
    // layers.
    EXPECT_EQ(vehicle::GroundUnder(hit, true, {10, 2, 10}, {}, {}), c.ground);
}

// A layer decides the ground only above one half: 0.7 of sand does, 0.5 does not, although
// MainTexture would still name a layer for that mix.
INSTANTIATE_TEST_SUITE_P(Layers, GroundUnderTerrain,
                         ::testing::Values(HitCase{"asphalt", {0.9f, 0.1f, 0.0f}, GroundMaterial::Asphalt},
                                           HitCase{"sand", {0.2f, 0.8f, 0.0f}, GroundMaterial::Sand},
                                           HitCase{"grass", {0.0f, 0.3f, 0.7f}, GroundMaterial::Grass},
                                           HitCase{"no layer over half", {0.4f, 0.3f, 0.3f}, std::nullopt},
                                           HitCase{
                                               "exactly half is not over", {0.5f, 0.5f, 0.0f}, std::nullopt},
                                           HitCase{"two layers, sand", {0.3f, 0.7f}, GroundMaterial::Sand},
                                           HitCase{"two layers, none over half", {0.5f, 0.5f}, std::nullopt},
                                           HitCase{"one layer", {1.0f}, GroundMaterial::Asphalt}),
                         CaseName{});

}  // namespace
}  // namespace vehicle_test
