#include "game/props/reverse_normals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/resources.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

using engine::Mesh;
using engine::Vector3;

// Two quads facing -z, one per sub-mesh, each as two clockwise triangles.
std::unique_ptr<Mesh> TwoQuads() {
    auto mesh = std::make_unique<Mesh>("TwoQuads");
    mesh->SetVertices(
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0}});
    mesh->SetNormals(std::vector<Vector3>(8, Vector3{0, 0, -1}));
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    return mesh;
}

// tests/fixtures/game/inside_out.json over the mesh "TwoQuads": "Dome" has a filter, a collider
// and the component; "Twin" shows the same mesh; "Bare" has an empty filter, "Loose" none.
class ReverseNormalsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        asset_ = engine::Resources::Add("TwoQuads", TwoQuads());
        harness_.LoadFixture("game/inside_out.json");
    }
    engine::MeshCollider& Collider(const char* path) const {
        return harness_.Get<engine::MeshCollider>(path);
    }

    testing_support::EngineHarness harness_;
    engine::Ref<Mesh> asset_;
};

TEST_F(ReverseNormalsTest, TurnsTheObjectsOwnMeshInsideOutInEverySubMesh) {
    harness_.RunFrames(1);
    const engine::Ref<Mesh> own = harness_.Get<engine::MeshFilter>("Dome").sharedMesh();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), asset_.get());
    EXPECT_EQ(own->normals(), std::vector<Vector3>(8, Vector3(0, 0, 1)));
    EXPECT_EQ(own->GetTriangles(0), (std::vector<int>{1, 0, 2, 2, 0, 3}));
    EXPECT_EQ(own->GetTriangles(1), (std::vector<int>{5, 4, 6, 6, 4, 7}));
    EXPECT_EQ(own->vertices(), asset_->vertices());

    // The asset, and so the other object showing it, keeps its faces.
    EXPECT_EQ(harness_.Get<engine::MeshFilter>("Twin").sharedMesh(), asset_);
    EXPECT_EQ(asset_->normals(), std::vector<Vector3>(8, Vector3(0, 0, -1)));
    EXPECT_EQ(asset_->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(asset_->GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));

    // The collider takes the reversed triangles of both sub-meshes.
    const auto collision = Collider("Dome").sharedMesh();
    ASSERT_TRUE(collision);
    EXPECT_EQ(collision->vertices, asset_->vertices());
    EXPECT_EQ(collision->triangles, (std::vector<int>{1, 0, 2, 2, 0, 3, 5, 4, 6, 6, 4, 7}));
}

TEST_F(ReverseNormalsTest, WithoutAMeshTheColliderKeepsItsOwn) {
    const auto bare = Collider("Bare").sharedMesh();
    const auto loose = Collider("Loose").sharedMesh();
    ASSERT_TRUE(bare);
    ASSERT_TRUE(loose);
    harness_.RunFrames(1);
    EXPECT_EQ(Collider("Bare").sharedMesh(), bare);
    EXPECT_EQ(Collider("Loose").sharedMesh(), loose);
    EXPECT_FALSE(harness_.Get<engine::MeshFilter>("Bare").sharedMesh());
    EXPECT_EQ(harness_.log().Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(harness_.log().Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace game
