/*
 * Classifies the ground under a ray hit and gives the factor by which grip is reduced there.
 * GroundUnder reads the terrain's layer weights when asked to and when the hit is a terrain,
 * otherwise the name of the collider's material. Its answer goes into GripFactor, except when it
 * is empty.
 */
#include "vehicle/ground_material.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/scene/reflection.h"
#include "platform/scene/resources.h"
#include "vehicle/terrain_surface.h"

namespace vehicle {
namespace {

// A material "X" matches a surface named "X (Instance)". A material that failed to load matches
// nothing, so its ground counts as asphalt.
bool IsInstanceOf(const std::string& instanceName, const engine::Ref<engine::PhysicMaterial>& material) {
    return material && instanceName == material->name() + " (Instance)";
}

}  // namespace

engine::Ref<engine::PhysicMaterial> LoadGrassPhysicsMaterial() {
    return engine::Resources::Load<engine::PhysicMaterial>(kGrassPhysicsName);
}

engine::Ref<engine::PhysicMaterial> LoadSandPhysicsMaterial() {
    return engine::Resources::Load<engine::PhysicMaterial>(kSandPhysicsName);
}

std::optional<GroundMaterial> GroundUnder(const engine::RaycastHit& hit, bool useTerrainSplatMap,
                                          engine::Vector3 terrainSamplePos,
                                          const engine::Ref<engine::PhysicMaterial>& grass,
                                          const engine::Ref<engine::PhysicMaterial>& sand) {
    // The hit must hold a collider; it is dereferenced before any test.
    engine::Collider& collider = *hit.collider;
    if (useTerrainSplatMap) {
        if (const auto terrain = collider.gameObject().GetComponent<engine::TerrainCollider>()) {
            const std::vector<float> mix = TerrainSurface::GetTextureMix(*terrain, terrainSamplePos);
            if (TerrainSurface::Weight(mix, 0) > 0.5f) return GroundMaterial::Asphalt;
            if (TerrainSurface::Weight(mix, 1) > 0.5f) return GroundMaterial::Sand;
            if (TerrainSurface::Weight(mix, 2) > 0.5f) return GroundMaterial::Grass;
            // Weights 0.4, 0.3, 0.3 end here, and so does an exact 0.5. The terrain's material is
            // not consulted as a fallback.
            return std::nullopt;
        }
    }
    const std::string& surface = collider.material().name();
    if (IsInstanceOf(surface, grass)) return GroundMaterial::Grass;
    if (IsInstanceOf(surface, sand)) return GroundMaterial::Sand;
    return GroundMaterial::Asphalt;
}

// A divisor, so a larger factor means less grip: stiffness 1.2 heads for 0.6 on sand and 0.4 on
// grass.
float GripFactor(GroundMaterial ground) {
    switch (ground) {
        case GroundMaterial::Sand:
            return 2.0f;
        case GroundMaterial::Grass:
            return 3.0f;
        case GroundMaterial::Asphalt:
            break;
    }
    return 1.0f;
}

}  // namespace vehicle
