#pragma once
// MeshCollider: collides with a triangle mesh. A static collider uses the triangles as they are;
// `convex`, or a collider that moves with a rigid body (concave shapes cannot collide with each
// other in Bullet), uses their convex hull instead. Triangles with an index outside the vertex list
// are skipped. An empty mesh collides with nothing.

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace engine {

class MeshCollider final : public Collider {
  public:
    std::shared_ptr<const CollisionMesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool value);

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
