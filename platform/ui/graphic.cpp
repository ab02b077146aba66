/*
 * Answers where a graphic belongs and whether a pointer hits it, using its RectTransform, its
 * canvas and the groups above.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/scene/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

static const auto graphicType = RegisterComponent<Graphic>("Graphic")
                                    .Field("color", &Graphic::SetColor)
                                    .Field("raycastTarget", &Graphic::SetRaycastTarget)
                                    .Field("material", &Graphic::SetMaterial);

Ref<RectTransform> Graphic::rectTransform() const {
    // A plain Transform fails the cast, and Raycast treats the missing rectangle as a miss.
    return Ref<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
}

Ref<Canvas> Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!isActiveAndEnabled() || !raycastTarget_) return false;
    const RectTransform* rect = rectTransform().get();
    // The screen point is used as a world point unchanged, so the UI's world units must be screen
    // pixels.
    if (rect == nullptr || !rect->ContainsWorldPoint(screenPoint)) return false;
    return CanvasGroup::AllowsRaycasts(gameObject());
}

}  // namespace engine
