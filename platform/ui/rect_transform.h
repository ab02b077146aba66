#pragma once
// RectTransform: the Transform of a UI element: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (a fraction of its own size) and
// offsets, as the original engine's UI lays things out:
//
//   size          = parent size x (anchorMax - anchorMin) + sizeDelta
//   rect          = (-pivot x size, size), in the element's own space
//   anchor point  = parent rect min + parent size x lerp(anchorMin, anchorMax, pivot)
//   localPosition = anchor point + anchoredPosition     (x and y; z is left alone)
//   offsetMin     = anchoredPosition - sizeDelta x pivot         (lower-left corner to anchors)
//   offsetMax     = anchoredPosition + sizeDelta x (1 - pivot)   (upper-right corner to anchors)
//
// localPosition stays the truth (scripts may move a UI element by its position); every layout
// setter keeps anchoredPosition, and when an element's rectangle changes its child elements keep
// their anchoredPosition, so they follow their anchors. A parent that is not a RectTransform counts
// as a zero rectangle at its origin. Added with AddComponent<RectTransform>, it replaces the
// object's Transform (keeping its place and local values).

#include <array>

#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/transform.h"

namespace engine {

class RectTransform final : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // Layout
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the element's own space.
    Rect rect() const;
    // Corners in world space (screen pixels under an overlay canvas): bottom left, top left, top
    // right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world-space point (screen pixels under an overlay canvas) falls inside the
    // rectangle, rotation and scale included. Edges count as inside.
    bool ContainsWorldPoint(Vector2 point) const;

  private:
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parentRect) const;
    static Rect RectIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                       Vector2 pivot);
    // Applies a change of this element's layout values: keeps anchoredPosition, then lets the
    // children follow their anchors.
    template <class Change>
    void ChangeLayout(Change&& change);
    // The parent's rectangle was `oldParentRect` and is now different.
    void ParentRectChanged(const Rect& oldParentRect);
    void ChildrenFollow(const Rect& oldRect);
    void SetLocalXY(Vector2 xy);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
