#pragma once
// Shared by the car-controller tests: an engine booted as the game boots (engine::Player) on a
// virtual clock with scripted input and a captured log, and a small bus built in code (a box body on four
// wheel colliders with wheel models, a gear table and flat torque curves), so each test states the tuning it
// relies on. The shipped bus prefab is driven by bus_drive_test.cpp.

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/asset_paths.h"
#include "tests/support/log_capture.h"
#include "vehicle/veh_car_controller.h"

namespace vehicle_test {

// Degrees the object's forward is turned to the right of +z.
inline float HeadingOf(const engine::Transform& transform) {
    const engine::Vector3 f = transform.forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

struct TestBus {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    vehicle::VehCarController* controller = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

    engine::WheelCollider& fl() const { return *wheels[0]; }
    engine::WheelCollider& fr() const { return *wheels[1]; }
    engine::WheelCollider& rl() const { return *wheels[2]; }
    engine::WheelCollider& rr() const { return *wheels[3]; }
    vehicle::VehCarController& car() const { return *controller; }
};

class BusTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override { engine::InputSystem::SetSource(input_); }

    // Frames of exactly one physics step each.
    void RunFrames(int count) { player_.RunFrames(count, kStep); }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kStep))); }

    static engine::GameObject& Ground(float side = 2000.0f) {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({side, 1.0f, side});
        return ground;
    }

    // A 6 t, 10 m bus whose wheels touch y = 0 when it stands at `position`. The controller's
    // fields may be changed before the first frame (Start reads them then). The engine does not
    // start by itself; `running` puts it running, settled and at idle at once.
    static TestBus MakeBus(engine::Vector3 position, bool running = true) {
        TestBus bus;
        bus.root = &engine::GameObject::Create("Bus");
        bus.root->transform().SetPosition(position);
        engine::GameObject& shell = Child(*bus.root, "Body", {0, 1.4f, 0});
        shell.AddComponent<engine::BoxCollider>().SetSize({2.5f, 1.6f, 10.0f});
        Child(*bus.root, "COM", {0, 0.7f, 0});

        constexpr float kMass = 6000.0f, kQuarter = kMass / 4.0f;
        const std::array<engine::Vector3, 4> places{
            {{-1.1f, 0.65f, 3.5f}, {1.1f, 0.65f, 3.5f}, {-1.1f, 0.65f, -3.5f}, {1.1f, 0.65f, -3.5f}}};
        const std::array<const char*, 4> names{"FL", "FR", "RL", "RR"};
        std::array<engine::Transform*, 4> models{};
        for (std::size_t i = 0; i < places.size(); ++i) {
            engine::GameObject& holder = Child(*bus.root, std::string(names[i]) + " Collider", places[i]);
            auto& wheel = holder.AddComponent<engine::WheelCollider>();
            wheel.SetRadius(0.5f);
            wheel.SetMass(80.0f);
            wheel.SetSuspensionDistance(0.3f);
            wheel.SetSuspensionSpring(
                {kQuarter * 89.0f, 0.8f * std::sqrt(kQuarter * 89.0f * kQuarter), 0.5f});
            bus.wheels[i] = &wheel;
            models[i] = &Child(*bus.root, std::string(names[i]) + " Model", places[i]).transform();
        }
        bus.body = &bus.root->AddComponent<engine::Rigidbody>();
        bus.body->SetMass(kMass);
        bus.body->SetCenterOfMass({0, 0.7f, 0});

        auto& car = bus.root->AddComponent<vehicle::VehCarController>();
        bus.controller = &car;
        car.FrontLeftWheelCollider = &bus.fl();
        car.FrontRightWheelCollider = &bus.fr();
        car.RearLeftWheelCollider = &bus.rl();
        car.RearRightWheelCollider = &bus.rr();
        car.FrontLeftWheelTransform = models[0];
        car.FrontRightWheelTransform = models[1];
        car.RearLeftWheelTransform = models[2];
        car.RearRightWheelTransform = models[3];
        car.COM = bus.root->transform().Find("COM");
        car.gearSpeed = {20, 40, 60, 80, 100, 120};
        car.engineTorqueCurve.assign(6, vehicle::AnimationCurve::Linear(0, 1, 220, 1));
        car.runEngineAtAwake = false;
        car.engineRunning = running;
        car.engineRPM = running ? car.minEngineRPM : 0.0f;
        return bus;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name,
                                     engine::Vector3 local) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        child.transform().SetLocalPosition(local);
        return child;
    }

    static bool Finite(engine::Vector3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    std::shared_ptr<engine::ScriptedInputSource> input_ = std::make_shared<engine::ScriptedInputSource>();
    testing_support::LogCapture log_;
    engine::Player player_{
        {.clock = clock_, .assets = std::filesystem::temp_directory_path() / "vehcar-no-assets"}};
};

}  // namespace vehicle_test
