/*
 * Checks conversion between float and byte colours, and blending.
 */
#include "platform/core/math/color.h"

#include <gtest/gtest.h>

#include "tests/platform/core/math/printers.h"

using engine::Color;
using engine::Color32;

namespace {

TEST(Color, Color32ClampsAndRoundsEachChannel) {
    // 0.5 * 255 = 127.5 rounds up to 128; -1 clamps to 0 and 2 to 255.
    EXPECT_EQ(Color32(Color{1.0f, 0.5f, -1.0f, 2.0f}), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(Color32{255, 0, 51, 0}), Color(1, 0, 0.2f, 0));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // The factor 3 is clamped to 1.
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 3), Color::red);
}

}  // namespace
