/*
 * Tracks live canvases in a shared list that OnEnable fills and OnDisable prunes; draw order and
 * screen layout are worked out from it. Layout runs on enabling, on a scale change while live, and
 * through LayOutAll. The other setters only store their value, so a new render mode matters at the
 * next layout.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/scene/reflection.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

namespace engine {

static const auto canvasType = RegisterComponent<Canvas>("Canvas")
                                   .Field("scaleFactor", &Canvas::SetScaleFactor)
                                   .Field("sortingOrder", &Canvas::SetSortingOrder)
                                   .Field("overrideSorting", &Canvas::SetOverrideSorting)
                                   .Field("renderMode", &Canvas::SetRenderMode);
namespace {

// Live canvases in the order they went live; the draw order sorts this stably.
std::vector<Ref<Canvas>>& LiveCanvases() {
    static ProcessState<std::vector<Ref<Canvas>>> canvases("Canvas");
    return *canvases;
}

}  // namespace

void Canvas::SetScaleFactor(float factor) {
    // The floor keeps LayOut from dividing by zero.
    scaleFactor_ = std::max(factor, 0.0001f);
    if (isActiveAndEnabled()) LayOut();
}

bool Canvas::isRootCanvas() const {
    const Ref<Transform> above = transform().parent();
    return !above || !above->GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* at = this;
    // Not being a root proves that a canvas exists above, so the parent and the search result can
    // be dereferenced.
    while (!at->isRootCanvas() && !at->overrideSorting_) {
        at = at->transform().parent()->GetComponentInParent<Canvas>(true).get();
    }
    return *at;
}

Ref<RectTransform> Canvas::rectTransform() const {
    return Ref<RectTransform>(dynamic_cast<RectTransform*>(&transform()));
}

void Canvas::LayOut() {
    if (!isRootCanvas() || renderMode_ != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rect = rectTransform().get();
    if (rect == nullptr) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920x1080 screen with factor 2 the size is 960x540 units; scaled by 2 it covers the
    // screen, centred at (960, 540).
    rect->SetSizeDelta({width / scaleFactor_, height / scaleFactor_});
    rect->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rect->SetRotation(Quaternion::identity);
    rect->SetPosition({width / 2.0f, height / 2.0f, 0.0f});
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(Ref<Canvas>(*this));
    LayOut();
}

void Canvas::OnDisable() {
    // Entries whose canvas is gone are dropped along the way.
    std::erase_if(LiveCanvases(),
                  [this](const Ref<Canvas>& canvas) { return canvas.get() == this || !canvas; });
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : LiveCanvases()) {
        if (canvas && canvas->isRootCanvas()) roots.push_back(canvas.get());
    }
    // Stability carries the enabling order through: orders 1, 0, 1 come out as the second canvas,
    // the first, then the third.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
    return roots;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : LiveCanvases()) {
        if (canvas) canvas->LayOut();
    }
}

}  // namespace engine
