/*
 * Turns a terrain's sampled heights and layer weights into coloured triangles. The builder chooses
 * a grid of cells, gets one blended colour per cell from the layer weights, then lays a quad over
 * each cell with its corners at the interpolated heights. The terrain data is only read, and
 * nothing is kept between calls.
 */
#include "platform/render/terrain_surface_mesh.h"

#include <algorithm>
#include <array>

namespace engine {

Color GroundLayerColor(int layer) {
    static constexpr std::array<Color, 3> kLayers{Color(0.32f, 0.33f, 0.35f), Color(0.86f, 0.76f, 0.52f),
                                                  Color(0.36f, 0.62f, 0.27f)};
    // The remainder wraps higher layers round: layer 4 gives 4 % 3 = 1, sand.
    return kLayers[static_cast<std::size_t>(layer) % kLayers.size()];
}

namespace {

// The mix of the layers' colours at cell (x, z) of the alpha map; grass where no weight is given.
Color CellColor(const TerrainData& data, int x, int z) {
    const AlphaMap cell = data.GetAlphamaps(x, z, 1, 1);
    Color mixed(0, 0, 0, 0);
    float total = 0.0f;
    for (int layer = 0; layer < cell.layers; ++layer) {
        // A negative weight counts as zero, so it can neither darken the mix nor shrink the total.
        const float weight = std::max(cell(0, 0, layer), 0.0f);
        mixed = mixed + GroundLayerColor(layer) * weight;
        total += weight;
    }
    if (total <= 0.0f) return GroundLayerColor(2);
    // Dividing by the total lets weights of any sum work: 1 and 3 mix as a quarter and three
    // quarters. Alpha is then set outright so the ground stays opaque.
    Color result = mixed * (1.0f / total);
    result.a = 1.0f;
    return result;
}

}  // namespace

TerrainSurfaceMesh BuildTerrainSurfaceMesh(const TerrainData& data) {
    const bool layered = data.alphamapLayers() > 0 && data.alphamapWidth() > 0 && data.alphamapHeight() > 0;
    const int sourceX = layered ? data.alphamapWidth() : data.heightmapResolution() - 1;
    const int sourceZ = layered ? data.alphamapHeight() : data.heightmapResolution() - 1;
    // The lower bound of 1 keeps the divisions by the cell counts below valid, even for a height
    // grid of one sample.
    const int cellsX = std::clamp(sourceX, 1, kMostCellsASide);
    const int cellsZ = std::clamp(sourceZ, 1, kMostCellsASide);
    const Vector3 size = data.size();
    TerrainSurfaceMesh surface;
    surface.vertices.reserve(static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsZ) * 4);
    surface.triangles.reserve(static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsZ) * 6);
    const auto corner = [&](int x, int z) {
        const float u = static_cast<float>(x) / static_cast<float>(cellsX);
        const float v = static_cast<float>(z) / static_cast<float>(cellsZ);
        return Vector3{u * size.x, data.GetInterpolatedHeight(u, v), v * size.z};
    };
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            // Scales the cell index back to the alpha map: with 512 columns drawn as 256 cells,
            // cell 10 reads column 20. Columns in between are skipped, not averaged.
            const Color color =
                layered ? CellColor(data, x * sourceX / cellsX, z * sourceZ / cellsZ) : GroundLayerColor(2);
            const auto first = static_cast<std::uint32_t>(surface.vertices.size());
            for (const auto& [dx, dz] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
                // Neighbouring cells repeat their shared corners instead of sharing vertices,
                // because each cell needs its own flat colour.
                surface.vertices.push_back({corner(x + dx, z + dz), Vector3::up, color, {}});
            }
            surface.triangles.insert(surface.triangles.end(),
                                     {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    return surface;
}

}  // namespace engine
