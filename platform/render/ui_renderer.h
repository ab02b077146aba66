#pragma once
// UiRenderer: draws the screen-space UI over the scene, then the immediate-mode GUI over that.
//   canvases   every live root canvas in draw order (canvas.h), its live objects in hierarchy
//              order: images (sprite or plain colour, filled and aspect-kept ones as set), texts
//              through the font, sliders (track, fill to the value, handle); colours fade with
//              their canvas groups, and a control's target graphic shows it pressed (darker) or
//              not interactable (darker and half transparent), as the original engine's default
//              colour tints do
//   GUI        the last OnGUI pass as recorded (gui.h): textures, boxes, labels and buttons under
//              the matrix and colour they were drawn with (the steering wheel, diagnostic overlays)
//   overlay    lines of text in a box at the top left (the frame-time display)
// Textures draw from their PNG file in the resources folder when they have one, else as a plain
// white rectangle tinted by the colour. Without a font texts are left out. Reads the engine's
// state only. Needs the window's OpenGL context; main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/rect.h"
#include "platform/render/font.h"
#include "platform/render/gpu.h"

namespace engine {

class GameObject;
class Texture2D;
class Transform;

class UiRenderer {
  public:
    explicit UiRenderer(std::unique_ptr<Font> font);
    ~UiRenderer();

    void Render(int width, int height);
    void DrawOverlay(int width, int height, const std::vector<std::string>& lines);

    // What the last Render drew, for tests.
    struct Counts {
        int images = 0;
        int texts = 0;
        int sliders = 0;
        int guiCommands = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct Batch {
        const GpuTexture* texture;
        std::vector<std::uint32_t> triangles;
    };

    // A quad with corners in screen pixels (bottom left, top left, top right, bottom right) and
    // the texture rectangle in fractions from the texture's top left.
    void Quad(const std::array<Vector3, 4>& corners, Rect uv, Color color, const GpuTexture* texture);
    void Polygon(const std::vector<Vector3>& points, const std::vector<Vector2>& uvs, Color color,
                 const GpuTexture* texture);
    void Text(std::string_view text, int fontSize, float scale, Rect box, TextAlignment alignment,
              const Matrix4x4& toScreen, bool boxYDown, Color color);
    void Flush(int width, int height);

    void DrawTree(const Transform& transform);
    void DrawObject(const GameObject& object);
    void DrawGui(int height);
    const GpuTexture& TextureOf(const Texture2D* texture);
    const GpuTexture& FontTexture(int pixelSize);

    std::unique_ptr<Font> font_;
    std::unique_ptr<GpuProgram> program_;
    std::unique_ptr<GpuMesh> mesh_;
    std::unique_ptr<GpuTexture> white_;
    std::map<int, std::unique_ptr<GpuTexture>> textures_;      // by the texture's instance id
    std::map<int, std::unique_ptr<GpuTexture>> fontTextures_;  // by pixel size
    std::map<int, Color> tints_;  // by the target graphic's instance id, this frame
    std::vector<GpuVertex> vertices_;
    std::vector<Batch> batches_;
    Counts counts_;
};

}  // namespace engine
