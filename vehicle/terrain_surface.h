#pragma once
// TerrainSurface: which terrain layers lie under a world position, for telling asphalt-like,
// sand-like and grass-like ground apart by the terrain's layer order (0 asphalt, 1 sand, 2 grass).
// Stateless; reads a terrain's layer-weight map, one cell per position.
//
// The cell is (position - terrain corner) / terrain size x map size, truncated and then clamped to
// the map, so a position beside the terrain reads the nearest edge cell and nothing outside the map
// is ever read. With no terrain, no terrain data or no layers the mix is empty. A mix has one weight
// per layer of that terrain; Weight reads a layer it lacks as 0, so callers may ask for layer 2 of a
// two-layer terrain.

#include <vector>

#include "platform/core/math/vector3.h"

namespace engine {
class TerrainCollider;
class TerrainData;
}  // namespace engine

namespace vehicle {

class TerrainSurface {
  public:
    TerrainSurface() = delete;

    // The scene's active terrain.
    static std::vector<float> GetTextureMix(engine::Vector3 worldPos);
    static int GetMainTexture(engine::Vector3 worldPos);

    // A given terrain: the one a ray hit, or its data placed with its corner at `corner`.
    static std::vector<float> GetTextureMix(const engine::TerrainCollider& terrain, engine::Vector3 worldPos);
    static std::vector<float> GetTextureMix(const engine::TerrainData& data, engine::Vector3 corner,
                                            engine::Vector3 worldPos);

    // The heaviest layer of a mix; ties keep the lower index, an empty or all-zero mix gives 0.
    static int MainTexture(const std::vector<float>& mix);
    // The weight of one layer, 0 for a layer the mix does not have.
    static float Weight(const std::vector<float>& mix, int layer);
};

}  // namespace vehicle
