/*
 * Holds vertex arrays and triangle lists that must agree with each other. The vertex list sets the
 * measure: other per-vertex arrays are empty or equally long, and triangle indices stay below the
 * vertex count. Setters that can reject their input check it first, then raise the revision and
 * store, so a refused call changes nothing. Normals and bounds are computed on request from what
 * is stored at that moment.
 */
#include "platform/anim/mesh.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// An empty array passes, which lets a caller drop normals, tangents, colours or uv.
template <class T>
void CheckLength(const std::vector<T>& values, std::size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(
            fmt::format("Mesh.{}: {} entries for {} vertices", what, values.size(), vertexCount));
    }
}

template <class T>
void KeepIfFits(std::vector<T>& values, std::size_t vertexCount) {
    if (values.size() != vertexCount) values.clear();
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    ++revision_;
    const bool sameCount = vertices.size() == vertices_.size();
    vertices_ = std::move(vertices);
    // With an unchanged count every index and per-vertex array still fits, so all are kept,
    // including normals computed from the old positions.
    if (sameCount) return;
    KeepIfFits(normals_, vertices_.size());
    KeepIfFits(tangents_, vertices_.size());
    KeepIfFits(colors_, vertices_.size());
    KeepIfFits(uv_, vertices_.size());
    for (auto& list : subMeshes_) {
        // One index out of range empties the whole sub-mesh: going from 4 to 3 vertices keeps {0,
        // 1, 2} but clears {0, 2, 3}. The break is needed because clear invalidates this loop's
        // iterators.
        for (const int index : list) {
            if (index < 0 || index >= vertexCount()) {
                list.clear();
                break;
            }
        }
    }
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckLength(normals, vertices_.size(), "normals");
    ++revision_;
    normals_ = std::move(normals);
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    CheckLength(tangents, vertices_.size(), "tangents");
    ++revision_;
    tangents_ = std::move(tangents);
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckLength(colors, vertices_.size(), "colors");
    ++revision_;
    colors_ = std::move(colors);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    CheckLength(uv, vertices_.size(), "uv");
    ++revision_;
    uv_ = std::move(uv);
}

// Growing adds empty lists and shrinking drops lists from the end; the others keep their
// triangles.
void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::out_of_range("Mesh.subMeshCount must not be negative");
    ++revision_;
    subMeshes_.resize(static_cast<std::size_t>(count));
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    CheckIndices(triangles);
    ++revision_;
    subMeshes_.assign(1, std::move(triangles));
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range(
            fmt::format("Mesh.GetTriangles: no sub-mesh {} of {}", subMesh, subMeshCount()));
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range(
            fmt::format("Mesh.SetTriangles: no sub-mesh {} of {}", subMesh, subMeshCount()));
    }
    CheckIndices(triangles);
    ++revision_;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

// RecalculateNormals indexes the vertices without a check of its own and relies on this one.
void Mesh::CheckIndices(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        throw std::out_of_range(
            fmt::format("Mesh triangles: {} indices is not a multiple of 3", triangles.size()));
    }
    for (const int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            throw std::out_of_range(
                fmt::format("Mesh triangles: index {} outside the {} vertices", index, vertexCount()));
        }
    }
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // The box starts as a point at the first vertex, so the origin is not drawn in: x values 5 and
    // 7 span 5 to 7, not 0 to 7.
    Bounds box(vertices_.front(), Vector3::zero);
    for (const Vector3& vertex : vertices_) box.Encapsulate(vertex);
    bounds_ = box;
}

void Mesh::RecalculateNormals() {
    ++revision_;
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& list : subMeshes_) {
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const auto a = static_cast<std::size_t>(list[i]);
            const auto b = static_cast<std::size_t>(list[i + 1]);
            const auto c = static_cast<std::size_t>(list[i + 2]);
            // Clockwise winding faces the viewer in a left-handed frame, so the normal is (b-a) x (c-a)
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is added unnormalised: its length is twice the triangle's area, so
            // larger faces weigh more. The triangle (0,0,0), (0,0,1), (1,0,0) adds (0,1,0) to each
            // corner.
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (Vector3& normal : sums) normal = normal.normalized();
    normals_ = std::move(sums);
}

void Mesh::Clear() {
    ++revision_;
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    // One empty sub-mesh remains, so SetTriangles with index 0 works right after Clear.
    subMeshes_.assign(1, {});
    bounds_ = Bounds{};
}

}  // namespace engine
