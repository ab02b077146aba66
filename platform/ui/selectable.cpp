/*
 * Decides whether a control may be used and records whether the left button holds it down.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/reflection.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

static const auto selectableType = RegisterComponent<Selectable>("Selectable")
                                       .Field("interactable", &Selectable::SetInteractable)
                                       .Field("targetGraphic", &Selectable::SetTargetGraphic);

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Ref<Graphic> Selectable::targetGraphic() const {
    // The fallback is looked up on each call and not stored.
    return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left && IsInteractable()) *pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Does not ask IsInteractable: a control switched off while held must still be let go.
    if (eventData.button == PointerButton::Left) *pressed_ = false;
}

}  // namespace engine
