/*
 * Reads the texture weights of a terrain at a world position. The public lookups differ in where
 * the terrain comes from, the active one or a hit collider, and both end in the overload that maps
 * the position to one cell. A failed lookup gives an empty mix, which MainTexture and Weight
 * accept.
 */
#include "vehicle/terrain_surface.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/terrain_data.h"

namespace vehicle {
namespace {

// The map cell along one axis: truncated towards zero, then kept inside 0..cells-1 (a position
// off the map, or a non-finite one, reads the nearest edge cell).
int Cell(float offset, float extent, int cells) {
    // Offset 250 on an extent of 500 with 512 cells gives cell 256.
    const float scaled = offset / extent * static_cast<float>(cells);
    // The negated comparisons also catch NaN, which ends here as cell 0. Both tests must come
    // before the cast, since converting an out-of-range float to int is undefined.
    if (!(scaled >= 1.0f)) return 0;
    if (!(scaled < static_cast<float>(cells))) return cells - 1;
    return static_cast<int>(scaled);
}

}  // namespace

std::vector<float> TerrainSurface::GetTextureMix(engine::Vector3 worldPos) {
    const engine::Ref<engine::Terrain> terrain = engine::Terrain::activeTerrain();
    if (!terrain) return {};
    const auto data = terrain->terrainData();
    if (!data) return {};
    return GetTextureMix(*data, terrain->transform().position(), worldPos);
}

int TerrainSurface::GetMainTexture(engine::Vector3 worldPos) {
    return MainTexture(GetTextureMix(worldPos));
}

std::vector<float> TerrainSurface::GetTextureMix(const engine::TerrainCollider& terrain,
                                                 engine::Vector3 worldPos) {
    const auto data = terrain.terrainData();
    if (!data) return {};
    return GetTextureMix(*data, terrain.transform().position(), worldPos);
}

std::vector<float> TerrainSurface::GetTextureMix(const engine::TerrainData& data, engine::Vector3 corner,
                                                 engine::Vector3 worldPos) {
    const int width = data.alphamapWidth(), height = data.alphamapHeight();
    if (data.alphamapLayers() < 1 || width < 1 || height < 1) return {};
    const engine::Vector3 size = data.size();
    // Cells count from the terrain's corner, so its position is subtracted first.
    const int x = Cell(worldPos.x - corner.x, size.x, width);
    const int z = Cell(worldPos.z - corner.z, size.z, height);
    const engine::AlphaMap cell = data.GetAlphamaps(x, z, 1, 1);
    return cell.weights;
}

int TerrainSurface::MainTexture(const std::vector<float>& mix) {
    int heaviest = 0;
    for (int layer = 1; layer < static_cast<int>(mix.size()); ++layer) {
        // The strict comparison gives ties to the lower layer: weights 0.4, 0.4, 0.2 yield 0. An
        // empty mix yields 0 as well.
        if (mix[layer] > mix[heaviest]) heaviest = layer;
    }
    return heaviest;
}

float TerrainSurface::Weight(const std::vector<float>& mix, int layer) {
    // A layer the mix lacks weighs 0, so callers may ask for layers a terrain does not have.
    return layer >= 0 && layer < static_cast<int>(mix.size()) ? mix[layer] : 0.0f;
}

}  // namespace vehicle
