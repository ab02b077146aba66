/*
 * Registers a loader during static initialisation that parses terrain JSON into a shared
 * TerrainData, which scene fields then receive through the asset they name.
 */
#include "platform/physics/terrain_data_asset.h"

#include "platform/scene/resources.h"

namespace engine {
namespace {

// Parse errors name the full path; the data is named by stem, so Terrains/Ground.json gives
// Ground.
std::unique_ptr<TerrainDataAsset> LoadTerrainData(const AssetFile& file) {
    return std::make_unique<TerrainDataAsset>(
        file.name, TerrainData::FromJson(file.Json(), file.path.string(), file.path.stem().string()));
}

const bool loader = [] {
    Resources::RegisterLoader<TerrainDataAsset>(&LoadTerrainData);
    return true;
}();

}  // namespace

void FieldTraits<std::shared_ptr<TerrainData>>::Read(const FieldValue& value,
                                                     std::shared_ptr<TerrainData>& out,
                                                     const BindContext& context) {
    // An empty reference overwrites out with null, dropping its previous share of ownership.
    Ref<TerrainDataAsset> asset;
    ReadField(value, asset, context);
    out = asset ? asset->data() : nullptr;
}

}  // namespace engine
