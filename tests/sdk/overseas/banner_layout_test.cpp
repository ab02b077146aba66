// The banner's place and size tables, with Android's constants.
#include "sdk/overseas/banner_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/sdk/overseas/fake_overseas_bridge.h"

namespace overseas_test {
namespace {

using SDK::Core::AdPosition;
using SDK::Core::OverseasAdSize;

// The integers 7 and -1 stand for positions outside the table, as a caller could get by casting a
// raw number. They must come out as bottom centre, the same as position 1.
TEST(BannerLayout, EachPositionHasItsTwoGravitiesAndAnyOtherIsBottomCentre) {
    const BannerConstants c = AndroidBannerConstants();
    struct Case {
        int position;
        int gravity;
    };
    for (const Case& t :
         {Case{0, c.TOP | c.CENTER_HORIZONTAL}, Case{1, c.BOTTOM | c.CENTER_HORIZONTAL},
          Case{2, c.TOP | c.LEFT}, Case{3, c.TOP | c.RIGHT}, Case{4, c.BOTTOM | c.LEFT},
          Case{5, c.BOTTOM | c.RIGHT}, Case{6, c.CENTER_VERTICAL | c.CENTER_HORIZONTAL},
          Case{7, c.BOTTOM | c.CENTER_HORIZONTAL}, Case{-1, c.BOTTOM | c.CENTER_HORIZONTAL}}) {
        EXPECT_EQ(BannerGravity(static_cast<AdPosition>(t.position), c), t.gravity) << t.position;
    }
    // 0x50 | 0x01 is 0x51, so this checks the plain number as well as the OR of the constants used
    // in the table.
    EXPECT_EQ(BannerGravity(AdPosition::Bottom, c), 0x51);
}

TEST(BannerLayout, SizesWrapMatchAreFixedOrAShareOfTheScreenCutTowardZero) {
    const BannerConstants c = AndroidBannerConstants();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int size;
        int fixed;
        float share;
        int screen;
        int pixels;
    };
    // The product is cut toward zero, not floored: 0.3 of 1081 is 324.3 and gives 324, while -0.3
    // gives -324 and not -325. Converting an out-of-range float or a NaN to int is undefined in
    // C++, so huge shares must be held at the int limits and NaN must give 0.
    for (const Case& t :
         {Case{0, 150, 0.5f, 1080, c.WRAP_CONTENT}, Case{1, 150, 0.5f, 1080, c.MATCH_PARENT},
          Case{2, 150, 0.5f, 1080, 150}, Case{3, 150, 0.5f, 1080, 540}, Case{3, 0, 0.2f, 2400, 480},
          Case{3, 0, 0.3f, 1081, 324}, Case{3, 0, -0.3f, 1081, -324},
          Case{4, 150, 0.5f, 1080, c.WRAP_CONTENT}, Case{3, 0, 1e30f, 1080, std::numeric_limits<int>::max()},
          Case{3, 0, -1e30f, 1080, std::numeric_limits<int>::min()}, Case{3, 0, nan, 1080, 0}}) {
        EXPECT_EQ(BannerSize(static_cast<OverseasAdSize>(t.size), t.fixed, t.share, t.screen, c), t.pixels)
            << t.size << " " << t.share;
    }
}

// 150 / 2400 is exactly 1/16, which a float holds without rounding, so plain equality works.
// Heights of 0 and -1 must give 0 instead of an infinite or negative share.
TEST(BannerLayout, TheHeightShareIsZeroForAnActivityWithoutHeight) {
    EXPECT_EQ(BannerHeightShare(150, 2400), 0.0625f);
    EXPECT_EQ(BannerHeightShare(150, 0), 0.0f);
    EXPECT_EQ(BannerHeightShare(150, -1), 0.0f);
    EXPECT_EQ(BannerHeightShare(0, 2400), 0.0f);
}

}  // namespace
}  // namespace overseas_test
