/*
 * Keeps a list of enabled terrains and turns world positions into heights read from the terrain's
 * data.
 */
#include "platform/physics/terrain.h"

#include <algorithm>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/core/transform.h"
#include "platform/physics/terrain_data_asset.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto terrainType =
    RegisterComponent<Terrain>("Terrain").Field("terrainData", &Terrain::SetTerrainData);

namespace {

// Live terrains, most recently enabled last.
std::vector<Terrain*>& LiveTerrains() {
    static ProcessState<std::vector<Terrain*>> terrains("Terrain");
    return *terrains;
}

}  // namespace

Ref<Terrain> Terrain::activeTerrain() {
    const auto& live = LiveTerrains();
    // Null when no terrain is live.
    return live.empty() ? Ref<Terrain>() : Ref<Terrain>(live.back());
}

float Terrain::SampleHeight(Vector3 worldPosition) const {
    if (!data_) return 0.0f;
    const Vector3 corner = transform().position();
    const Vector3 size = data_->size();
    // Fractions of the terrain's sides: with the corner at x = 100 and a side of 200, x = 150
    // gives 0.25.
    return data_->GetInterpolatedHeight((worldPosition.x - corner.x) / size.x,
                                        (worldPosition.z - corner.z) / size.z);
}

void Terrain::OnEnable() {
    LiveTerrains().push_back(this);
}

void Terrain::OnDisable() {
    // The order of the rest is kept, so disabling the active terrain makes the one enabled before
    // it active again.
    std::erase(LiveTerrains(), this);
}

}  // namespace engine
