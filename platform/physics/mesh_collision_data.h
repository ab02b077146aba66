#pragma once
// The bridge from render meshes to mesh colliders: a CollisionMesh made from a Mesh (its vertices
// and every sub-mesh's triangles, copied, so later edits of the mesh need a new one), and the scene
// data form of MeshCollider's "sharedMesh", a Mesh asset name (or null for none).
//
// It lives in its own library, engine_physics_mesh, so the physics needs nothing of the render
// side; programs that load scenes link it with the other registrations.

#include <memory>

#include "platform/anim/mesh.h"
#include "platform/physics/collision_mesh.h"
#include "platform/scene/field_traits.h"

namespace engine {

std::shared_ptr<const CollisionMesh> CollisionMeshFrom(const Mesh& mesh);

template <>
struct FieldTraits<std::shared_ptr<const CollisionMesh>> {
    static void Read(const FieldValue& value, std::shared_ptr<const CollisionMesh>& out,
                     const BindContext& context);
};

}  // namespace engine
