/*
 * Checks immediate-mode drawing by reading back the commands recorded for the last frame. WheelGui
 * draws a turned texture, a label and a button in its OnGUI; the tests set its angle or the
 * scripted mouse, run frames, and look at the record or at the click count.
 */
#include "platform/ui/gui.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using engine::GUI;
using engine::GuiCommandKind;
using engine::GuiRecord;
using engine::Rect;
using engine::Vector3;

// Draws a wheel turned around its centre, then a label and a button with the matrix restored.
class WheelGui : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::Texture2D> texture;
    float angle = 0.0f;
    int clicks = 0;

  protected:
    void OnGUI() override {
        GUI::skin().label.fontSize = 12;
        // Saved and put back around the texture, or the label and the button would be turned too.
        const engine::Matrix4x4 saved = GUI::matrix();
        // The pivot is the centre of the texture's rectangle: 30 + 100 and 750 + 100. The angle is
        // negated, so 90 turns the wheel by -90 degrees.
        engine::GUIUtility::RotateAroundPivot(-angle, {130.0f, 850.0f});
        GUI::DrawTexture(Rect(30.0f, 750.0f, 200.0f, 200.0f), texture);
        GUI::SetMatrix(saved);
        GUI::Label(Rect(10.0f, 10.0f, 100.0f, 20.0f), "speed : 3");
        if (GUI::Button(Rect(10.0f, 40.0f, 100.0f, 30.0f), "Use Steering Wheel")) ++clicks;
    }
};

class GuiTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before any frame runs, so that the GUI never reads another input source.
        engine::InputSystem::SetSource(source_);
        gui_ = &engine::GameObject::Create("Bus").AddComponent<WheelGui>();
        texture_ = std::make_unique<engine::Texture2D>("Wheel", 256, 256);
        gui_->texture = engine::Ref<engine::Texture2D>(texture_.get());
    }
    void TearDown() override {
        engine::InputSystem::SetSource(nullptr);
        UiTest::TearDown();
    }

    std::shared_ptr<engine::ScriptedInputSource> source_ = std::make_shared<engine::ScriptedInputSource>();
    // Owns the texture that gui_ refers to by Ref. It lives until the fixture is destroyed, after
    // TearDown.
    std::unique_ptr<engine::Texture2D> texture_;
    WheelGui* gui_ = nullptr;
};

TEST_F(GuiTest, RecordsEachFrameWithTheMatrixInForce) {
    gui_->angle = 90.0f;
    RunFrames(1);
    const auto& frame = GuiRecord::LastFrame();
    // One command each for texture, label and button. ASSERT ends the test here on a wrong size,
    // because the lines below index into the list.
    ASSERT_EQ(frame.size(), 3u);

    EXPECT_EQ(frame[0].kind, GuiCommandKind::DrawTexture);
    EXPECT_EQ(frame[0].text, "Wheel");
    // -90 degrees around the centre: the top-left corner (30, 750) swings to (30, 950).
    EXPECT_EQ(frame[0].matrix.MultiplyPoint3x4({30.0f, 750.0f, 0.0f}), (Vector3{30.0f, 950.0f, 0.0f}));
    // The pivot itself must not move, which rules out a turn around the origin.
    EXPECT_EQ(frame[0].matrix.MultiplyPoint3x4({130.0f, 850.0f, 0.0f}), (Vector3{130.0f, 850.0f, 0.0f}));

    EXPECT_EQ(frame[1].kind, GuiCommandKind::Label);
    EXPECT_EQ(frame[1].text, "speed : 3");
    EXPECT_EQ(frame[1].fontSize, 12);
    // Identity shows that the restored matrix, not the turned one, was in force for the label.
    EXPECT_EQ(frame[1].matrix, engine::Matrix4x4::identity);

    RunFrames(1);  // the next pass starts from a fresh list
    EXPECT_EQ(GuiRecord::LastFrame().size(), 3u);
}

TEST_F(GuiTest, ScriptThatStopsDrawingLeavesAnEmptyFrame) {
    RunFrames(1);
    // The first frame filled the record, so an empty one now means the old commands were dropped,
    // not kept.
    gui_->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(GuiRecord::LastFrame().empty());
}

TEST_F(GuiTest, ButtonIsTrueOnceForAReleaseOverIt) {
    // GUI y runs down: the button's (10..110, 40..70) is mouse y 1080-70 .. 1080-40.
    source_->SetMousePosition({50.0f, 1080.0f - 55.0f});
    source_->SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(gui_->clicks, 0);
    source_->SetMouseButton(0, false);
    // The second frame shows that one release is not counted twice.
    RunFrames(2);
    EXPECT_EQ(gui_->clicks, 1);

    source_->SetMousePosition({500.0f, 500.0f});  // pressed elsewhere, released over it
    source_->SetMouseButton(0, true);
    RunFrames(1);
    source_->SetMousePosition({50.0f, 1080.0f - 55.0f});
    source_->SetMouseButton(0, false);
    RunFrames(1);
    // The release was over the button but the press was at GUI (500, 580), outside it, so the
    // count does not rise.
    EXPECT_EQ(gui_->clicks, 1);
}

}  // namespace
