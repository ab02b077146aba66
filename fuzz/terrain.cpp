// Terrain data assets: the input is one, loaded through Resources, then a terrain of it is sampled
// and hit by rays, which is where its sizes turn into cells.
#include "platform/physics/terrain.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/terrain_data_asset.h"
#include "platform/scene/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("resources/FuzzInput.json", data, size);
    if (const auto asset = engine::Resources::Load<engine::TerrainDataAsset>("FuzzInput")) {
        const auto& terrain = asset->data();
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.AddComponent<engine::Terrain>().SetTerrainData(terrain);
        ground.AddComponent<engine::TerrainCollider>().SetTerrainData(terrain);
        const engine::Vector3 size3 = terrain->size();
        for (const engine::Vector3 at : {engine::Vector3(0, 0, 0), size3 * 0.5f, size3, size3 * -1.0f}) {
            static_cast<void>(ground.GetComponent<engine::Terrain>()->SampleHeight(at));
            engine::RaycastHit hit;
            static_cast<void>(engine::Physics::Raycast(at + engine::Vector3(0, size3.y + 1, 0),
                                                       engine::Vector3::down, hit));
        }
        static_cast<void>(terrain->GetAlphamaps(0, 0, 2, 2));
    }
    fuzz::Reset();
    return 0;
}
