#include "platform/physics/terrain_data_asset.h"

#include <stdexcept>

#include "platform/scene/resources.h"

namespace engine {
namespace {

std::unique_ptr<TerrainDataAsset> LoadTerrainData(const AssetFile& file) {
    TerrainData::LoadResult loaded = TerrainData::Load(file.path);
    if (!loaded.data) throw std::runtime_error(loaded.error);
    return std::make_unique<TerrainDataAsset>(file.name, std::move(loaded.data));
}

const bool loader = [] {
    Resources::RegisterLoader<TerrainDataAsset>(&LoadTerrainData);
    return true;
}();

}  // namespace

void FieldTraits<std::shared_ptr<TerrainData>>::Read(const FieldValue& value,
                                                     std::shared_ptr<TerrainData>& out,
                                                     const BindContext& context) {
    Ref<TerrainDataAsset> asset;
    ReadField(value, asset, context);
    out = asset ? asset->data() : nullptr;
}

}  // namespace engine
