/*
 * Covers mesh data and the two components that use it. MeshFilter and MeshRenderer can point at a
 * shared resource, and asking for mesh() or material() swaps it for a private instance that can be
 * changed without touching the resource. The tests change one side and then look at the other, and
 * also check that copying a component copies such instances rather than sharing them. A small quad
 * with easily traced corners serves as the model for the geometry checks.
 */
#include "platform/anim/mesh.h"

#include <gtest/gtest.h>

#include "platform/anim/mesh_filter.h"
#include "platform/anim/renderer.h"
#include "platform/scene/resources.h"
#include "tests/platform/core/core_fixture.h"

namespace {

using engine::Mesh;
using engine::Vector3;

// One quad facing the camera (-z) as two clockwise triangles.
std::unique_ptr<Mesh> Quad(std::string name = "Quad") {
    auto mesh = std::make_unique<Mesh>(std::move(name));
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The vertices must be set first, because indices are checked against them and refused when
    // out of range.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

using MeshTest = core_test::CoreTest;

TEST_F(MeshTest, NormalsOfClockwiseTrianglesFaceTheViewerAndBoundsCoverTheVertices) {
    auto mesh = Quad();
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // For the first triangle the edges from corner 0 are (0,1,0) and (1,1,0), and their cross
    // product is (0,0,-1), towards the viewer.
    for (const Vector3& normal : mesh->normals()) EXPECT_EQ(normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(mesh->bounds().min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(mesh->bounds().max(), (Vector3{1, 1, 0}));
}

TEST_F(MeshTest, SubMeshesKeepTheirOwnTrianglesAndBadIndicesChangeNothing) {
    auto mesh = Quad();
    mesh->SetSubMeshCount(2);
    // The second argument selects the submesh. The first one keeps its six indices, so the joined
    // list below has 6 + 3 = 9.
    mesh->SetTriangles({0, 2, 3}, 1);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->triangles().size(), 9u);

    // Four vertices allow indices 0 to 3, so 4 is refused, and two submeshes allow only 0 and 1.
    // The check after these shows that submesh 1 still has its earlier triangles.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 4}, 1), std::out_of_range);
    EXPECT_THROW(mesh->GetTriangles(2), std::out_of_range);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    // One normal for four vertices is refused, since normals go with vertices one to one.
    EXPECT_THROW(mesh->SetNormals({{0, 0, 1}}), std::invalid_argument);
}

TEST_F(MeshTest, FilterBendsItsOwnCopyAndLeavesTheSharedMeshAlone) {
    const auto shared = engine::Resources::Add("Body", Quad("Body"));
    auto& filter = engine::GameObject::Create("Bus").AddComponent<engine::MeshFilter>();
    filter.SetSharedMesh(shared);

    // The first call makes the private copy and installs it in the filter, and later calls return
    // that same one.
    const engine::Ref<Mesh> own = filter.mesh();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(own->name(), "Body Instance");
    EXPECT_EQ(filter.mesh(), own);  // one copy, made once
    // This is a separate vector, so the edit reaches the mesh only when it is set back.
    auto vertices = own->vertices();
    vertices[0] = {0, 0, 0.5f};
    own->SetVertices(vertices);
    EXPECT_EQ(shared->vertices()[0], (Vector3{0, 0, 0}));

    // The filter now holds a bent private mesh. The new filter must get the bent shape, but in a
    // mesh of its own, or bending one would bend both.
    auto& copy = engine::Object::Instantiate(filter);
    EXPECT_NE(copy.sharedMesh().get(), own.get());
    EXPECT_EQ(copy.sharedMesh()->vertices()[0], (Vector3{0, 0, 0.5f}));
}

TEST_F(MeshTest, RendererBoundsAreTheMeshBoxInTheWorld) {
    engine::GameObject& object = engine::GameObject::Create("Sign");
    object.transform().SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 0, 90));
    object.transform().SetLocalScale({2, 2, 2});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer.bounds().center, (Vector3{10, 0, 0})) << "no mesh: an empty box at the object";
    EXPECT_EQ(renderer.bounds().size(), Vector3::zero);

    auto mesh = Quad();
    // The renderer's box is built from the mesh's own bounds, so they are worked out before the
    // mesh is handed over.
    mesh->RecalculateBounds();
    auto& filter = object.AddComponent<engine::MeshFilter>();
    filter.SetMesh(std::move(mesh));
    // The unit quad, doubled and turned a quarter about z, lies 2 wide in y and 2 tall in x.
    EXPECT_EQ(renderer.bounds().min(), (Vector3{8, 0, 0}));
    // Corner (1,1,0) doubles to (2,2,0), turns to (-2,2,0) and moves to (8,2,0), while corner
    // (0,0,0) ends at (10,0,0). Hence x runs from 8 to 10 and y from 0 to 2.
    EXPECT_EQ(renderer.bounds().max(), (Vector3{10, 2, 0}));
}

TEST_F(MeshTest, RendererMaterialIsItsOwnInstance) {
    const auto paint = engine::Resources::Add("Paint", std::make_unique<engine::Material>("Paint"));
    auto& first = engine::GameObject::Create("A").AddComponent<engine::MeshRenderer>();
    auto& second = engine::GameObject::Create("B").AddComponent<engine::MeshRenderer>();
    first.SetSharedMaterial(paint);
    second.SetSharedMaterial(paint);

    first.material()->SetColor(engine::Color::red);

    EXPECT_EQ(first.material()->name(), "Paint (Instance)");
    EXPECT_EQ(paint->color(), engine::Color::white);
    // Read through sharedMaterial, because material() would give the second renderer an instance
    // of its own and no longer show the shared one.
    EXPECT_EQ(second.sharedMaterial()->color(), engine::Color::white);
    EXPECT_EQ(first.material()->color(), engine::Color::red);
}

TEST_F(MeshTest, ACopiedRendererHasItsOwnCopiesOfTheInstancesInTheirSlots) {
    const auto paint = engine::Resources::Add("Paint", std::make_unique<engine::Material>("Paint"));
    const auto chrome = engine::Resources::Add("Chrome", std::make_unique<engine::Material>("Chrome"));
    auto& renderer = engine::GameObject::Create("Bus").AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({paint, chrome});
    renderer.material()->SetColor(engine::Color::red);  // both slots hold instances now

    auto& copy = engine::Object::Instantiate(renderer);
    const auto& slots = copy.sharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[0].get(), renderer.sharedMaterials()[0].get());
    EXPECT_NE(slots[1].get(), renderer.sharedMaterials()[1].get());
    EXPECT_EQ(slots[0]->name(), "Paint (Instance)");
    EXPECT_EQ(slots[0]->color(), engine::Color::red);
    // If the copy did not count its slots as its own, this call would make yet another instance
    // and the pointers would differ.
    EXPECT_EQ(copy.material().get(), slots[0].get()) << "the copy's instances count as its own";

    copy.material()->SetColor(engine::Color::green);
    EXPECT_EQ(renderer.material()->color(), engine::Color::red);
    // With the original gone, the copy's second slot must still be usable, so its lifetime cannot
    // hang on the first renderer.
    engine::Object::DestroyImmediate(renderer.gameObject());
    EXPECT_EQ(copy.sharedMaterials()[1]->name(), "Chrome (Instance)") << "they outlive the original";
}

}  // namespace
