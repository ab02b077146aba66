/*
 * Turns a font file into glyph atlases and text into textured quads. Load keeps the file's bytes,
 * and Bake rasterises the supported ranges once per clamped size and caches the result. Layout
 * wraps the text, measures each line for its alignment and then walks a pen over its code points.
 * Measuring and placing read the same baked advances, so a line takes up the width that wrapping
 * calculated for it.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace engine {
namespace {

struct GlyphRange {
    char32_t first;
    int count;
};
// Covers 32 to 126 and 160 to 383. GlyphIndex relies on '?' being in the first range, and
// Baked::chars runs parallel to this array.
constexpr std::array kRanges{GlyphRange{32, 95}, GlyphRange{160, 224}};
constexpr int kMaxAtlasSide = 4096;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80           ? 1
                           : (byte >> 5) == 0x6  ? 2
                           : (byte >> 4) == 0xE  ? 3
                           : (byte >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte, or a lead byte whose sequence would run past the end, costs
        // one byte and gives one replacement character.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so the bytes behind it are decoded
        // afresh: C3 41 reads as U+FFFD and then 'A'.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

struct Font::Info {
    stbtt_fontinfo font;
};

struct Font::Baked {
    int pixelSize = 0;
    FontAtlas atlas;
    std::array<std::vector<stbtt_packedchar>, kRanges.size()> chars;
};

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": no such font file";
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::unique_ptr<Font> font(new Font(bytes.str()));
    // The pointer is taken from the Font's own copy because stb_truetype keeps it instead of
    // copying the data; bytes_ must stay unchanged for as long as info_ is used.
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || stbtt_InitFont(&font->info_->font, data, offset) == 0) {
        error = file.string() + ": not a TrueType font";
        return nullptr;
    }
    return font;
}

Font::Font(std::string bytes) : bytes_(std::move(bytes)), info_(std::make_unique<Info>()) {
}
// Defined here, where Info and Baked are complete types, as their unique_ptrs need in order to
// delete them.
Font::~Font() = default;

int Font::ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 4, 160);
}

// Returns the cached bake for the clamped size or makes it. The reference stays valid while other
// sizes are added, since each Baked has its own allocation and entries are not removed.
Font::Baked& Font::Bake(int pixelSize) {
    const int size = ClampSize(pixelSize);
    auto& slot = baked_[size];
    if (slot) return *slot;
    auto baked = std::make_unique<Baked>();
    baked->pixelSize = size;
    int glyphs = 0;
    for (const GlyphRange& range : kRanges) glyphs += range.count;
    const int cell = size + 2;
    int width = 256;
    int height = 256;
    // Estimates the area as one padded square cell per glyph plus 30 percent, doubling width and
    // height in turn. At size 32 the 319 glyphs need 34 * 34 * 319 * 1.3, about 479,393 pixels, so
    // the atlas starts at 1024 x 512.
    while (static_cast<long>(width) * height < static_cast<long>(cell) * cell * glyphs * 13 / 10 &&
           width < kMaxAtlasSide) {
        if (width == height) {
            width *= 2;
        } else {
            height *= 2;
        }
    }
    std::vector<std::uint8_t> coverage;
    for (;;) {
        // Each attempt starts with blank coverage and glyph records, so nothing from a smaller
        // atlas that overflowed is left behind.
        coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        stbtt_pack_context pack;
        stbtt_PackBegin(&pack, coverage.data(), width, height, 0, 1, nullptr);
        // Sizes under 24 are rasterised at double horizontal resolution, which keeps small glyphs
        // smoother at fractional pen positions. The area estimate ignores this extra width; the
        // retry below makes up for it.
        stbtt_PackSetOversampling(&pack, size < 24 ? 2 : 1, 1);
        std::array<stbtt_pack_range, kRanges.size()> ranges{};
        for (std::size_t r = 0; r < kRanges.size(); ++r) {
            baked->chars[r].assign(static_cast<std::size_t>(kRanges[r].count), stbtt_packedchar{});
            ranges[r].font_size = static_cast<float>(size);
            ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
            ranges[r].num_chars = kRanges[r].count;
            ranges[r].chardata_for_range = baked->chars[r].data();
        }
        const int packed = stbtt_PackFontRanges(&pack, reinterpret_cast<const unsigned char*>(bytes_.data()),
                                                0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        // The packer returns 0 if a glyph did not fit; the height then doubles and everything is
        // packed again, up to the side limit.
        if (packed != 0 || height >= kMaxAtlasSide) break;
        height *= 2;
    }
    baked->atlas.width = width;
    baked->atlas.height = height;
    baked->atlas.rgba.assign(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) baked->atlas.rgba[i * 4 + 3] = coverage[i];
    slot = std::move(baked);
    return *slot;
}

const FontAtlas& Font::Atlas(int pixelSize) {
    return Bake(pixelSize).atlas;
}

float Font::LineHeight(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(ClampSize(pixelSize)));
    // Descent is negative below the baseline, so subtracting it adds to the height. With ascent
    // 1800, descent -600 and gap 240, size 24 gives a scale of 0.01 and a line height of 26.4.
    return static_cast<float>(ascent - descent + gap) * scale;
}

namespace {

// The range and index of a code point's glyph; '?' for one the atlas lacks.
std::pair<std::size_t, int> GlyphIndex(char32_t codepoint) {
    for (std::size_t r = 0; r < kRanges.size(); ++r) {
        if (codepoint >= kRanges[r].first &&
            codepoint < kRanges[r].first + static_cast<char32_t>(kRanges[r].count))
            return {r, static_cast<int>(codepoint - kRanges[r].first)};
    }
    return {0, static_cast<int>(U'?' - kRanges[0].first)};
}

}  // namespace

float Font::Advance(Baked& baked, char32_t codepoint) const {
    const auto [range, index] = GlyphIndex(codepoint);
    return baked.chars[range][static_cast<std::size_t>(index)].xadvance;
}

float Font::TextWidth(std::string_view text, int pixelSize) {
    Baked& baked = Bake(pixelSize);
    float width = 0.0f;
    for (const char32_t code : DecodeUtf8(text)) width += Advance(baked, code);
    return width;
}

// Adds words to a line until the next one would pass `width`. If "one two" measures 60 and "one
// two three" 110, a width of 100 gives "one two" and "three".
std::vector<std::string> Font::WrapLines(std::string_view text, int pixelSize, float width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The comparison includes the end position, so empty text still gives one empty line and "a\n"
    // gives "a" and an empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string_view word = paragraph.substr(at, space - at);
            const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // An empty line takes its word without measuring it, so an overlong word cannot push
            // out an empty line ahead of itself.
            if (!line.empty() && TextWidth(candidate, pixelSize) > width) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            at = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<GlyphQuad> Font::Layout(std::string_view text, int pixelSize, float width, float height,
                                    TextAlignment alignment) {
    Baked& baked = Bake(pixelSize);
    const std::vector<std::string> lines = WrapLines(text, pixelSize, width);
    const float lineHeight = LineHeight(pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    // stb_truetype places glyphs relative to the baseline, so each line's y is its top plus the
    // scaled ascent.
    const float baseline = static_cast<float>(ascent) *
                           stbtt_ScaleForPixelHeight(&info_->font, static_cast<float>(baked.pixelSize));
    const float total = lineHeight * static_cast<float>(lines.size());
    // With a height of 100 and two lines of 26.4, the middle starts at 23.6 and the bottom at
    // 47.2. Text taller than the box gets a negative top for these two and sticks out; nothing is
    // clipped here.
    float top = alignment.vertical == 1   ? (height - total) * 0.5f
                : alignment.vertical == 2 ? height - total
                                          : 0.0f;
    std::vector<GlyphQuad> quads;
    for (const std::string& line : lines) {
        const float lineWidth = TextWidth(line, pixelSize);
        float x = alignment.horizontal == 1   ? (width - lineWidth) * 0.5f
                  : alignment.horizontal == 2 ? width - lineWidth
                                              : 0.0f;
        float y = top + baseline;
        for (const char32_t code : DecodeUtf8(line)) {
            const auto [range, index] = GlyphIndex(code);
            stbtt_aligned_quad q;
            // This call also moves x on by the glyph's advance, so it must run even for a glyph
            // that draws nothing.
            stbtt_GetPackedQuad(baked.chars[range].data(), baked.atlas.width, baked.atlas.height, index, &x,
                                &y, &q, 0);
            // Glyphs without area, such as a space, give no quad.
            if (q.x1 > q.x0 && q.y1 > q.y0)
                quads.push_back(
                    {Rect(q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0), Rect(q.s0, q.t0, q.s1 - q.s0, q.t1 - q.t0)});
        }
        top += lineHeight;
    }
    return quads;
}

}  // namespace engine
