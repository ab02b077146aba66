#pragma once
// A terrain file as Resources keeps it: Resources::Load<TerrainDataAsset>("Terrains/Ground") reads
// "Terrains/Ground.json" (the format in terrain_data.h) once, and every Terrain and TerrainCollider
// whose scene data names that asset shares the one TerrainData. The components hold it with shared
// ownership, so unloading the assets never pulls the ground from under a live terrain.
//
// In scene data a TerrainData field is that asset name, or null for none.

#include <memory>
#include <string>
#include <utility>

#include "platform/core/object.h"
#include "platform/physics/terrain_data.h"
#include "platform/scene/field_traits.h"

namespace engine {

class TerrainDataAsset final : public Object {
  public:
    TerrainDataAsset(std::string name, std::shared_ptr<TerrainData> data)
        : Object(std::move(name)), data_(std::move(data)) {}

    const std::shared_ptr<TerrainData>& data() const { return data_; }

  private:
    std::shared_ptr<TerrainData> data_;
};

template <>
struct FieldTraits<std::shared_ptr<TerrainData>> {
    static void Read(const FieldValue& value, std::shared_ptr<TerrainData>& out, const BindContext& context);
};

}  // namespace engine
