#pragma once
// The built-in meshes, as the original engine ships them, for scene data to name as assets:
//   "Primitives/Cube"      1 x 1 x 1, centred
//   "Primitives/Sphere"    diameter 1, centred
//   "Primitives/Cylinder"  diameter 1, height 2 along y, centred
//   "Primitives/Plane"     10 x 10 in x and z, facing up
//   "Primitives/Quad"      1 x 1 in x and y, facing -z (towards a camera that looks along +z)
// Faces are flat where the shape has edges (each face has its own vertices), smooth on the round
// parts; triangles wind clockwise seen from the front, as Mesh::RecalculateNormals expects.

#include <memory>
#include <string_view>

#include "platform/anim/mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Plane, Quad };

std::unique_ptr<Mesh> MakePrimitiveMesh(PrimitiveType type);
// The asset name of a primitive ("Primitives/Cube").
std::string_view PrimitiveMeshName(PrimitiveType type);

}  // namespace engine
