#pragma once
// A four-wheel test vehicle, bus-like: a 10 m box body on four wheel colliders, mass and tuning
// chosen like the game's bus. Shared by the wheel tests and the physics benchmark.

#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace physics_test {

struct TestCar {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

    engine::WheelCollider& frontLeft() const { return *wheels[0]; }
    engine::WheelCollider& rearLeft() const { return *wheels[2]; }

    void Drive(float rearTorque) const {
        wheels[2]->SetMotorTorque(rearTorque);
        wheels[3]->SetMotorTorque(rearTorque);
    }
    void Brake(float torque) const {
        for (auto* wheel : wheels) wheel->SetBrakeTorque(torque);
    }
    void Steer(float degrees) const {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
    float speed() const { return body->velocity().magnitude(); }
    // Heading in degrees, positive turned to the right of +z.
    float heading() const {
        const engine::Vector3 f = root->transform().forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

inline TestCar MakeTestCar(engine::Vector3 position, float mass = 6000.0f) {
    TestCar car;
    car.root = &engine::GameObject::Create("Car");
    car.root->transform().SetPosition(position);
    engine::GameObject& shell = engine::GameObject::Create("Shell");
    shell.transform().SetParent(&car.root->transform(), false);
    shell.transform().SetLocalPosition({0, 1.4f, 0});
    shell.AddComponent<engine::BoxCollider>().SetSize({2.5f, 1.6f, 10.0f});
    const float quarter = mass / 4.0f;
    const std::array<engine::Vector3, 4> places{
        {{-1.1f, 0.65f, 3.5f}, {1.1f, 0.65f, 3.5f}, {-1.1f, 0.65f, -3.5f}, {1.1f, 0.65f, -3.5f}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::GameObject& holder = engine::GameObject::Create("Wheel" + std::to_string(i));
        holder.transform().SetParent(&car.root->transform(), false);
        holder.transform().SetLocalPosition(places[i]);
        auto& wheel = holder.AddComponent<engine::WheelCollider>();
        wheel.SetRadius(0.5f);
        wheel.SetMass(80.0f);
        wheel.SetSuspensionDistance(0.3f);
        // About 1.5 Hz on its quarter of the mass, damped at 0.4 of critical.
        wheel.SetSuspensionSpring({quarter * 89.0f, 0.8f * std::sqrt(quarter * 89.0f * quarter), 0.5f});
        car.wheels[i] = &wheel;
    }
    car.body = &car.root->AddComponent<engine::Rigidbody>();
    car.body->SetMass(mass);
    car.body->SetCenterOfMass({0, 0.7f, 0});
    return car;
}

}  // namespace physics_test
