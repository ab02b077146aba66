// Material and Mesh assets from resource files:
//   Materials/Sign.json   {"floats": {"_GrayScale": 1}, "color": [1, 1, 1, 1]}
//   Meshes/Ramp.json      {"vertices": [[0,0,0], ...], "normals": [...], "uv": [[0,0], ...],
//                          "subMeshes": [[0, 1, 2], ...]}   (or "triangles": [...] for one)
// Bounds are computed on load; normals too when the file has none.

#include <limits>

#include "platform/anim/material.h"
#include "platform/anim/mesh.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

std::unique_ptr<Material> LoadMaterial(const AssetFile& file) {
    const AssetReader reader(file, {"floats", "color"});
    std::map<std::string, float, std::less<>> floats;
    reader.Read("floats", floats);
    auto material = std::make_unique<Material>(file.name, std::move(floats));
    // Without a colour in the file the material keeps its own default, white.
    if (reader.Has("color")) {
        Color color;
        reader.Read("color", color);
        material->SetColor(color);
    }
    return material;
}

// The order of the steps matters: the mesh checks uv, normals and triangle indices against the
// vertices it already holds, so the vertices go in first. An array that fails those checks throws
// out of here and no mesh is returned.
std::unique_ptr<Mesh> LoadMesh(const AssetFile& file) {
    const AssetReader reader(file, {"vertices", "normals", "uv", "subMeshes", "triangles"});
    auto mesh = std::make_unique<Mesh>(file.name);
    std::vector<Vector3> vertices;
    reader.Read("vertices", vertices);
    mesh->SetVertices(std::move(vertices));
    std::vector<Vector2> uv;
    reader.Read("uv", uv);
    mesh->SetUV(std::move(uv));
    std::vector<std::vector<int>> lists;
    // When a file has both members, subMeshes wins and triangles is not read. Without subMeshes
    // there is one list, so the mesh still gets one sub-mesh.
    if (reader.Has("subMeshes")) {
        reader.Read("subMeshes", lists);
    } else {
        lists.emplace_back();
        reader.Read("triangles", lists.front());
    }
    if (lists.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        reader.Fail("subMeshes", "too many sub-meshes");
    // The slots must exist before the loop, since SetTriangles throws for a sub-mesh index outside
    // the count.
    mesh->SetSubMeshCount(static_cast<int>(lists.size()));
    for (std::size_t i = 0; i < lists.size(); ++i)
        mesh->SetTriangles(std::move(lists[i]), static_cast<int>(i));
    std::vector<Vector3> normals;
    reader.Read("normals", normals);
    // An empty list counts as none. This comes after the triangles because the recalculation sums
    // over them.
    if (normals.empty()) {
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(std::move(normals));
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Initialising this constant runs the lambda, which registers both loaders.
const bool loaders = [] {
    Resources::RegisterLoader<Material>(&LoadMaterial);
    Resources::RegisterLoader<Mesh>(&LoadMesh);
    return true;
}();

}  // namespace
}  // namespace engine
