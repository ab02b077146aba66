// The built-in meshes: each has the original engine's size, every triangle winds clockwise seen
// from the side its normals face (so a renderer's front faces and the lighting agree), and scene
// data finds them by name, though a resource file of the same name comes first.
#include "platform/anim/primitive_meshes.h"

#include <gtest/gtest.h>

#include "platform/scene/resources.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

TEST(PrimitiveMeshes, EachHasItsSizeAndWindsClockwiseTowardsItsNormals) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    } const cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}},
        {PrimitiveType::Quad, {1, 1, 0}},
    };
    // Each shape is centred on the origin, so its size alone fixes its box. The plane and the quad
    // are flat and have a zero on one axis.
    for (const Case& c : cases) {
        const auto mesh = engine::MakePrimitiveMesh(c.type);
        const std::string name(engine::PrimitiveMeshName(c.type));
        EXPECT_EQ(mesh->name(), name);
        EXPECT_EQ(mesh->bounds().center, Vector3::zero) << name;
        EXPECT_EQ(mesh->bounds().size(), c.size) << name;
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        // The indices of the whole mesh in one list, three for each triangle.
        const std::vector<int> triangles = mesh->triangles();
        ASSERT_FALSE(triangles.empty()) << name;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto d = static_cast<std::size_t>(triangles[i + 2]);
            // The cross product of two edges points to the side from which the corners run
            // clockwise, and its length is twice the triangle's area.
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]);
            // Where corners coincide the area is zero and the product has no direction to test.
            if (face.magnitude() < 1e-6f) continue;  // at a pole of the sphere
            // The sum of the corner normals stands in for their average, since only the sign
            // matters. A positive product means that winding and normals agree on the front.
            EXPECT_GT(Vector3::Dot(face, n[a] + n[b] + n[d]), 0.0f) << name << " triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMeshes, SceneDataFindsThemByNameAfterAnyFileOfThatName) {
    testing_support::EngineHarness harness;
    const auto cube = engine::Resources::Load<Mesh>("Primitives/Cube");
    ASSERT_TRUE(cube);
    // 24 is four corners for each of the six faces, which lets each face keep its own normals at
    // shared edges.
    EXPECT_EQ(cube->vertexCount(), 24);
    EXPECT_EQ(cube.get(), engine::Resources::Load<Mesh>("Primitives/Cube").get())
        << "loaded once, then cached";
    EXPECT_FALSE(engine::Resources::Load<Mesh>("Primitives/Teapot"));

    harness.UseAssets(testing_support::EngineHarness::FixtureDir() / "scene");
    // The built-in cube is still cached from above and would be returned again, so the cache is
    // emptied before the file can be found.
    engine::Resources::UnloadAll();
    const auto fromFile = engine::Resources::Load<Mesh>("Primitives/Cube");
    ASSERT_TRUE(fromFile);
    // Three vertices instead of 24 show that the mesh came from the fixture file.
    EXPECT_EQ(fromFile->vertexCount(), 3);
    // With these assets in use the sphere still comes out as the built-in one, a grid of 13 by 25,
    // or 325 vertices.
    EXPECT_EQ(engine::Resources::Load<Mesh>("Primitives/Sphere")->vertexCount(), 13 * 25);
}

TEST(PrimitiveMeshes, AMeshsRevisionFollowsEveryChangeButNotARefusedOne) {
    auto mesh = engine::MakePrimitiveMesh(PrimitiveType::Quad);
    std::uint64_t revision = mesh->revision();
    // Tells whether the revision moved since the last check and then takes the new value as the
    // base, so each step below is judged alone.
    const auto changed = [&] {
        const bool moved = mesh->revision() != revision;
        revision = mesh->revision();
        return moved;
    };
    // Setting the same vertices again still counts as a change: the revision follows the call, not
    // a comparison of the data.
    mesh->SetVertices(mesh->vertices());
    EXPECT_TRUE(changed());
    mesh->SetColors(std::vector<engine::Color>(4, engine::Color::red));
    EXPECT_TRUE(changed());
    // The quad has no vertex 9. A refused call must leave the revision alone, so that whoever
    // watches it sees no change where there was none.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 9}), std::out_of_range);
    EXPECT_FALSE(changed());
    EXPECT_THROW(mesh->SetNormals({Vector3::up}), std::invalid_argument);
    EXPECT_FALSE(changed());
    mesh->Clear();
    EXPECT_TRUE(changed());
    // A copy holds the same data and so starts from the same revision, not from a fresh count.
    const Mesh copy(*mesh);
    EXPECT_EQ(copy.revision(), mesh->revision());
}

}  // namespace
