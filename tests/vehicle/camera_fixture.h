#pragma once
// Shared by the camera tests: the shipped-bus engine (frames of one physics step, scripted input,
// captured log, the shipped assets), a main camera built in code, and a "car" that is only a
// gravity-free rigid body tagged "bus" whose velocity a test sets, so the chase camera's response
// to speed, slide and reversing is checked against numbers worked out by hand.

#include <cmath>
#include <string>

#include "platform/camera/camera.h"
#include "platform/core/math/mathf.h"
#include "platform/physics/rigidbody.h"
#include "tests/vehicle/shipped_bus_fixture.h"
#include "vehicle/veh_cam_manager.h"
#include "vehicle/veh_car_camera.h"

namespace vehicle_test {

// "Main Camera", tagged so, with a Camera and the chase camera (and the mode cycler when asked).
inline engine::GameObject& MakeMainCamera(bool withManager = false) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.AddComponent<engine::Camera>();
    object.AddComponent<vehicle::VehCarCamera>();
    if (withManager) object.AddComponent<vehicle::VehCamManager>();
    return object;
}

// A body tagged "bus" at `position`, facing +z, that keeps the velocity it is given.
inline engine::Rigidbody& MakeSlider(engine::Vector3 position = {}) {
    engine::GameObject& car = engine::GameObject::Create("Slider");
    car.SetTag("bus");
    car.transform().SetPosition(position);
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(1000.0f);
    return body;
}

// The camera's roll in degrees, signed (-180..180].
inline float Roll(const engine::Transform& camera) {
    return engine::Mathf::DeltaAngle(0.0f, camera.eulerAngles().z);
}

// Where the camera stands in the car's frame.
inline engine::Vector3 InCarFrame(const engine::Transform& car, const engine::Transform& camera) {
    return car.InverseTransformPoint(camera.position());
}

class CameraTest : public ShippedBusTest {
  protected:
    // Frames of one physics step with `body` held at `localVelocity` (in the body's own frame).
    void RunAt(engine::Rigidbody& body, engine::Vector3 localVelocity, float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            body.SetVelocity(body.transform().TransformDirection(localVelocity));
            body.SetAngularVelocity(engine::Vector3::zero);
            RunFrames(1);
        }
    }

    std::size_t Errors() const {
        return log_.Count(engine::LogType::Error) + log_.Count(engine::LogType::Exception);
    }
};

}  // namespace vehicle_test
