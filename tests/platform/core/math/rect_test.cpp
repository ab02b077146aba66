/*
 * Checks the edge rules of rectangles and boxes, which differ: a rectangle leaves out its max
 * edges, a box includes its faces.
 */
#include "platform/core/math/rect.h"

#include <gtest/gtest.h>

#include "tests/platform/core/math/printers.h"

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Rect, ContainsMinEdgesButNotMaxEdges) {
    // Position (1, 2) and size (3, 4) put the max corner at (4, 6).
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_TRUE(r.Contains({3.99f, 5.99f}));
    EXPECT_FALSE(r.Contains({4, 3}));
    EXPECT_FALSE(r.Contains({2, 6}));
    EXPECT_TRUE(r.Overlaps(Rect{3.5f, 5.5f, 1, 1}));
    // Sharing only the edge x = 4 is no overlap.
    EXPECT_FALSE(r.Overlaps(Rect{4, 2, 1, 1}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
}

TEST(Bounds, EncapsulateGrowsToTakeInPointsAndBoxes) {
    // Centre and full size, so each side lies 1 from the centre.
    Bounds b{Vector3::zero, {2, 2, 2}};
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds{{0, 5, 0}, {1, 1, 1}});
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_TRUE(b.Contains({3, 5.5f, 1}));
    EXPECT_FALSE(b.Contains({3.01f, 0, 0}));
    // This box spans x from 3 to 5 and touches at 3, which counts; the next starts at 3.5.
    EXPECT_TRUE(b.Intersects(Bounds{{4, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{{4.5f, 0, 0}, {2, 2, 2}}));
}

}  // namespace
