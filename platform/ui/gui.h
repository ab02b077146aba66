#pragma once
// The immediate-mode GUI that scripts draw from OnGUI (the on-screen steering wheel, diagnostic
// overlays): GUI::DrawTexture, Box, Label, Button, the GUI colour and matrix, and
// GUIUtility::RotateAroundPivot. GUI coordinates are pixels from the top-left corner. Once per
// frame the frame loop runs the OnGUI pass (one repaint event per frame); at its start the matrix
// is the identity and the colour white again, the skin (font sizes) is kept.
//
// Headless each call is recorded, with the matrix and colour in force, into the pass's list;
// GuiRecord::LastFrame() is the list of the last finished pass, for tests. GUI::Button is true
// in the pass of the frame where the primary mouse button (or a touch standing in for it) was
// released over it after being pressed over it; one button per release.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

namespace engine {

struct GUIStyle {
    int fontSize = 0;  // 0: the font's own size
};

struct GUISkin {
    GUIStyle label;
    GUIStyle box;
    GUIStyle button;
};

class GUI {
  public:
    // Nothing is drawn for a missing texture.
    static void DrawTexture(Rect position, const Ref<Texture2D>& image);
    static void Box(Rect position, std::string_view text);
    static void Label(Rect position, std::string_view text);
    static bool Button(Rect position, std::string_view text);

    static Color color();
    static void SetColor(Color color);
    static const Matrix4x4& matrix();
    static void SetMatrix(const Matrix4x4& matrix);
    static GUISkin& skin();
};

class GUIUtility {
  public:
    // Turns what is drawn next by `angle` degrees (clockwise on screen) around `pivot` (GUI
    // coordinates, as placed by the current matrix).
    static void RotateAroundPivot(float angle, Vector2 pivot);
};

enum class GuiCommandKind { DrawTexture, Box, Label, Button };

struct GuiCommand {
    GuiCommandKind kind;
    Rect position;     // as given, before the matrix
    std::string text;  // the label, or the texture's name for DrawTexture
    Color color;
    Matrix4x4 matrix;
    int fontSize = 0;      // of the style used (0 for textures)
    bool clicked = false;  // Button only: it returned true
};

class GuiRecord {
  public:
    static const std::vector<GuiCommand>& LastFrame();
    // The pass in progress (what OnGUI has drawn so far this frame).
    static const std::vector<GuiCommand>& Current();

    // The frame loop's side, the UI area's hooks before and after the OnGUI pass.
    static void BeginPass();
    static void EndPass();
};

}  // namespace engine
