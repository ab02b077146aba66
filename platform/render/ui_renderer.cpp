/*
 * Collects the whole UI as coloured, textured triangles in screen pixels and draws them in one
 * pass. Canvas objects, GUI commands and overlay lines all go through Quad or Polygon, which
 * append to a shared vertex list and to batches split wherever the texture changes. Flush uploads
 * the lists, draws the batches in the order they were added and empties them. That order alone
 * decides what covers what, since depth testing is off. Textures and font atlases are made on
 * first use and kept for the renderer's life.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <stb_image.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/gl.h"
#include "platform/scene/asset_paths.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr int kDefaultGuiFontSize = 14;
constexpr int kRadialSegments = 48;
// The original engine's default control tints.
constexpr Color kPressedTint(0.78f, 0.78f, 0.78f, 1.0f);
constexpr Color kDisabledTint(0.78f, 0.78f, 0.78f, 0.5f);

// Positions arrive in pixels with y up from the bottom and are mapped to clip space: on a screen
// 800 wide, x = 400 becomes 400 / 800 * 2 - 1 = 0, the middle.
const char* const kVertex = R"(#version 330 core
in vec3 inPosition;
in vec4 inColor;
in vec2 inUV;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUV;
void main() {
    vColor = inColor;
    vUV = inUV;
    gl_Position = vec4(inPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texel is multiplied by the vertex colour, so a white texture shows the plain colour and one
// shader serves shapes, pictures and glyphs.
const char* const kFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUV) * vColor; }
)";

Vector3 Apply(const Matrix4x4& matrix, float x, float y) {
    return matrix.MultiplyPoint3x4({x, y, 0.0f});
}

// A GUI point (y down from the top) on the screen (y up from the bottom).
Matrix4x4 GuiToScreen(const Matrix4x4& guiMatrix, int height) {
    // The result is y' = height - y, so on a screen 600 high a GUI y of 10 lands at 590. The GUI
    // matrix applies first, while coordinates still run downwards.
    Matrix4x4 flip = Matrix4x4::identity;
    flip.m11 = -1.0f;
    flip.m13 = static_cast<float>(height);
    return flip * guiMatrix;
}

TextAlignment AlignmentOf(TextAnchor anchor) {
    // Splits the anchor's number into a column and a row of three: 5 gives column 5 % 3 = 2 and
    // row 5 / 3 = 1.
    const int index = static_cast<int>(anchor);
    return {index % 3, index / 3};
}

// Where a ray from the rectangle's centre at `angle` (degrees clockwise from up) leaves it.
Vector2 RadialEdge(const Rect& rect, float angle) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::sin(radians);
    const float dy = std::cos(radians);
    const float halfW = rect.width * 0.5f;
    const float halfH = rect.height * 0.5f;
    // The distance along the ray to the vertical sides, with the horizontal ones next; the nearer
    // one is where the ray leaves. A ray nearly parallel to a side gets a huge distance so that
    // side never wins and nothing is divided by zero. For a 100 x 50 rectangle at 90 degrees, tx
    // is 50 and ty is 1e30, which gives the middle of the right side.
    const float tx = std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {rect.x + halfW + dx * t, rect.y + halfH + dy * t};
}

}  // namespace

UiRenderer::UiRenderer(std::unique_ptr<Font> font)
    : font_(std::move(font)),
      program_(std::make_unique<GpuProgram>(kVertex, kFragment)),
      mesh_(std::make_unique<GpuMesh>()) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // One white pixel stands in wherever a shape has no texture, so untextured shapes need no
    // second shader.
    white_ = std::make_unique<GpuTexture>(1, 1, white);
}

UiRenderer::~UiRenderer() = default;

const GpuTexture& UiRenderer::TextureOf(const Texture2D* texture) {
    if (texture == nullptr) return *white_;
    // The reference points into the map, so filling the slot below also stores the texture for
    // later calls.
    auto& slot = textures_[texture->GetInstanceID()];
    if (!slot) {
        const std::filesystem::path file = AssetPaths::Resources() / (texture->name() + ".png");
        int width = 0, height = 0, channels = 0;
        // The final 4 asks for RGBA whatever the file holds, matching the four bytes per pixel
        // used for the white texture.
        stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        if (pixels != nullptr) {
            slot = std::make_unique<GpuTexture>(width, height, pixels);
            stbi_image_free(pixels);
        } else {
            // The white pixel is stored under this texture's id too, so a missing or unreadable
            // file is tried once and not on every frame.
            const std::uint8_t white[4] = {255, 255, 255, 255};
            slot = std::make_unique<GpuTexture>(1, 1, white);
        }
    }
    return *slot;
}

const GpuTexture& UiRenderer::FontTexture(int pixelSize) {
    // Clamping before the lookup lets sizes that clamp to the same value share one texture.
    const int size = Font::ClampSize(pixelSize);
    auto& slot = fontTextures_[size];
    if (!slot) {
        const FontAtlas& atlas = font_->Atlas(size);
        slot = std::make_unique<GpuTexture>(atlas.width, atlas.height, atlas.rgba.data());
    }
    return *slot;
}

void UiRenderer::Quad(const std::array<Vector3, 4>& corners, Rect uv, Color color,
                      const GpuTexture* texture) {
    // Texture v runs down from the top while the corners start at the bottom left, so the first
    // corner takes uv.y + uv.height.
    Polygon({corners[0], corners[1], corners[2], corners[3]},
            {{uv.x, uv.y + uv.height},
             {uv.x, uv.y},
             {uv.x + uv.width, uv.y},
             {uv.x + uv.width, uv.y + uv.height}},
            color, texture);
}

void UiRenderer::Polygon(const std::vector<Vector3>& points, const std::vector<Vector2>& uvs, Color color,
                         const GpuTexture* texture) {
    // Shapes without area or fully transparent are dropped before they can start a batch.
    if (points.size() < 3 || color.a <= 0.0f) return;
    // Only the last batch may be extended. Joining an earlier one with the same texture would draw
    // this shape beneath those added since. The batch keeps a bare pointer, so the texture must
    // live until Flush.
    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], {}, color, uvs[i]});
    // A fan from the first point: four points give triangles (0, 1, 2) and (0, 2, 3). The points
    // must therefore go round a convex outline in order.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        batches_.back().triangles.insert(batches_.back().triangles.end(), {first, first + i, first + i + 1});
}

// Lays `text` out in `box` at `fontSize` x `scale` pixels and maps the glyphs through `toScreen`;
// the box's y runs down (GUI) or up (a UI rectangle, its top at box.y + box.height).
void UiRenderer::Text(std::string_view text, int fontSize, float scale, Rect box, TextAlignment alignment,
                      const Matrix4x4& toScreen, bool boxYDown, Color color) {
    if (!font_ || text.empty() || scale <= 0.0f || fontSize <= 0) return;
    // Glyphs are rasterised at the size they show on the screen; box units per raster pixel:
    const int pixels = Font::ClampSize(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    // For size 14 at scale 2, glyphs are rasterised at 28 pixels and perPixel is 14 / 28 = 0.5.
    // When ClampSize changes the size, this ratio still brings the text back to its asked size in
    // the box.
    const float perPixel = static_cast<float>(fontSize) / static_cast<float>(pixels);
    const GpuTexture& atlas = FontTexture(pixels);
    // The layout works in raster pixels, so the box is divided by perPixel here and each glyph is
    // multiplied by it below.
    const auto quads = font_->Layout(text, pixels, box.width / perPixel, box.height / perPixel, alignment);
    for (const GlyphQuad& glyph : quads) {
        const float left = box.x + glyph.position.x * perPixel;
        const float right = left + glyph.position.width * perPixel;
        float top, bottom;
        if (boxYDown) {
            top = box.y + glyph.position.y * perPixel;
            bottom = top + glyph.position.height * perPixel;
        } else {
            // Glyph positions count down from the top of the box, so with y up they are subtracted
            // from the top edge.
            top = box.y + box.height - glyph.position.y * perPixel;
            bottom = top - glyph.position.height * perPixel;
        }
        Quad({Apply(toScreen, left, bottom), Apply(toScreen, left, top), Apply(toScreen, right, top),
              Apply(toScreen, right, bottom)},
             glyph.uv, color, &atlas);
    }
}

void UiRenderer::Flush(int width, int height) {
    if (!batches_.empty()) {
        std::vector<std::vector<std::uint32_t>> ranges;
        ranges.reserve(batches_.size());
        // The index lists are moved out, but the batches stay in place: range i of the mesh still
        // pairs with the texture of batch i in the loop below.
        for (Batch& batch : batches_) ranges.push_back(std::move(batch.triangles));
        mesh_->Upload(vertices_, ranges, true);
        glViewport(0, 0, width, height);
        // Later shapes must cover earlier ones, and flipped or mirrored matrices may reverse the
        // winding, so neither depth nor facing may reject a triangle.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colour blends by source alpha, while alpha uses a factor of one for the source, so the
        // target's alpha builds up as coverage instead of being scaled by alpha twice.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_->Use();
        program_->Set("uScreen", Vector2{static_cast<float>(width), static_cast<float>(height)});
        program_->Set("uTexture", 0);
        for (std::size_t i = 0; i < batches_.size(); ++i) {
            batches_[i].texture->Bind(0);
            mesh_->Draw(static_cast<int>(i));
        }
        glDisable(GL_BLEND);
    }
    // The lists start empty for the next caller, so Render and DrawOverlay can each fill and flush
    // them in turn.
    vertices_.clear();
    batches_.clear();
}

void UiRenderer::Render(int width, int height) {
    counts_ = {};
    // Tints are gathered from all controls before any object is drawn, because a control's target
    // graphic may sit on another object that comes earlier in the tree.
    tints_.clear();
    for (const Selectable* control : Object::FindObjectsOfType<Selectable>()) {
        const Ref<Graphic> target = control->targetGraphic();
        if (!target || !control->isActiveAndEnabled()) continue;
        // Tested before the pressed state, so a control that is both shows as disabled.
        if (!control->IsInteractable()) {
            tints_[target->GetInstanceID()] = kDisabledTint;
        } else if (control->isPressed()) {
            tints_[target->GetInstanceID()] = kPressedTint;
        }
    }
    // Canvases are queued before the GUI commands, which puts the GUI on top in the single Flush.
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) DrawTree(canvas->transform());
    DrawGui(height);
    Flush(width, height);
}

void UiRenderer::DrawTree(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!object.activeInHierarchy()) return;
    // The parent is queued before its children, so children appear over it, and later siblings
    // over earlier ones.
    DrawObject(object);
    for (int i = 0; i < transform.childCount(); ++i) DrawTree(transform.GetChild(i));
}

void UiRenderer::DrawObject(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (rect == nullptr) return;
    const float alpha = CanvasGroup::CombinedAlpha(object);
    // Only this object is skipped; DrawTree still visits its children, which work out their own
    // alpha.
    if (alpha <= 0.0f) return;
    const Matrix4x4& toScreen = rect->localToWorldMatrix();
    const Rect local = rect->rect();
    // The length of the matrix's first column is the horizontal scale whatever the rotation. Text
    // needs it to rasterise glyphs at their size on the screen.
    const Vector3 column0{toScreen.m00, toScreen.m10, toScreen.m20};
    const float scale = column0.magnitude();
    const auto tinted = [&](const Graphic& graphic) {
        Color color = graphic.color();
        // The control's tint multiplies the graphic's own colour, and the group alpha then fades
        // the result.
        if (const auto tint = tints_.find(graphic.GetInstanceID()); tint != tints_.end())
            color = color * tint->second;
        color.a *= alpha;
        return color;
    };
    const auto corners = [&](const Rect& r) {
        // The order is bottom left, top left, top right, bottom right, as Quad expects, with y
        // running up.
        return std::array<Vector3, 4>{Apply(toScreen, r.x, r.y), Apply(toScreen, r.x, r.y + r.height),
                                      Apply(toScreen, r.x + r.width, r.y + r.height),
                                      Apply(toScreen, r.x + r.width, r.y)};
    };
    for (const Image* image : object.GetComponents<Image>()) {
        if (!image->enabled()) continue;
        ++counts_.images;
        const Ref<Sprite> sprite = image->sprite();
        const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
        Rect uv(0, 0, 1, 1);
        Rect box = local;
        if (texture != nullptr && texture->width() > 0 && texture->height() > 0) {
            const Rect part = sprite->rect();
            const auto w = static_cast<float>(texture->width());
            const auto h = static_cast<float>(texture->height());
            // Sprite rectangles count from the bottom of the texture but uv counts from the top.
            // In a texture 100 high, a sprite at y 20 and 30 high starts at 1 - 50 / 100 = 0.5 and
            // covers 0.3.
            uv = Rect(part.x / w, 1.0f - (part.y + part.height) / h, part.width / w, part.height / h);
            if (image->preserveAspect() && part.width > 0 && part.height > 0) {
                // The smaller ratio fits the whole sprite inside. A 50 x 50 sprite in a 200 x 100
                // box gets min(4, 2) = 2, so it is drawn 100 x 100 and moved 50 to the right to
                // centre it.
                const float fit = std::min(box.width / part.width, box.height / part.height);
                const Vector2 size{part.width * fit, part.height * fit};
                box = Rect(box.x + (box.width - size.x) * 0.5f, box.y + (box.height - size.y) * 0.5f, size.x,
                           size.y);
            }
        }
        const GpuTexture& gpu = TextureOf(texture);
        const Color color = tinted(*image);
        // Images of other types ignore the fill amount and take the full quad below.
        const float fill = image->type() == ImageType::Filled ? image->fillAmount() : 1.0f;
        if (fill >= 1.0f) {
            Quad(corners(box), uv, color, &gpu);
        } else if (image->fillMethod() == FillMethod::Horizontal ||
                   image->fillMethod() == FillMethod::Vertical) {
            const bool horizontal = image->fillMethod() == FillMethod::Horizontal;
            Rect part = box;
            Rect partUv = uv;
            if (horizontal) {
                part.width *= fill;
                partUv.width *= fill;
            } else {
                part.height *= fill;
                // The lower part is what remains, and v starts at the top, so a fill of 0.25 skips
                // the first three quarters of the picture. Cutting box and uv alike keeps the
                // picture from being squashed.
                partUv.y += partUv.height * (1.0f - fill);
                partUv.height *= fill;
            }
            Quad(corners(part), partUv, color, &gpu);
        } else if (fill > 0.0f) {
            // Radial fills sweep clockwise from the top.
            std::vector<Vector3> points{Apply(toScreen, box.x + box.width * 0.5f, box.y + box.height * 0.5f)};
            std::vector<Vector2> uvs{{uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f}};
            // The steps follow the swept angle: a fill of 0.25 takes 48 * 0.25 = 12. Small fills
            // still get two.
            const int steps = std::max(2, static_cast<int>(std::ceil(kRadialSegments * fill)));
            for (int s = 0; s <= steps; ++s) {
                const Vector2 edge =
                    RadialEdge(box, 360.0f * fill * static_cast<float>(s) / static_cast<float>(steps));
                points.push_back(Apply(toScreen, edge.x, edge.y));
                // Each edge point takes the uv at its own place in the box, with v flipped, so the
                // picture stays still while the sweep uncovers it.
                uvs.push_back({uv.x + uv.width * (edge.x - box.x) / box.width,
                               uv.y + uv.height * (1.0f - (edge.y - box.y) / box.height)});
            }
            // A fan from the centre: each step is one triangle.
            for (int s = 0; s < steps; ++s) {
                Polygon({points[0], points[static_cast<std::size_t>(s) + 1],
                         points[static_cast<std::size_t>(s) + 2]},
                        {uvs[0], uvs[static_cast<std::size_t>(s) + 1], uvs[static_cast<std::size_t>(s) + 2]},
                        color, &gpu);
            }
        }
    }
    // The engine:: prefix is needed because plain Text names this class's own method here.
    for (const engine::Text* text : object.GetComponents<engine::Text>()) {
        if (!text->enabled()) continue;
        ++counts_.texts;
        Text(text->text(), text->fontSize(), scale, local, AlignmentOf(text->alignment()), toScreen, false,
             tinted(*text));
    }
    for (const Slider* slider : object.GetComponents<Slider>()) {
        if (!slider->enabled()) continue;
        ++counts_.sliders;
        // The slider's own parts are tinted directly from its state, not through tints_, which
        // only covers target graphics.
        Color tint = Color::white;
        if (!slider->IsInteractable())
            tint = kDisabledTint;
        else if (slider->isPressed())
            tint = kPressedTint;
        tint.a *= alpha;
        const float value = slider->normalizedValue();
        const bool vertical = slider->direction() == SliderDirection::BottomToTop ||
                              slider->direction() == SliderDirection::TopToBottom;
        const bool reversed = slider->direction() == SliderDirection::RightToLeft ||
                              slider->direction() == SliderDirection::TopToBottom;
        // The bar takes 0.35 of the slider's narrow side and is centred on it: a height of 20
        // gives a bar 7 thick, starting 6.5 up.
        const float thickness = (vertical ? local.width : local.height) * 0.35f;
        Rect track = vertical
                         ? Rect(local.x + (local.width - thickness) * 0.5f, local.y, thickness, local.height)
                         : Rect(local.x, local.y + (local.height - thickness) * 0.5f, local.width, thickness);
        Rect filled = track;
        if (vertical) {
            filled.height *= value;
            // Reversed sliders fill from the far end, so the filled part is moved to end where the
            // track ends.
            if (reversed) filled.y = track.y + track.height - filled.height;
        } else {
            filled.width *= value;
            if (reversed) filled.x = track.x + track.width - filled.width;
        }
        Quad(corners(track), Rect(0, 0, 1, 1), Color(0.15f, 0.15f, 0.18f, 0.85f) * tint, white_.get());
        Quad(corners(filled), Rect(0, 0, 1, 1), Color(0.25f, 0.55f, 0.95f, 1.0f) * tint, white_.get());
        const float handle = vertical ? local.width : local.height;
        // The handle's centre sits where the fill stops: a value of 0.25 on a reversed slider puts
        // it 0.75 along. At either end, half of the handle reaches past the rectangle.
        const float along = reversed ? 1.0f - value : value;
        const Rect knob = vertical
                              ? Rect(local.x, local.y + along * local.height - handle * 0.5f, handle, handle)
                              : Rect(local.x + along * local.width - handle * 0.5f, local.y, handle, handle);
        Quad(corners(knob), Rect(0, 0, 1, 1), Color(0.95f, 0.95f, 0.95f, 1.0f) * tint, white_.get());
    }
}

void UiRenderer::DrawGui(int height) {
    for (const GuiCommand& command : GuiRecord::LastFrame()) {
        ++counts_.guiCommands;
        const Matrix4x4 toScreen = GuiToScreen(command.matrix, height);
        const Rect& r = command.position;
        // GUI y runs down, so the bottom corners are the ones at r.y + r.height; the flip in
        // toScreen then puts them lower on the screen.
        const std::array<Vector3, 4> corners{Apply(toScreen, r.x, r.y + r.height), Apply(toScreen, r.x, r.y),
                                             Apply(toScreen, r.x + r.width, r.y),
                                             Apply(toScreen, r.x + r.width, r.y + r.height)};
        const int fontSize = command.fontSize > 0 ? command.fontSize : kDefaultGuiFontSize;
        switch (command.kind) {
            case GuiCommandKind::DrawTexture: {
                // For this kind the command's text is the resource path, not a caption. A null
                // result draws as a plain rectangle in the command's colour.
                const Ref<Texture2D> texture = Resources::Load<Texture2D>(command.text);
                Quad(corners, Rect(0, 0, 1, 1), command.color, &TextureOf(texture.get()));
                break;
            }
            case GuiCommandKind::Box:
                Quad(corners, Rect(0, 0, 1, 1), Color(0.0f, 0.0f, 0.0f, 0.55f) * command.color, white_.get());
                // The caption is queued after the background so that it shows on top; {1, 0}
                // centres it along the top edge, while a button's {1, 1} centres it both ways.
                Text(command.text, fontSize, 1.0f, r, {1, 0}, toScreen, true, command.color);
                break;
            case GuiCommandKind::Label:
                Text(command.text, fontSize, 1.0f, r, {0, 0}, toScreen, true, command.color);
                break;
            case GuiCommandKind::Button:
                Quad(corners, Rect(0, 0, 1, 1), Color(0.28f, 0.28f, 0.3f, 0.85f) * command.color,
                     white_.get());
                Text(command.text, fontSize, 1.0f, r, {1, 1}, toScreen, true, command.color);
                break;
        }
    }
}

void UiRenderer::DrawOverlay(int width, int height, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    constexpr int kSize = 16;
    const float lineHeight = font_ ? font_->LineHeight(kSize) : 18.0f;
    float widest = 0.0f;
    for (const std::string& line : lines)
        widest = std::max(widest, font_ ? font_->TextWidth(line, kSize) : 0.0f);
    // The extra 16 leaves 8 on either side of the widest line, and the 12 leaves 6 above and
    // below: three lines of height 18 make a box 66 high.
    const Rect box(8.0f, 8.0f, widest + 16.0f, lineHeight * static_cast<float>(lines.size()) + 12.0f);
    const Matrix4x4 toScreen = GuiToScreen(Matrix4x4::identity, height);
    Quad({Apply(toScreen, box.x, box.y + box.height), Apply(toScreen, box.x, box.y),
          Apply(toScreen, box.x + box.width, box.y), Apply(toScreen, box.x + box.width, box.y + box.height)},
         Rect(0, 0, 1, 1), Color(0.0f, 0.0f, 0.0f, 0.6f), white_.get());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Text(lines[i], kSize, 1.0f,
             Rect(box.x + 8.0f, box.y + 6.0f + lineHeight * static_cast<float>(i), widest + 4.0f, lineHeight),
             {0, 0}, toScreen, true, Color(0.6f, 1.0f, 0.6f, 1.0f));
    }
    // The overlay flushes by itself, so it appears over the UI when called after Render, and it
    // leaves the counts of that Render alone.
    Flush(width, height);
}

}  // namespace engine
