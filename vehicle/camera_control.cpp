/*
 * Turns one input binding into a change for the current frame. Value asks the mouse first and
 * falls back to the held key, scaling both by frame time.
 */
#include "vehicle/camera_control.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/key_code_field.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterStruct<CameraControl>("CameraControl")
                              .Field("target", &CameraControl::target)
                              .Field("stepSize", &CameraControl::stepSize)
                              .Field("mouseCode", &CameraControl::mouseCode)
                              .Field("keyCode", &CameraControl::keyCode);

// Mouse axes read per frame; this brings them to the scale of a key's step per second.
constexpr float kMouseGain = 100.0f;

float MouseAmount(MouseCode code, float stepSize) {
    switch (code) {
        case MouseCode::Y:
            return engine::Input::GetAxis("Mouse Y") * stepSize;
        case MouseCode::X:
            return engine::Input::GetAxis("Mouse X") * stepSize;
        case MouseCode::ScrollWheel:
            return -(engine::Input::GetAxis("Mouse ScrollWheel") * stepSize);
        case MouseCode::None:
            break;
    }
    return 0.0f;
}

}  // namespace

bool CameraControl::IsPressed() const {
    return engine::Input::GetKey(keyCode);
}

float CameraControl::Value() const {
    const float dt = engine::Time::deltaTime();
    // With stepSize 2, axis 0.1 and a frame of 0.02 s this is 0.02 x 0.2 x 100 = 0.4, where a held
    // key would give 0.04.
    const float mouse = dt * (MouseAmount(mouseCode, stepSize) * kMouseGain);
    // A scroll wheel at rest yields -0.0, which still equals 0, so the key gets its turn.
    if (mouse != 0.0f) return mouse;
    return IsPressed() ? stepSize * dt : 0.0f;
}

}  // namespace vehicle
