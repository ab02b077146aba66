/*
 * Checks how anchors, offsets, pivot and size decide where a rectangle lies, and how it reacts
 * when the screen or its parent changes. Each test builds a canvas, hangs elements under it with
 * Child, sets some layout values and reads the derived ones back. No frames are run, so the
 * getters must give up-to-date results right after a change.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/screen.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public ui_test::UiTest {
  protected:
    RectTransform& Child(GameObject& parent, const std::string& name) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        // False keeps the local layout values, so the element is placed by its anchors in the new
        // parent.
        rect.SetParent(&parent.transform(), false);
        return rect;
    }
    static Vector2 XY(Vector3 v) { return {v.x, v.y}; }
};

TEST_F(RectTransformTest, StretchedPanelFollowsTheScreenAndKeepsItsOffsets) {
    engine::Screen::SetResolution(1080, 1920);
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Child(canvas, "Panel");
    panel.SetAnchorMin({0.0f, 0.1f});
    panel.SetAnchorMax({1.0f, 1.0f});
    panel.SetOffsetMin(Vector2::zero);
    panel.SetOffsetMax({0.0f, -40.0f});

    auto corners = panel.GetWorldCorners();
    // Corner 0 is bottom left and corner 2 top right. The bottom is 0.1 * 1920 = 192 and the top
    // 1920 - 40 = 1880.
    EXPECT_EQ(XY(corners[0]), (Vector2{0.0f, 192.0f}));
    EXPECT_EQ(XY(corners[2]), (Vector2{1080.0f, 1880.0f}));

    engine::Screen::SetResolution(1080, 2400);
    corners = panel.GetWorldCorners();
    // At height 2400 the bottom moves to 240 and the top to 2360, while the offsets stay as they
    // were set.
    EXPECT_EQ(XY(corners[0]), (Vector2{0.0f, 240.0f}));
    EXPECT_EQ(XY(corners[2]), (Vector2{1080.0f, 2360.0f}));
    EXPECT_EQ(panel.offsetMax(), (Vector2{0.0f, -40.0f}));
    EXPECT_EQ(panel.offsetMin(), Vector2::zero);
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& box = Child(canvas, "Box");
    // The pivot is the top-left corner, so at (10, 20) with size 100 x 50 the box spans 10 to 110
    // across and -30 to 20 upwards.
    box.SetPivot({0.0f, 1.0f});
    box.SetSizeDelta({100.0f, 50.0f});
    box.SetAnchoredPosition({10.0f, 20.0f});

    box.SetOffsetMin({0.0f, -60.0f});  // left edge to 0, bottom edge to -60
    // Now it spans 0 to 110 and -60 to 20. The right and top edges have not moved, so the size
    // becomes 110 x 80 and the pivot corner goes to (0, 20).
    EXPECT_EQ(box.rect().size(), (Vector2{110.0f, 80.0f}));
    EXPECT_EQ(box.offsetMax(), (Vector2{110.0f, 20.0f}));
    EXPECT_EQ(box.anchoredPosition(), (Vector2{0.0f, 20.0f}));
}

TEST_F(RectTransformTest, ChildAnchoredToACornerFollowsWhenTheParentGrows) {
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Child(canvas, "Panel");
    panel.SetSizeDelta({400.0f, 300.0f});
    RectTransform& badge = Child(panel.gameObject(), "Badge");
    badge.SetAnchorMin({1.0f, 1.0f});
    badge.SetAnchorMax({1.0f, 1.0f});
    badge.SetAnchoredPosition({-10.0f, -10.0f});
    const Vector3 before = badge.position();

    panel.SetSizeDelta({600.0f, 300.0f});

    EXPECT_EQ(badge.anchoredPosition(), (Vector2{-10.0f, -10.0f}));
    // The panel widens by 200 around its centre, so its right edge, and the badge anchored to it,
    // moves by half of that.
    EXPECT_EQ(XY(badge.position() - before), (Vector2{100.0f, 0.0f}));
}

TEST_F(RectTransformTest, MovingAnElementByPositionChangesItsAnchoredPosition) {
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& arrow = Child(canvas, "Arrow");
    RectTransform& pedal = Child(canvas, "Pedal");
    arrow.SetAnchoredPosition({-500.0f, -300.0f});
    // Sets the world position. Both elements have the same parent and anchors, so the same place
    // must give the same anchored position.
    pedal.SetPosition(arrow.position());
    EXPECT_EQ(pedal.anchoredPosition(), (Vector2{-500.0f, -300.0f}));
}

}  // namespace
