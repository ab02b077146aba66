#pragma once
// Font: a TrueType font read with stb_truetype, its glyphs baked into one atlas per pixel size on
// first use (Latin-1 and Latin Extended-A; anything else shows as '?'), and the layout of a text
// in a box: lines broken at spaces to fit the width (a word longer than the width stands on its
// own line), explicit line breaks kept, each line placed by the alignment. Layout positions are
// pixels from the box's top left, y down. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/rect.h"

namespace engine {

// Where text sits in its box: horizontally 0 left, 1 centre, 2 right; vertically 0 top, 1 middle,
// 2 bottom (the order of the UI's TextAnchor).
struct TextAlignment {
    int horizontal = 0;
    int vertical = 0;
};

struct GlyphQuad {
    Rect position;  // in the box, pixels from its top left, y down
    Rect uv;        // in the atlas, fractions from its top left
};

struct FontAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // white, the glyph coverage in alpha
};

class Font {
  public:
    // The font, or null with `error` set when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The atlas for text `pixelSize` tall (clamped to 4..160), baked when first asked for.
    const FontAtlas& Atlas(int pixelSize);
    float LineHeight(int pixelSize) const;
    float TextWidth(std::string_view text, int pixelSize);

    // The glyphs of `text` laid out in a box `width` x `height` pixels.
    std::vector<GlyphQuad> Layout(std::string_view text, int pixelSize, float width, float height,
                                  TextAlignment alignment);
    // The lines that Layout breaks `text` into.
    std::vector<std::string> WrapLines(std::string_view text, int pixelSize, float width);

    static int ClampSize(int pixelSize);

  private:
    struct Baked;
    explicit Font(std::string bytes);
    Baked& Bake(int pixelSize);
    float Advance(Baked& baked, char32_t codepoint) const;

    std::string bytes_;
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<int, std::unique_ptr<Baked>> baked_;
};

// The UTF-8 text as code points; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
