// The window's parts that need no display: the font's layout (lines that fit, alignment, glyphs it
// lacks), the terrain's ground colours by layer weight, the particles that follow a particle
// system's play state, and the frame-time statistics over the last second.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/physics/terrain_data.h"
#include "platform/render/font.h"
#include "platform/render/frame_stats.h"
#include "platform/render/particle_sprites.h"
#include "platform/render/terrain_surface_mesh.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Font;

// A function that returns a value cannot use ASSERT, so this one records the failure with the
// loader's message and returns null. Callers must assert on the pointer before using it.
std::unique_ptr<Font> LoadFont() {
    std::string error;
    auto font = Font::Load(BUSGAME_FONT_FILE, error);
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(Font, LinesBreakAtSpacesToFitTheWidthAndKeepTheirBreaks) {
    const auto font = LoadFont();
    ASSERT_TRUE(font);
    const std::string text = "Level 12 unlocked for you\nWell done";
    // The width is measured from the first line expected, with 1 to spare for rounding, so the
    // test does not depend on the metrics of one font.
    const float width = font->TextWidth("Level 12 unlocked", 20) + 1.0f;
    const std::vector<std::string> lines = font->WrapLines(text, 20, width);
    EXPECT_EQ(lines, (std::vector<std::string>{"Level 12 unlocked", "for you", "Well done"}));
    for (const std::string& line : lines) EXPECT_LE(font->TextWidth(line, 20), width);
    // A word longer than the box stands on its own line rather than vanishing.
    EXPECT_EQ(font->WrapLines("a Supercalifragilistic b", 20, 30.0f),
              (std::vector<std::string>{"a", "Supercalifragilistic", "b"}));
}

TEST(Font, AlignmentPlacesTheTextInItsBox) {
    const auto font = LoadFont();
    ASSERT_TRUE(font);
    // The box around all the quads. It starts inside out, so the first quad sets every side; with
    // no quads left stays at 1e9 and the checks on position fail.
    const auto extent = [](const std::vector<engine::GlyphQuad>& quads) {
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const auto& q : quads) {
            left = std::min(left, q.position.x);
            right = std::max(right, q.position.x + q.position.width);
            top = std::min(top, q.position.y);
            bottom = std::max(bottom, q.position.y + q.position.height);
        }
        return engine::Rect(left, top, right - left, bottom - top);
    };
    const engine::Rect upperLeft = extent(font->Layout("42", 40, 400, 200, {0, 0}));
    // In the 400 by 200 box the centre is at 200, 100. The alignment pair runs from 0 for left or
    // top, through 1 for the middle, to 2 for right or bottom, with y growing downwards.
    const engine::Rect middle = extent(font->Layout("42", 40, 400, 200, {1, 1}));
    const engine::Rect lowerRight = extent(font->Layout("42", 40, 400, 200, {2, 2}));
    EXPECT_LT(upperLeft.x, 5.0f);
    EXPECT_LT(upperLeft.y, 15.0f);
    EXPECT_NEAR(middle.x + middle.width / 2, 200.0f, 3.0f);
    EXPECT_NEAR(middle.y + middle.height / 2, 100.0f, 8.0f);
    EXPECT_GT(lowerRight.x + lowerRight.width, 394.0f);
    EXPECT_GT(lowerRight.y + lowerRight.height, 185.0f);
    // What the atlas lacks shows as '?'; broken UTF-8 too; accented letters are there.
    EXPECT_EQ(font->TextWidth("\xE2\x82\xAC", 20), font->TextWidth("?", 20));
    EXPECT_EQ(font->TextWidth("\xC3", 20), font->TextWidth("?", 20));
    EXPECT_NE(font->TextWidth("\xC3\xA9", 20), font->TextWidth("?", 20));
    // Six bytes become three characters of one, two and three bytes. The last one decodes
    // correctly, so the '?' measured above comes from the atlas and not from the decoder.
    EXPECT_EQ(engine::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', U'\u00E9', U'\u20AC'}));
}

TEST(TerrainSurfaceMesh, EachCellShowsTheMixOfItsGroundLayers) {
    engine::TerrainData data;
    data.SetSize({20, 10, 10});
    // Heights are fractions of the 10 m height, two samples along x for each row along z.
    data.SetHeights(2, {0.0f, 0.0f, 1.0f, 1.0f});  // rising along z to 10 m
    // Two cells along x: sand, and half asphalt half grass.
    data.SetAlphamaps(2, 1, 3, {0, 1, 0, 0.5f, 0, 0.5f});
    const engine::TerrainSurfaceMesh surface = engine::BuildTerrainSurfaceMesh(data);
    // Two cells with four corners each: the corners are not shared, so neighbouring cells can
    // differ in colour along their common edge. The 12 indices are two triangles of three for each
    // cell.
    ASSERT_EQ(surface.vertices.size(), 8u);
    ASSERT_EQ(surface.triangles.size(), 12u);
    EXPECT_EQ(surface.vertices[0].color, engine::GroundLayerColor(1));
    const engine::Color mixed = (engine::GroundLayerColor(0) + engine::GroundLayerColor(2)) * 0.5f;
    // Vertex 4 is the first corner of the second cell, whose weights 0.5, 0, 0.5 mix layers 0 and
    // 2 evenly.
    EXPECT_EQ(surface.vertices[4].color, (engine::Color{mixed.r, mixed.g, mixed.b, 1.0f}));
    float highest = 0.0f, widest = 0.0f;
    for (const auto& vertex : surface.vertices) {
        highest = std::max(highest, vertex.position.y);
        widest = std::max(widest, vertex.position.x);
    }
    EXPECT_FLOAT_EQ(highest, 10.0f);
    // Two cells span the 20 m, so each is 10 m wide.
    EXPECT_FLOAT_EQ(widest, 20.0f);
}

TEST(ParticleSprites, FollowTheirSystemsPlayState) {
    testing_support::EngineHarness harness;
    engine::GameObject& object = engine::GameObject::Create("Smoke");
    auto& smoke = object.AddComponent<engine::ParticleSystem>();
    smoke.main().startLifetime = 0.5f;
    smoke.emission().rateOverTime = 20.0f;
    smoke.Play();
    engine::ParticleSprites sprites;
    // The harness runs no frames here; these updates alone move time on. Sixty of them make one
    // second, twice the lifetime, so by then particles die as fast as new ones appear.
    for (int frame = 0; frame < 60; ++frame) sprites.Update(1.0f / 60.0f);
    // 20 a second living half a second: about ten at a time, moving off along the system's forward.
    EXPECT_NEAR(static_cast<int>(sprites.count()), 10, 1);
    float farthest = 0.0f;
    for (const engine::Sprite& sprite : sprites.Sprites()) {
        EXPECT_GE(sprite.position.z, 0.0f);
        farthest = std::max(farthest, sprite.position.z);
    }
    // The farthest a particle can get is 5 * 0.5 = 2.5 m. The limit of 1.5 m leaves room for the
    // age of the oldest one at the moment of the check.
    EXPECT_GT(farthest, 1.5f) << "at startSpeed 5 for most of half a second";
    smoke.Stop();
    // Forty frames are about 0.67 s, longer than the 0.5 s lifetime, so the particles alive at
    // Stop have run out and no new ones have come.
    for (int frame = 0; frame < 40; ++frame) sprites.Update(1.0f / 60.0f);
    EXPECT_EQ(sprites.count(), 0u);
    smoke.Play();
    // Playing is not enough: with emission off, a full second that would have brought 20 particles
    // brings none.
    smoke.emission().enabled = false;
    sprites.Update(1.0f);
    EXPECT_EQ(sprites.count(), 0u);
}

TEST(FrameStats, CoverTheLastSecond) {
    engine::FrameStats stats;
    // Thirty frames of 0.05 s make 1.5 s, so the window is already full of slow frames.
    for (int i = 0; i < 30; ++i) stats.Add(0.05, 0.01, 0.03);
    EXPECT_NEAR(stats.meanFrame(), 0.05, 1e-9);
    // A hundred frames of 0.01 s fill exactly one second and push every slow frame out. Had one
    // stayed, the mean would be above 0.01.
    for (int i = 0; i < 100; ++i) stats.Add(0.01, 0.002, 0.004);
    EXPECT_NEAR(stats.meanFrame(), 0.01, 1e-9) << "the slow frames are older than a second";
    stats.Add(0.2, 0.1, 0.05);
    EXPECT_DOUBLE_EQ(stats.longestFrame(), 0.2);
    // The name passed in becomes the last line of the text.
    EXPECT_EQ(stats.Lines("llvmpipe").back(), "llvmpipe");
}

}  // namespace
