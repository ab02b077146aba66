/*
 * Turns pointer events and frame time into a pedal value: the two pointer handlers only flip
 * `pressing`, and Update, once a frame, moves `input` up or down accordingly.
 */
#include "vehicle/veh_button_input.h"

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace vehicle {

using engine::Mathf;

void VehButtonInput::OnPointerDown(engine::PointerEventData&) {
    pressing = true;
}

void VehButtonInput::OnPointerUp(engine::PointerEventData&) {
    pressing = false;
}

void VehButtonInput::Update() {
    const float step = sensitivity * engine::Time::deltaTime();
    // At the default sensitivity of 3, a 0.02 s frame moves the value by 0.06, so a full press or
    // release takes about a third of a second.
    input = Mathf::Clamp01(pressing ? input + step : input - step);
}

void VehButtonInput::OnDisable() {
    pressing = false;
    input = 0.0f;
}

namespace {
template <class Button>
void RegisterButton(const char* name) {
    engine::RegisterComponent<Button>(name)
        .Field("input", &Button::input)
        .Field("sensitivity", &Button::sensitivity)
        .Field("pressing", &Button::pressing);
}
const bool registered = (RegisterButton<VehUIController>("VehUIController"),
                         RegisterButton<VehNGUIController>("VehNGUIController"), true);
}  // namespace

}  // namespace vehicle
