#pragma once
// Triangle data a MeshCollider collides with: vertices in the collider's local frame and three
// vertex indices per triangle. The engine has no render mesh type yet; when it has one, its
// vertices and triangles fill this. Shared and immutable once handed to a collider, so replacing a
// mesh means handing over a new one.

#include <vector>

#include "platform/core/math/vector3.h"

namespace engine {

struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
