#pragma once
// Graphic: the base of what a canvas draws (Image, Text): a colour, a material and whether it is a
// pointer target. A graphic is hit by a pointer when it is live, a raycast target, not under a group
// that lets rays through, and the point falls inside its RectTransform (the pointer router asks
// only the graphics of live canvases).
// Headless nothing is drawn; these values are what the window back-end will draw from.

#include "platform/anim/material.h"
#include "platform/core/behaviour.h"
#include "platform/core/math/color.h"
#include "platform/core/ref.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The material set on this graphic; empty when it draws with the default UI material.
    Ref<Material> material() const { return material_; }
    void SetMaterial(Ref<Material> material) { material_ = material; }

    Ref<RectTransform> rectTransform() const;
    // The nearest canvas at or above the graphic; empty when it is not under one.
    Ref<Canvas> canvas() const;
    // Whether a pointer at `screenPoint` (pixels from the bottom left) hits this graphic.
    bool Raycast(Vector2 screenPoint) const;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

  private:
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Ref<Material> material_;
};

}  // namespace engine
