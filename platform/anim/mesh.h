#pragma once
// Mesh: vertex arrays and one triangle list per sub-mesh, as scripts build and bend them (the
// vehicle's dents, the skidmark strip, a mesh turned inside out). Arrays are copied in and out
// like the original engine's properties. Setting `vertices` with a different count clears what no
// longer fits; bounds and normals follow only when asked (RecalculateBounds/RecalculateNormals).
// Caller errors keep the old data and throw: triangle indices outside the vertex list
// std::out_of_range, a per-vertex array of the wrong length std::invalid_argument.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/math/vector4.h"
#include "platform/core/object.h"

namespace engine {

class Mesh final : public Object {
  public:
    explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
    Mesh(const Mesh& other) = default;

    // Vertex data; normals, tangents, colours and uv are empty or as long as the vertices
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    // Triangles: `triangles` is every sub-mesh's list joined; SetTriangles(list) makes one sub-mesh
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    std::vector<int> triangles() const;
    void SetTriangles(std::vector<int> triangles);
    // Throws std::out_of_range for a sub-mesh index outside 0..subMeshCount()-1.
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    // Derived data
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex (vertices are not welded).
    void RecalculateNormals();
    void Clear();

    // Hint that the mesh changes often; headless it is only remembered
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Goes up with every change of the data, so a copy on the graphics card knows when to follow.
    // A copy of the mesh starts from the original's count.
    std::uint64_t revision() const { return revision_; }

  private:
    void CheckIndices(const std::vector<int>& triangles) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
    bool dynamic_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
