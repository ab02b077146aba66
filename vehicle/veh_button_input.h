#pragma once
// VehButtonInput: the shared core of the on-screen pedal and arrow buttons. A pointer press sets
// `pressing`, a release clears it; once per frame `input` ramps by `sensitivity` x frame time
// towards 1 while pressed and towards 0 while released, kept within 0..1. A button that stops
// being live (hidden while a finger holds it) lets go at once, with `input` back at 0, because it
// would never see the finger's release and its input would stick.
//
// The car controller reads `input`; VehUIController and VehNGUIController are the two button kinds
// the controller can be set to read.

#include "platform/core/mono_behaviour.h"
#include "platform/ui/pointer_events.h"

namespace vehicle {

class VehButtonInput : public engine::MonoBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
  public:
    float input = 0.0f;
    float sensitivity = 3.0f;
    bool pressing = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    VehButtonInput() = default;
    VehButtonInput(const VehButtonInput&) = default;

    void Update() override;
    void OnDisable() override;
};

class VehUIController final : public VehButtonInput {};

class VehNGUIController final : public VehButtonInput {};

}  // namespace vehicle
