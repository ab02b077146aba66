/*
 * Rewrites the mesh in Start: normals first, then each sub-mesh's triangles. The collider comes
 * last because its collision data is built from the finished mesh.
 */
#include "game/props/reverse_normals.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/mesh_collision_data.h"
#include "platform/scene/reflection.h"

namespace game {

void ReverseNormals::Start() {
    const engine::Ref<engine::MeshFilter> filter = GetComponent<engine::MeshFilter>();
    if (!filter) return;
    const engine::Ref<engine::Mesh> mesh = filter->mesh();
    if (!mesh) return;

    // This vector is a local copy, so the mesh keeps its old normals until SetNormals hands the
    // new ones back.
    std::vector<engine::Vector3> normals = mesh->normals();
    for (engine::Vector3& normal : normals) normal = -normal;
    mesh->SetNormals(std::move(normals));

    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
        std::vector<int> triangles = mesh->GetTriangles(subMesh);
        // Exchanging two of a triangle's three corners reverses its winding: 0, 1, 2 becomes 1, 0,
        // 2. Testing k + 1 keeps both indexes in range, and an empty list skips the loop.
        for (std::size_t k = 0; k + 1 < triangles.size(); k += 3) std::swap(triangles[k], triangles[k + 1]);
        mesh->SetTriangles(std::move(triangles), subMesh);
    }

    if (const engine::Ref<engine::MeshCollider> collider = GetComponent<engine::MeshCollider>())
        collider->SetSharedMesh(engine::CollisionMeshFrom(*mesh));
}

namespace {
const auto registration = engine::RegisterComponent<ReverseNormals>("ReverseNormals");
}  // namespace

}  // namespace game
