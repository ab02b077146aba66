#pragma once
// TerrainData: a terrain's height map and layer weights (alpha maps), shared by its Terrain and
// TerrainCollider. Heights are a square grid of heightmapResolution samples per side, each a
// fraction of size.y, sample (x, z) lying at (x, z) / (resolution - 1) of size.x and size.z from the
// terrain's corner. Alpha maps hold alphamapLayers weights per cell of an alphamapWidth (along x) by
// alphamapHeight (along z) grid, in the terrain's layer order (0 asphalt-like, 1 sand-like,
// 2 grass-like in our scenes).
//
// File format (JSON), as written under assets/:
//   { "size": [x, y, z], "heightmapResolution": n, "heights": [n*n fractions, rows along z],
//     "alphamapWidth": w, "alphamapHeight": h, "alphamapLayers": l,
//     "alphamaps": [h*w*l weights: row z, then column x, then layer] }

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math/vector3.h"
#include "platform/core/object.h"

namespace engine {

// A block of layer weights as GetAlphamaps returns it, indexed (y, x, layer).
struct AlphaMap {
    int width = 0;
    int height = 0;
    int layers = 0;
    std::vector<float> weights;

    float operator()(int y, int x, int layer) const {
        return weights[(static_cast<std::size_t>(y) * width + x) * layers + layer];
    }
};

class TerrainData final : public Object {
  public:
    explicit TerrainData(std::string name = "TerrainData");

    struct LoadResult;
    // Reads a terrain file; a missing or malformed file gives no data and an error naming it.
    static LoadResult Load(const std::filesystem::path& path);
    // The same from a parsed file that `origin` names; throws SceneError.
    static std::shared_ptr<TerrainData> FromJson(const nlohmann::json& document, const std::string& origin,
                                                 std::string name);

    // Extent of the terrain in metres (x, height range, z).
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    // Height map
    int heightmapResolution() const { return resolution_; }
    // Replaces the grid: resolution * resolution fractions of size.y (rows along z), at least 2 per side.
    void SetHeights(int resolution, std::vector<float> fractions);
    // Sample (x, z) in metres above the terrain's base; indices are clamped to the grid.
    float GetHeight(int x, int z) const;
    // Height in metres at fractions (u, v) of size.x and size.z, between samples bilinearly.
    float GetInterpolatedHeight(float u, float v) const;
    const std::vector<float>& heightFractions() const { return heights_; }

    // Layer weights
    int alphamapWidth() const { return alphaWidth_; }
    int alphamapHeight() const { return alphaHeight_; }
    int alphamapLayers() const { return alphaLayers_; }
    void SetAlphamaps(int width, int height, int layers, std::vector<float> weights);
    // The block of cells starting at (x, y); it is clamped to the map, so cells outside it read the
    // nearest edge cell and nothing is ever read outside the map. Empty when there are no layers.
    AlphaMap GetAlphamaps(int x, int y, int width, int height) const;

  private:
    Vector3 size_{1000.0f, 600.0f, 1000.0f};
    int resolution_ = 2;
    std::vector<float> heights_ = std::vector<float>(4, 0.0f);
    int alphaWidth_ = 0;
    int alphaHeight_ = 0;
    int alphaLayers_ = 0;
    std::vector<float> alpha_;
};

struct TerrainData::LoadResult {
    std::shared_ptr<TerrainData> data;
    std::string error;
};

}  // namespace engine
