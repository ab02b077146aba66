// Texture assets: a side that is no size a texture can have, in a descriptor or a PNG header, is
// refused with an error naming the file; an image of a real size loads with it.
#include <gtest/gtest.h>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Resources;
using engine::Texture2D;
using testing_support::EngineHarness;

TEST(UiAssets, TextureSidesOutsideTheRangeAreRefusedNamingTheFile) {
    EngineHarness harness;
    harness.UseAssets(EngineHarness::FixtureDir() / "ui");
    struct Case {
        const char* texture;
        const char* logged;
    } const cases[] = {
        {"Textures/Huge", "Huge.json: \"width\": expected a whole number, got a number"},
        {"Textures/Negative", "Negative.json: \"width\": expected a whole number from 1 to 16384"},
        {"Textures/Wide", "Wide.png: an image side outside 1 to 16384 pixels"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Resources::Load<Texture2D>(c.texture)) << c.texture;
        EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, c.logged)) << c.logged;
    }
    const auto small = Resources::Load<Texture2D>("Textures/Small");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 64);
    EXPECT_EQ(small->height(), 32);
}

}  // namespace
