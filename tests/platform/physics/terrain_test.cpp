/*
 * Reads a terrain back from JSON files and from a live scene and checks it against known heights.
 * Three tests work on TerrainData alone: what Load returns, what its error text names, and how
 * reads outside the map fall back to the edge. The last puts the data into a scene through
 * MakeTerrain, where Terrain answers height samples and TerrainCollider stops a ray and a falling
 * box.
 */
#include "platform/physics/terrain.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/physics/terrain_collider.h"
#include "platform/physics/terrain_data.h"
#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::TerrainData;
using engine::Vector3;

std::filesystem::path Fixture(const char* name) {
    return std::filesystem::path(BUSGAME_FIXTURE_DIR) / "physics" / name;
}

class TerrainTest : public PhysicsTest {
  protected:
    // The fixture terrain with its corner at (-32, 0, -32): flat at 2 m for z < 0, then a ramp.
    engine::GameObject& MakeTerrain() {
        auto loaded = TerrainData::Load(Fixture("small_terrain.json"));
        // An ASSERT_ macro returns from its function without a value, which a function returning a
        // reference cannot do, so a failed load is recorded here and the helper goes on.
        EXPECT_TRUE(loaded.data) << loaded.error;
        engine::GameObject& object = engine::GameObject::Create("Terrain");
        object.transform().SetPosition({-32, 0, -32});
        object.AddComponent<engine::Terrain>().SetTerrainData(loaded.data);
        object.AddComponent<engine::TerrainCollider>().SetTerrainData(loaded.data);
        return object;
    }
};

TEST_F(TerrainTest, LoadsHeightsAndLayerWeightsFromItsFile) {
    const auto loaded = TerrainData::Load(Fixture("small_terrain.json"));
    ASSERT_TRUE(loaded.data) << loaded.error;
    const TerrainData& data = *loaded.data;
    EXPECT_EQ(data.heightmapResolution(), 17);
    EXPECT_TRUE(data.size() == Vector3(64, 10, 64));
    EXPECT_NEAR(data.GetHeight(3, 0), 2.0f, 1e-4f);
    EXPECT_NEAR(data.GetHeight(3, 16), 6.0f, 1e-4f);
    // Sample 12 of 16 along z: the ramp climbs from 2 m at sample 8 to 6 m at sample 16, so
    // halfway up is 4 m.
    EXPECT_NEAR(data.GetInterpolatedHeight(0.5f, 0.75f), 4.0f, 1e-3f);
    EXPECT_EQ(data.alphamapLayers(), 3);
    const engine::AlphaMap corner = data.GetAlphamaps(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(corner(0, 0, 0), 0.6f);
    EXPECT_FLOAT_EQ(corner(0, 0, 1), 0.4f);
    // Outside the map reads the nearest edge cell, never past the map.
    EXPECT_FLOAT_EQ(data.GetAlphamaps(99, -5, 1, 1)(0, 0, 1), 1.0f);
    EXPECT_FLOAT_EQ(data.GetAlphamaps(99, 99, 1, 1)(0, 0, 2), 1.0f);
}

TEST_F(TerrainTest, AMissingOrMalformedFileIsAnErrorNamingIt) {
    const auto missing = TerrainData::Load(Fixture("no_such_terrain.json"));
    EXPECT_FALSE(missing.data);
    EXPECT_NE(missing.error.find("no_such_terrain.json"), std::string::npos);
    const auto bad = std::filesystem::temp_directory_path() / "physics_bad_terrain.json";
    // Resolution 3 needs 3 x 3 = 9 heights and gets 2. The temporary stream closes at the end of
    // this statement, so the text is written out before Load reads it.
    std::ofstream(bad) << R"({"size": [10, 1, 10], "heightmapResolution": 3, "heights": [0, 0]})";
    const auto malformed = TerrainData::Load(bad);
    EXPECT_FALSE(malformed.data);
    EXPECT_NE(malformed.error.find("heights"), std::string::npos) << malformed.error;
    std::filesystem::remove(bad);
}

TEST_F(TerrainTest, PointsPastTheNumbersReadTheNearestEdge) {
    const auto loaded = TerrainData::Load(Fixture("small_terrain.json"));
    ASSERT_TRUE(loaded.data) << loaded.error;
    const TerrainData& data = *loaded.data;
    // A NaN fails every ordered comparison, so std::clamp would hand it back unchanged; here it
    // has to read as 0.
    EXPECT_EQ(data.GetInterpolatedHeight(std::nanf(""), 0.75f), data.GetInterpolatedHeight(0.0f, 0.75f));
    EXPECT_EQ(data.GetInterpolatedHeight(0.5f, -std::numeric_limits<float>::infinity()),
              data.GetInterpolatedHeight(0.5f, 0.0f));
    EXPECT_EQ(data.GetInterpolatedHeight(0.5f, std::numeric_limits<float>::infinity()),
              data.GetInterpolatedHeight(0.5f, 1.0f));
}

TEST_F(TerrainTest, ARayFindsTheGroundAndABoxComesToRestOnIt) {
    engine::GameObject& terrain = MakeTerrain();
    EXPECT_EQ(engine::Terrain::activeTerrain().get(), terrain.GetComponent<engine::Terrain>().get());
    engine::RaycastHit hit;
    // World x 0, z 16 lies 32 m and 48 m from the corner, which is 0.5 and 0.75 of the 64 m size:
    // the 4 m point of the ramp.
    ASSERT_TRUE(engine::Physics::Raycast({0, 50, 16}, Vector3::down, hit));
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f);
    EXPECT_TRUE(hit.collider->GetComponent<engine::TerrainCollider>());
    EXPECT_NEAR(terrain.GetComponent<engine::Terrain>()->SampleHeight({0, 0, 16}), 4.0f, 1e-3f);
    EXPECT_FALSE(engine::Physics::Raycast({0, 1, 16}, Vector3::up, hit));  // no back faces

    engine::GameObject& box = Box("Box", {0, 4, -10}, {1, 1, 1});
    Body(box);
    Step(200);
    // The flat 2 m ground plus half of the 1 m box.
    EXPECT_NEAR(box.transform().position().y, 2.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
