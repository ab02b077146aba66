// Material and Mesh assets from resource files:
//   Materials/Sign.json   {"floats": {"_GrayScale": 1}, "color": [1, 1, 1, 1]}
//   Meshes/Ramp.json      {"vertices": [[0,0,0], ...], "normals": [...], "uv": [[0,0], ...],
//                          "subMeshes": [[0, 1, 2], ...]}   (or "triangles": [...] for one)
// Bounds are computed on load; normals too when the file has none.

#include <stdexcept>

#include "platform/anim/material.h"
#include "platform/anim/mesh.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

const nlohmann::json& JsonOf(const AssetFile& file) {
    if (file.json == nullptr) throw std::runtime_error(file.path.string() + ": expected a .json file");
    return *file.json;
}

std::unique_ptr<Material> LoadMaterial(const AssetFile& file) {
    const nlohmann::json& json = JsonOf(file);
    std::map<std::string, float, std::less<>> floats;
    const nlohmann::json values = json.value("floats", nlohmann::json::object());
    for (const auto& [name, value] : values.items()) {
        floats.emplace(name, value.get<float>());
    }
    auto material = std::make_unique<Material>(file.name, std::move(floats));
    if (json.contains("color")) {
        const auto c = json.at("color").get<std::vector<float>>();
        if (c.size() < 3 || c.size() > 4)
            throw std::runtime_error(file.path.string() + ": color needs 3 or 4 numbers");
        material->SetColor(Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f));
    }
    return material;
}

template <class V, std::size_t N>
std::vector<V> ReadVectors(const nlohmann::json& json, const char* key, const AssetFile& file) {
    std::vector<V> out;
    if (!json.contains(key)) return out;
    for (const auto& item : json.at(key)) {
        const auto v = item.get<std::vector<float>>();
        if (v.size() != N)
            throw std::runtime_error(file.path.string() + ": every entry of " + key + " needs " +
                                     std::to_string(N) + " numbers");
        if constexpr (N == 2) {
            out.emplace_back(v[0], v[1]);
        } else {
            out.emplace_back(v[0], v[1], v[2]);
        }
    }
    return out;
}

std::unique_ptr<Mesh> LoadMesh(const AssetFile& file) {
    const nlohmann::json& json = JsonOf(file);
    auto mesh = std::make_unique<Mesh>(file.name);
    mesh->SetVertices(ReadVectors<Vector3, 3>(json, "vertices", file));
    mesh->SetUV(ReadVectors<Vector2, 2>(json, "uv", file));
    if (json.contains("subMeshes")) {
        const auto lists = json.at("subMeshes").get<std::vector<std::vector<int>>>();
        mesh->SetSubMeshCount(static_cast<int>(lists.size()));
        for (std::size_t i = 0; i < lists.size(); ++i) mesh->SetTriangles(lists[i], static_cast<int>(i));
    } else {
        mesh->SetTriangles(json.value("triangles", std::vector<int>{}));
    }
    auto normals = ReadVectors<Vector3, 3>(json, "normals", file);
    if (normals.empty()) {
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(std::move(normals));
    }
    mesh->RecalculateBounds();
    return mesh;
}

const bool loaders = [] {
    Resources::RegisterLoader<Material>(&LoadMaterial);
    Resources::RegisterLoader<Mesh>(&LoadMesh);
    return true;
}();

}  // namespace
}  // namespace engine
