#pragma once
// A terrain as triangles to draw: one flat-coloured quad per cell of its alpha map (the height
// grid's cells when it has no layers), at most kMostCellsASide a side, with the heights under the
// corners. A cell's colour is the mix of its ground layers' colours by their weights, so the
// ground types the wheels feel (asphalt, sand, grass) are the ones seen. Positions are relative
// to the terrain's corner (its object's position).

#include <cstdint>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/physics/terrain_data.h"
#include "platform/render/gpu.h"

namespace engine {

inline constexpr int kMostCellsASide = 256;

// The colour of ground layer `layer`: 0 asphalt grey, 1 sand, 2 grass, then the three again.
Color GroundLayerColor(int layer);

struct TerrainSurfaceMesh {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> triangles;
};

TerrainSurfaceMesh BuildTerrainSurfaceMesh(const TerrainData& data);

}  // namespace engine
