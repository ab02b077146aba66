#pragma once
// CameraControl: one input binding of the follow camera (SmoothCameraAdvanced): which of its
// limited values it changes (`target`) and by what: a mouse axis or the scroll wheel, else a held
// key. Value() is this frame's change:
//   mouse Y or X: frame time x axis x stepSize x 100; scroll wheel: the same, negated (turning the
//   wheel away from you brings the camera in);
//   otherwise, or when the mouse gives 0: stepSize x frame time while `keyCode` is held, else 0.

#include "platform/core/enum_names.h"
#include "platform/input/key_code.h"

namespace vehicle {

ENGINE_ENUM(ControlTarget, int, Height = 0, Distance = 1, PanX = 2, PanY = 3, Pivot = 4);
ENGINE_ENUM(MouseCode, int, None = 0, ScrollWheel = 1, X = 2, Y = 3);

class CameraControl {
  public:
    CameraControl() = default;
    CameraControl(ControlTarget target_, engine::KeyCode keyCode_, MouseCode mouseCode_, float stepSize_)
        : target(target_), stepSize(stepSize_), mouseCode(mouseCode_), keyCode(keyCode_) {}
    CameraControl(ControlTarget target_, engine::KeyCode keyCode_, float stepSize_)
        : CameraControl(target_, keyCode_, MouseCode::None, stepSize_) {}
    CameraControl(ControlTarget target_, MouseCode mouseCode_, float stepSize_)
        : CameraControl(target_, engine::KeyCode::None, mouseCode_, stepSize_) {}

    ControlTarget target = ControlTarget::Distance;
    float stepSize = 1.0f;
    MouseCode mouseCode = MouseCode::None;
    engine::KeyCode keyCode = engine::KeyCode::None;

    bool IsPressed() const;
    float Value() const;
};

}  // namespace vehicle
