#include "platform/physics/mesh_collision_data.h"

#include "platform/physics/mesh_collider.h"
#include "platform/scene/reflection.h"

namespace engine {

// Adds to the MeshCollider registration in mesh_collider.cpp. It names the base again: a second
// RegisterComponent resets it, and the two files initialise in no fixed order.
static const auto meshColliderMesh = RegisterComponent<MeshCollider>("MeshCollider")
                                         .Base<Collider>()
                                         .Field("sharedMesh", &MeshCollider::SetSharedMesh);

std::shared_ptr<const CollisionMesh> CollisionMeshFrom(const Mesh& mesh) {
    auto collision = std::make_shared<CollisionMesh>();
    collision->vertices = mesh.vertices();
    collision->triangles = mesh.triangles();
    return collision;
}

void FieldTraits<std::shared_ptr<const CollisionMesh>>::Read(const FieldValue& value,
                                                             std::shared_ptr<const CollisionMesh>& out,
                                                             const BindContext& context) {
    Ref<Mesh> mesh;
    ReadField(value, mesh, context);
    out = mesh ? CollisionMeshFrom(*mesh) : nullptr;
}

}  // namespace engine
