#pragma once
// Shared by the ground tests: an engine booted as the game boots (engine::Player) on a virtual
// clock, without the shipped assets, with a captured log, and builders
// for the grounds a wheel can stand on (a box with a named material, a flat terrain patch with
// given layer weights) and for the two ground materials as the resources would hold them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/terrain_data.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/resources.h"
#include "tests/support/log_capture.h"
#include "tests/vehicle/case_name.h"
#include "vehicle/ground_material.h"

namespace vehicle_test {

class GroundTest : public ::testing::Test {
  protected:
    // Frames of exactly one physics step each.
    void RunSteps(int count) { player_.RunFrames(count, 0.02); }

    static engine::Ref<engine::PhysicMaterial> AddMaterial(const std::string& name) {
        return engine::Resources::Add(name, std::make_unique<engine::PhysicMaterial>(name));
    }
    static void AddGroundMaterials() {
        AddMaterial(vehicle::kGrassPhysicsName);
        AddMaterial(vehicle::kSandPhysicsName);
    }

    // A 1 m thick slab whose top is at y = 0, centred at (x, z); the material as named (none when empty).
    static engine::GameObject& Slab(const std::string& name, float x, float z, float side,
                                    engine::Ref<engine::PhysicMaterial> material = {}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition({x, -0.5f, z});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({side, 1.0f, side});
        box.SetSharedMaterial(std::move(material));
        return object;
    }

    // Flat terrain data of `cells` x `cells` map cells, every cell holding `weights` (its layers).
    static std::shared_ptr<engine::TerrainData> FlatData(engine::Vector3 size, int cells,
                                                         const std::vector<float>& weights) {
        auto data = std::make_shared<engine::TerrainData>();
        data->SetSize(size);
        std::vector<float> all;
        for (int i = 0; i < cells * cells; ++i) all.insert(all.end(), weights.begin(), weights.end());
        data->SetAlphamaps(cells, cells, static_cast<int>(weights.size()), std::move(all));
        return data;
    }

    // A flat terrain (height 0) with its corner at `corner`: Terrain and TerrainCollider on one object.
    static engine::GameObject& TerrainPatch(const std::string& name, engine::Vector3 corner,
                                            std::shared_ptr<engine::TerrainData> data) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(corner);
        object.AddComponent<engine::Terrain>().SetTerrainData(data);
        object.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
        return object;
    }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;
    // No shipped assets: each test adds the materials it means to have.
    engine::Player player_{
        {.clock = clock_, .assets = std::filesystem::temp_directory_path() / "vehgrip-no-assets"}};
};

}  // namespace vehicle_test
