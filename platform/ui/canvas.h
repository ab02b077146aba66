#pragma once
// Canvas: the root of a UI tree, drawn over the scene (screen-space overlay, the only render mode
// headless). A root canvas lays its RectTransform over the screen: size = screen size / scale
// factor, centred on the screen, scaled by the scale factor, so world space under it is screen
// pixels (origin bottom left) and its children are laid out in canvas units. A canvas inside
// another draws with the root's order unless it overrides sorting.
//
// Draw order, which also decides what a pointer hits: root canvases by sortingOrder (higher on
// top; equal orders keep the order they were enabled in), within one canvas by hierarchy order
// (later siblings and children over earlier ones). The canvas needs a RectTransform on its object
// (add that first); without one it lays nothing out.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2);

class Canvas final : public Behaviour {
  public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);  // values below 0.0001 are raised to it
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }

    bool isRootCanvas() const;
    // The canvas whose order this one draws with (itself for a root or an overriding canvas).
    const Canvas& sortingCanvas() const;
    Ref<RectTransform> rectTransform() const;

    // Root canvases that are live, in draw order (bottom first).
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Lays every live root canvas over the screen again (the screen size changed).
    static void LayOutAll();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LayOut();

    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace engine
