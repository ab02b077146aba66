/*
 * Keeps matrix, colour, skin and mouse points in one shared state, which the drawing calls read as
 * they append commands to the current list. BeginPass resets the state and captures the mouse;
 * EndPass publishes the list as the last frame's. Drawing has to happen between the two, since
 * BeginPass discards whatever was recorded before it.
 */
#include "platform/ui/gui.h"

#include <optional>

#include "platform/core/frame_hooks.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/process_state.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"

namespace engine {

namespace {

struct GuiState {
    Matrix4x4 matrix = Matrix4x4::identity;
    Color color = Color::white;
    GUISkin skin;
    std::vector<GuiCommand> current;
    std::vector<GuiCommand> last;
    // Outlives the pass, because the release may come many frames after the press.
    std::optional<Vector2> pressAt;    // GUI point where the primary button went down
    std::optional<Vector2> releaseAt;  // GUI point where it came up this frame, until a button takes it
};

GuiState& State() {
    static ProcessState<GuiState> state("GUI");
    return *state;
}

// The record of each OnGUI pass, in every program that links the UI area.
const FrameHookRegistrar beginPass(FramePhase::BeforeGUI, "GUI", [] { GuiRecord::BeginPass(); });
const FrameHookRegistrar endPass(FramePhase::AfterGUI, "GUI", [] { GuiRecord::EndPass(); });

Vector2 MouseInGui() {
    const Vector3 mouse = Input::mousePosition();
    // Input counts y from the bottom and the GUI from the top: on a screen 600 high, mouse y 590
    // becomes 10.
    return {mouse.x, static_cast<float>(Screen::height()) - mouse.y};
}

// A GUI point in the space of the current matrix.
Vector2 ToLocal(Vector2 guiPoint) {
    // The inverse matrix takes the mouse back to the coordinates in which the caller gave its
    // rectangle, so a rotated button is tested where it appears.
    const Vector3 local = State().matrix.inverse().MultiplyPoint3x4({guiPoint.x, guiPoint.y, 0.0f});
    return {local.x, local.y};
}

void Record(GuiCommandKind kind, Rect position, std::string text, int fontSize, bool clicked = false) {
    GuiState& state = State();
    // Colour and matrix are copied into the command, so later changes to them affect only later
    // calls.
    state.current.push_back({kind, position, std::move(text), state.color, state.matrix, fontSize, clicked});
}

}  // namespace

void GUI::DrawTexture(Rect position, const Ref<Texture2D>& image) {
    if (!image) return;
    Record(GuiCommandKind::DrawTexture, position, image->name(), 0);
}

void GUI::Box(Rect position, std::string_view text) {
    Record(GuiCommandKind::Box, position, std::string(text), State().skin.box.fontSize);
}

void GUI::Label(Rect position, std::string_view text) {
    Record(GuiCommandKind::Label, position, std::string(text), State().skin.label.fontSize);
}

bool GUI::Button(Rect position, std::string_view text) {
    GuiState& state = State();
    const bool clicked = state.pressAt && state.releaseAt && position.Contains(ToLocal(*state.pressAt)) &&
                         position.Contains(ToLocal(*state.releaseAt));
    // Uses up the release: where buttons overlap, the one called first in the pass gets the click.
    if (clicked) state.releaseAt.reset();
    Record(GuiCommandKind::Button, position, std::string(text), state.skin.button.fontSize, clicked);
    return clicked;
}

Color GUI::color() {
    return State().color;
}
void GUI::SetColor(Color color) {
    State().color = color;
}
const Matrix4x4& GUI::matrix() {
    return State().matrix;
}
void GUI::SetMatrix(const Matrix4x4& matrix) {
    State().matrix = matrix;
}
GUISkin& GUI::skin() {
    return State().skin;
}

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivot) {
    GuiState& state = State();
    // The rotation goes on the left and so acts after the current matrix, which is why the pivot
    // is first carried through that matrix. From the identity, with pivot (100, 50) and 90
    // degrees, the point (110, 50) goes to (100, 60), which is downwards on screen.
    const Vector3 placed = state.matrix.MultiplyPoint3x4({pivot.x, pivot.y, 0.0f});
    const Matrix4x4 rotation = Matrix4x4::TRS(placed, Quaternion::Euler(0.0f, 0.0f, angle), Vector3::one) *
                               Matrix4x4::Translate(-placed);
    state.matrix = rotation * state.matrix;
}

const std::vector<GuiCommand>& GuiRecord::LastFrame() {
    return State().last;
}
const std::vector<GuiCommand>& GuiRecord::Current() {
    return State().current;
}

void GuiRecord::BeginPass() {
    GuiState& state = State();
    state.matrix = Matrix4x4::identity;
    state.color = Color::white;
    state.current.clear();
    state.releaseAt.reset();
    if (Input::GetMouseButtonDown(0)) state.pressAt = MouseInGui();
    if (Input::GetMouseButtonUp(0)) state.releaseAt = MouseInGui();
}

void GuiRecord::EndPass() {
    GuiState& state = State();
    // The press is forgotten only here, after the pass's buttons have compared it with the
    // release.
    if (Input::GetMouseButtonUp(0)) state.pressAt.reset();
    state.releaseAt.reset();
    state.last = std::move(state.current);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    state.current.clear();
}

}  // namespace engine
