/*
 * Registers MeshCollider for scene data and turns its mesh into a Bullet shape. The setters store
 * a value and report the change through ShapeChanged; BuildShape reads the mesh, the convex flag
 * and the attached body to choose between hull and triangles, and returns a build without a shape
 * when nothing usable is there.
 */
#include "platform/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_build.h"
#include "platform/scene/reflection.h"

namespace engine {

// "sharedMesh" names a Mesh asset; that field comes with the mesh adapter (mesh_collision_data.h).
static const auto meshColliderType = RegisterComponent<MeshCollider>("MeshCollider")
                                         .Base<Collider>()
                                         .Field("convex", &MeshCollider::SetConvex);

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex_ = value;
    ShapeChanged();
}

detail::ShapeBuild MeshCollider::BuildShape(Vector3 scale) const {
    detail::ShapeBuild build;
    if (!mesh_ || mesh_->vertices.empty()) return build;
    const auto& vertices = mesh_->vertices;
    const int count = static_cast<int>(vertices.size());
    if (convex_ || attachedRigidbody()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // The scale goes into the points themselves. Passing false puts off the bounds, which are
        // computed once after the loop.
        for (const Vector3& v : vertices) hull->addPoint(detail::ToBt(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        build.shape = std::move(hull);
        return build;
    }
    auto triangles = std::make_shared<btTriangleMesh>();
    const auto& indices = mesh_->triangles;
    // An incomplete last triple is ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles->addTriangle(detail::ToBt(Vector3::Scale(vertices[a], scale)),
                               detail::ToBt(Vector3::Scale(vertices[b], scale)),
                               detail::ToBt(Vector3::Scale(vertices[c], scale)));
    }
    if (triangles->getNumTriangles() == 0) return build;
    build.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // Bullet's shape keeps only a pointer to the triangle data, so the build has to own it
    // alongside the shape.
    build.data = std::move(triangles);
    return build;
}

}  // namespace engine
