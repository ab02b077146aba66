/*
 * Routes left clicks and direct calls through Press, which holds the one check for live and
 * interactable, so neither way around it runs the event.
 */
#include "platform/ui/button.h"

#include "platform/scene/reflection.h"

namespace engine {

static const auto buttonType = RegisterComponent<Button>("Button")
                                   .Base<Selectable>()
                                   .Field("onClick", &Button::SetOnClick)
                                   .Method("Press", &Button::Press);

Button::Button() {
    onClick_.SetOwner(*this);
}

void Button::SetOnClick(PersistentEvent<> event) {
    onClick_ = std::move(event);
    // The incoming event was built elsewhere, so it needs this button as its owner again.
    onClick_.SetOwner(*this);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) Press();
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
