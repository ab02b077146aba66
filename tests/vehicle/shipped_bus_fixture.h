#pragma once
// The shipped "Bus" prefab loaded as a scene loads it, over BusTest's engine: on the shipped test
// ground or on a plain slope built here, with helpers to drive it frame by frame.

#include <algorithm>
#include <cmath>

#include "platform/core/math/quaternion.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_loader.h"
#include "tests/vehicle/bus_fixture.h"

namespace vehicle_test {

class ShippedBusTest : public BusTest {
  protected:
    void SetUp() override {
        BusTest::SetUp();
        engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
        for (const char* type : {"Rigidbody", "BoxCollider", "WheelCollider", "TerrainCollider"}) {
            if (engine::ComponentRegistry::Find(type) == nullptr) {
                GTEST_SKIP() << "the physics components are not registered for scene data yet (" << type
                             << ")";
            }
        }
    }

    // The bus at `position`, turned by `rotation`; its controller (null if it has none) starts the
    // engine by itself.
    void LoadBus(engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::identity) {
        bus_ = &engine::SceneLoader::InstantiatePrefab("Bus");
        bus_->transform().SetPositionAndRotation(position, rotation);
        car_ = bus_->GetComponent<vehicle::VehCarController>().get();
    }
    // The bus on the shipped test ground, its engine started by itself and settled.
    void StartOnTestGround() {
        engine::SceneLoader::InstantiatePrefab("VehTestGround");
        LoadBus({0, 0.2f, 0});
        ASSERT_NE(car_, nullptr);
        RunSeconds(2.5f);
        ASSERT_TRUE(car_->engineRunning);
    }
    // A long slope of `grade` (rise over run) through the origin, rising towards +z; its tilt.
    static engine::Quaternion MakeSlope(float grade) {
        const engine::Quaternion tilt = engine::Quaternion::Euler(-std::atan(grade) * 57.29578f, 0, 0);
        engine::GameObject& slope = engine::GameObject::Create("Slope");
        slope.transform().SetPositionAndRotation(tilt * engine::Vector3{0, -0.5f, 0}, tilt);
        slope.AddComponent<engine::BoxCollider>().SetSize({60, 1, 600});
        return tilt;
    }

    // Runs until `done` or `limit` seconds; the seconds it took (limit when it never happened).
    template <class Done>
    float RunUntil(Done done, float limit) {
        float t = 0.0f;
        while (t < limit && !done()) {
            RunFrames(1);
            t += kStep;
            stalled_ |= !car_->engineRunning;
            upright_ = std::min(upright_, bus_->transform().up().y);
        }
        return t;
    }
    float Heading() const { return HeadingOf(bus_->transform()); }
    // m/s along the bus's own forward axis.
    float ForwardSpeed() const {
        return bus_->transform().InverseTransformDirection(car_->rigid->velocity()).z;
    }

    engine::GameObject* bus_ = nullptr;
    vehicle::VehCarController* car_ = nullptr;
    bool stalled_ = false;
    float upright_ = 1.0f;
};

}  // namespace vehicle_test
