#pragma once
// Terrain: puts a TerrainData at its object's position (the terrain's corner; terrains are not
// rotated or scaled). activeTerrain is the terrain enabled most recently that is still live, which
// is what the ground lookups read.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/physics/terrain_data.h"

namespace engine {

class Terrain final : public Behaviour {
  public:
    static Ref<Terrain> activeTerrain();

    std::shared_ptr<TerrainData> terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { data_ = std::move(data); }
    // Height of the ground under a world position, relative to the terrain's position.
    float SampleHeight(Vector3 worldPosition) const;

  private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TerrainData> data_;
};

}  // namespace engine
