/*
 * Derives a rectangle on demand from the parent's rectangle, the anchors, the size delta and the
 * pivot; the place itself is held only as the Transform's local position. Anchored position and
 * offsets are computed from these, so a layout change has to read the anchored position first and
 * restore it afterwards. ChangeLayout does that, then passes the old rectangle down the tree so
 * that child rectangles keep their anchored positions as well.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto rectTransformType = RegisterComponent<RectTransform>("RectTransform")
                                          .Base<Transform>()
                                          .Field("anchorMin", &RectTransform::SetAnchorMin)
                                          .Field("anchorMax", &RectTransform::SetAnchorMax)
                                          .Field("pivot", &RectTransform::SetPivot)
                                          .Field("sizeDelta", &RectTransform::SetSizeDelta)
                                          .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
                                          .Field("offsetMin", &RectTransform::SetOffsetMin)
                                          .Field("offsetMax", &RectTransform::SetOffsetMax);
namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

Rect RectTransform::RectIn(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                           Vector2 pivot) {
    // Inside an 800x600 parent, anchors (0, 0) to (1, 1) with size delta (-20, -20) give 780x580.
    // When the anchors coincide, the size is the size delta alone.
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax - anchorMin) + sizeDelta;
    // The pivot is the origin of the rectangle's own space, so a centred pivot on 780x580 puts the
    // minimum at (-390, -290).
    return Rect(-Vector2::Scale(pivot, size), size);
}

Rect RectTransform::ParentRect() const {
    const Transform* parentTransform = parent().get();
    const auto* parentRect = dynamic_cast<const RectTransform*>(parentTransform);
    // Asking for the parent's rectangle climbs in turn through its parents; nothing is cached.
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks the spot between the two anchors: with anchors at x 0 and 1 and pivot x
    // 0.25, it lies a quarter of the way across the parent.
    const Vector2 anchor =
        Vector2::Scale(anchorMin_, Vector2::one - pivot_) + Vector2::Scale(anchorMax_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect(), anchorMin_, anchorMax_, sizeDelta_, pivot_);
}

Vector2 RectTransform::anchoredPosition() const {
    return XY(localPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3 local = localPosition();
    SetLocalPosition({xy.x, xy.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetLocalXY(AnchorPoint(ParentRect()) + position);
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    const Rect oldRect = rect();
    // Must be read before the change, since it depends on the anchors and pivot. If a pivot change
    // moves the anchor point from x 0 to -400, an anchored x of 10 means local x goes from 10 to
    // -390.
    const Vector2 anchored = anchoredPosition();
    change();
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::ChildrenFollow(const Rect& oldRect) {
    // Children depend on the rectangle, not on where it sits, so a mere move stops here, as does a
    // child of fixed size and pivot.
    if (rect() == oldRect) return;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->ParentRectChanged(oldRect);
    }
}

void RectTransform::ParentRectChanged(const Rect& oldParentRect) {
    // The parent has already changed, so rect() would give the new rectangle; the old one is
    // rebuilt from the parent's old rectangle. A child at anchored x -10 from the right edge of a
    // centred parent that grows from 800 to 1000 moves from local x 390 to 490.
    const Rect oldRect = RectIn(oldParentRect, anchorMin_, anchorMax_, sizeDelta_, pivot_);
    const Vector2 anchored = XY(localPosition()) - AnchorPoint(oldParentRect);
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    // Shifts the position so that the opposite corner stays put. With size 100, pivot 0.5 and
    // anchored 0, setting the minimum from -50 to -30 gives size 80 and anchored 10, and the
    // maximum remains 50.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, Vector2::one - pivot_);
    ChangeLayout([&] { sizeDelta_ -= change; });
    // ChangeLayout restores the old anchored position, so the shifted one has to be set after it.
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    // Mirror of SetOffsetMin: the minimum stays fixed, so the position takes the pivot's share of
    // the growth.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, pivot_);
    ChangeLayout([&] { sizeDelta_ += change; });
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    // The order is bottom left, top left, top right, bottom right in local space.
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // Testing in local space covers rotation and scale. The edges count as inside, so two
    // rectangles sharing an edge both contain a point on it.
    const Vector3 local = InverseTransformPoint({point.x, point.y, position().z});
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
