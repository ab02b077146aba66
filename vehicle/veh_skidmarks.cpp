/*
 * Collects tyre mark sections in a fixed ring and turns them into one strip mesh. Adding a section
 * writes its slot and raises a flag; the late update sees the flag and rebuilds the whole mesh, so
 * many sections in one frame cost one rebuild. Sections are named by a running index that keeps
 * growing, and only its remainder by the ring size picks a slot. The ring must exist before a slot
 * is looked up.
 */
#include "vehicle/veh_skidmarks.h"

#include <algorithm>
#include <memory>

#include "platform/anim/mesh.h"
#include "platform/anim/mesh_filter.h"
#include "platform/core/game_object.h"
#include "platform/core/math/color.h"
#include "platform/core/math/vector2.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

using engine::Vector3;

[[maybe_unused]] const auto registration = engine::RegisterComponent<VehSkidmarks>("VehSkidmarks")
                                               .Field("maxMarks", &VehSkidmarks::maxMarks)
                                               .Field("markWidth", &VehSkidmarks::markWidth)
                                               .Field("groundOffset", &VehSkidmarks::groundOffset)
                                               .Field("minDistance", &VehSkidmarks::minDistance)
                                               .Field("numMarks", &VehSkidmarks::numMarks)
                                               .Field("updated", &VehSkidmarks::updated);

// The strip's sideways direction at a section, zero where the strip does not move.
Vector3 Across(Vector3 direction, Vector3 normal) {
    const Vector3 cross = Vector3::Cross(direction, normal);
    const float length = cross.magnitude();
    // Two equal positions, or movement straight along the normal, give a cross product near zero,
    // and dividing by it would put infinities or not-a-number values into the mesh.
    return length > 1e-5f ? cross / length : Vector3::zero;
}

}  // namespace

void VehSkidmarks::Awake() {
    EnsureRing();
    auto filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = engine::Ref<engine::MeshFilter>(gameObject().AddComponent<engine::MeshFilter>());
    if (!filter->mesh()) filter->SetMesh(std::make_unique<engine::Mesh>());
}

void VehSkidmarks::Start() {
    // Compares the squared length, so 1e-10 here means an offset of 1e-5.
    if (transform().position().sqrMagnitude() >= 1e-10f) transform().SetPosition(Vector3::zero);
}

void VehSkidmarks::LateUpdate() {
    if (updated) RebuildMesh();
}

void VehSkidmarks::EnsureRing() {
    // An existing ring is never resized, so later changes to maxMarks have no effect. The minimum
    // of 1 keeps the remainder in Slot from dividing by zero.
    if (skidmarkSections.empty())
        skidmarkSections.assign(static_cast<std::size_t>(std::max(maxMarks, 1)), {});
}

MarkSection& VehSkidmarks::Slot(int index) {
    // With 1024 slots, index 1030 lands in slot 6. The index must not be negative: the cast would
    // turn -1 into a huge number and pick an unrelated slot.
    return skidmarkSections[static_cast<std::size_t>(index) % skidmarkSections.size()];
}

int VehSkidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    // Written as a negation because not-a-number fails every comparison and so is turned away too.
    if (!(intensity >= 0.0f)) return -1;
    EnsureRing();
    // Later tests compare with exactly -1, so other negative values are folded into it.
    if (lastIndex < 0) lastIndex = -1;
    MarkSection& cur = Slot(numMarks);
    cur.Pos = pos + normal * groundOffset;
    cur.Normal = normal;
    cur.Intensity = std::min(intensity, 1.0f);
    cur.LastIndex = lastIndex;
    // An opening section leaves the slot's old tangent and edges in place; no quad reads them
    // until a following section has replaced them.
    if (lastIndex != -1) {
        MarkSection& last = Slot(lastIndex);
        const Vector3 across = Across(cur.Pos - last.Pos, normal);
        // A width of 0.275 puts each edge 0.1375 from the centre.
        const Vector3 half = across * (markWidth * 0.5f);
        cur.Tangent = engine::Vector4(across, 1.0f);
        cur.Posl = cur.Pos + half;
        cur.Posr = cur.Pos - half;
        if (last.LastIndex == -1) {
            last.Tangent = cur.Tangent;
            last.Posl = cur.Pos + half;
            last.Posr = cur.Pos - half;
        }
    }
    updated = true;
    return numMarks++;
}

void VehSkidmarks::RebuildMesh() {
    // Cleared ahead of the early returns, so a missing filter or mesh is not retried until another
    // section is stored.
    updated = false;
    const auto filter = GetComponent<engine::MeshFilter>();
    if (!filter) return;
    const engine::Ref<engine::Mesh> mesh = filter->mesh();
    if (!mesh) return;
    mesh->Clear();

    const int ring = static_cast<int>(skidmarkSections.size());
    // Before the ring has wrapped, only the first numMarks slots hold sections.
    const int stored = std::min(numMarks, ring);
    // A quad joins a section to its predecessor while that one is still in the ring.
    std::vector<int> quads;
    for (int i = 0; i < stored; ++i) {
        const int last = skidmarkSections[i].LastIndex;
        // With 1024 slots and numMarks at 1030, a predecessor needs index 7 or higher; with
        // numMarks at 10 the bound is negative and each real predecessor passes.
        if (last != -1 && last > numMarks - ring) quads.push_back(i);
    }

    const std::size_t n = quads.size();
    std::vector<Vector3> vertices(4 * n), normals(4 * n);
    std::vector<engine::Vector4> tangents(4 * n);
    std::vector<engine::Color> colors(4 * n);
    std::vector<engine::Vector2> uvs(4 * n);
    std::vector<int> triangles(6 * n);
    for (std::size_t k = 0; k < n; ++k) {
        const MarkSection& cur = skidmarkSections[quads[k]];
        // LastIndex is a running index and needs Slot, while quads already holds slot numbers.
        const MarkSection& last = Slot(cur.LastIndex);
        const std::size_t v = 4 * k;
        vertices[v] = last.Posl;
        vertices[v + 1] = last.Posr;
        vertices[v + 2] = cur.Posl;
        vertices[v + 3] = cur.Posr;
        normals[v] = normals[v + 1] = last.Normal;
        normals[v + 2] = normals[v + 3] = cur.Normal;
        tangents[v] = tangents[v + 1] = last.Tangent;
        tangents[v + 2] = tangents[v + 3] = cur.Tangent;
        // Intensity travels in alpha alone, blending from one section to the next along the quad.
        colors[v] = colors[v + 1] = engine::Color(0.0f, 0.0f, 0.0f, last.Intensity);
        colors[v + 2] = colors[v + 3] = engine::Color(0.0f, 0.0f, 0.0f, cur.Intensity);
        uvs[v] = {0.0f, 0.0f};
        uvs[v + 1] = {1.0f, 0.0f};
        uvs[v + 2] = {0.0f, 1.0f};
        uvs[v + 3] = {1.0f, 1.0f};
        const int first = static_cast<int>(v);
        const std::size_t t = 6 * k;
        // Both triangles wind the same way; the second quad gets 4, 6, 5 and 6, 7, 5.
        triangles[t] = first;
        triangles[t + 1] = first + 2;
        triangles[t + 2] = first + 1;
        triangles[t + 3] = first + 2;
        triangles[t + 4] = first + 3;
        triangles[t + 5] = first + 1;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uvs));
}

}  // namespace vehicle
