#pragma once
// The kind of ground under a wheel or the bus, shared by the wheels' grip and the controller's
// skid sound and particles. A ray hit on a terrain (when the controller reads splat maps) is told
// apart by the hit terrain's layers at a sample position: layer 0 over 0.5 asphalt, else layer 1
// sand, else layer 2 grass, else unknown (the caller keeps what it had). Any other hit is told
// apart by its collider's material: the instance name of the grass or sand material, else asphalt.
// A missing grass or sand material is never recognised.

#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/raycast_hit.h"

namespace vehicle {

ENGINE_ENUM(GroundMaterial, int, Asphalt, Grass, Sand);

// The resources the ground's physics materials load from.
inline constexpr const char* kGrassPhysicsName = "VehGrassPhysics";
inline constexpr const char* kSandPhysicsName = "VehSandPhysics";

// Those materials as the resources hold them; empty when missing or not a physics material.
engine::Ref<engine::PhysicMaterial> LoadGrassPhysicsMaterial();
engine::Ref<engine::PhysicMaterial> LoadSandPhysicsMaterial();

std::optional<GroundMaterial> GroundUnder(const engine::RaycastHit& hit, bool useTerrainSplatMap,
                                          engine::Vector3 terrainSamplePos,
                                          const engine::Ref<engine::PhysicMaterial>& grass,
                                          const engine::Ref<engine::PhysicMaterial>& sand);

// How much a wheel's authored stiffness is divided by on this ground: asphalt 1, sand 2, grass 3.
float GripFactor(GroundMaterial ground);

}  // namespace vehicle
