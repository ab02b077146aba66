#pragma once
// TerrainCollider: the height map of a TerrainData as a static collider whose corner is at its
// object's position. Replacing the data rebuilds it.

#include <memory>

#include "platform/physics/collider.h"
#include "platform/physics/terrain_data.h"

namespace engine {

class TerrainCollider final : public Collider {
  public:
    std::shared_ptr<TerrainData> terrainData() const { return data_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data);

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    std::shared_ptr<TerrainData> data_;
};

}  // namespace engine
