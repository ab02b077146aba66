/*
 * Checks which object a pointer reaches and what a press and release do to it. A table of cases
 * lays two buttons over each other, changes one thing and clicks their shared centre; the other
 * tests cover canvas scale, covered buttons, sliding off and touch input. Positions are screen
 * pixels with the origin at the bottom left, so an element at the canvas centre of the 1920 x 1080
 * screen is at (960, 540).
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_testing.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Two buttons at the same place, "Back" then "Front" (drawn over it), and what a case does to
// them; the click goes to the centre of both.
struct CoverCase {
    const char* name;
    // Runs after both buttons exist and before the click, so it can disable, move or cover either
    // of them.
    void (*arrange)(GameObject& canvas, engine::Button& back, engine::Button& front);
    int backClicks;
    int frontClicks;
};

// The untouched pair gives 0 and 1. In the cases that expect 0 and 0, the top object takes the
// click without acting on it, and nothing falls through to Back.
const CoverCase kCoverCases[] = {
    {"TopMostGetsIt", [](GameObject&, engine::Button&, engine::Button&) {}, 0, 1},
    {"NonInteractableTopStillCovers",
     [](GameObject&, engine::Button&, engine::Button& front) { front.SetInteractable(false); }, 0, 0},
    {"DisabledTopButtonStillCoversWithItsImage",
     [](GameObject&, engine::Button&, engine::Button& front) { front.SetEnabled(false); }, 0, 0},
    {"InactiveTopLetsThrough",
     [](GameObject&, engine::Button&, engine::Button& front) { front.gameObject().SetActive(false); }, 1, 0},
    {"NonTargetImageLetsThrough",
     [](GameObject&, engine::Button&, engine::Button& front) {
         front.GetComponent<engine::Image>()->SetRaycastTarget(false);
     },
     1, 0},
    {"GroupNotBlockingLetsThrough",
     [](GameObject&, engine::Button&, engine::Button& front) {
         // The group switches off hits, so Back gets the click. Compare the next case, where the
         // group switches off interaction and Front still covers Back.
         front.gameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
     },
     1, 0},
    {"GroupNotInteractableStopsTop",
     [](GameObject&, engine::Button&, engine::Button& front) {
         front.gameObject().AddComponent<engine::CanvasGroup>().SetInteractable(false);
     },
     0, 0},
    {"CoveringPanelTakesIt",
     [](GameObject& canvas, engine::Button&, engine::Button&) {
         // Made last, so it is drawn over both buttons. It has an Image but no click handler, and
         // the click ends there.
         ui_test::UiTest::MakeImage(canvas, "Panel", {0.0f, 0.0f}, {1000.0f, 1000.0f});
     },
     0, 0},
    {"LaterSiblingOrderDecides",
     [](GameObject&, engine::Button& back, engine::Button&) { back.transform().SetAsLastSibling(); }, 1, 0},
    {"HigherCanvasWins",
     [](GameObject&, engine::Button& back, engine::Button&) {
         // Sorting order 5 beats the first canvas's 0. Passing false keeps Back's local layout, so
         // it lands at the centre of the new canvas, still under the pointer.
         GameObject& overlay = ui_test::UiTest::MakeCanvas("Overlay", 5);
         back.transform().SetParent(&overlay.transform(), false);
     },
     1, 0},
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// in place of its raw bytes.
void PrintTo(const CoverCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickCoverage : public ui_test::UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(ClickCoverage, ReachesOnlyTheTopMostInteractableButton) {
    GameObject& canvas = MakeCanvas("Canvas");
    int backClicks = 0;
    int frontClicks = 0;
    // The buttons keep references to these counters, so the counters must outlive the click. Back
    // is made first and therefore lies under Front.
    engine::Button& back = MakeButton(canvas, "Back", {0.0f, 0.0f}, backClicks);
    engine::Button& front = MakeButton(canvas, "Front", {0.0f, 0.0f}, frontClicks);
    GetParam().arrange(canvas, back, front);

    engine::EventSystem::PointerClick(1, {960.0f, 540.0f});

    EXPECT_EQ(backClicks, GetParam().backClicks);
    EXPECT_EQ(frontClicks, GetParam().frontClicks);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClickCoverage, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

using EventSystemTest = ui_test::UiTest;

TEST_F(EventSystemTest, ClickByPathHitsTheButtonCentreUnderAScaledCanvas) {
    GameObject& canvas = MakeCanvas("Canvas");
    canvas.GetComponent<engine::Canvas>()->SetScaleFactor(2.0f);
    int clicks = 0;
    MakeButton(canvas, "Play", {300.0f, -150.0f}, clicks);

    // Scale 2 doubles the offset (300, -150) to (600, -300), which puts the centre at (1560, 240).
    EXPECT_EQ(engine::ui_testing::CentreOf(*GameObject::Find("Canvas/Play")),
              (Vector2{960.0f + 600.0f, 540.0f - 300.0f}));
    EXPECT_TRUE(engine::ui_testing::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    // Just outside its scaled edge (200 x 100 units = 400 x 200 pixels) nothing is hit.
    engine::EventSystem::PointerClick(1, {1560.0f + 201.0f, 240.0f});
    // The right edge is at 1560 + 200 = 1760 and the pointer at 1761, so the count stays at 1.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickOnACoveredButtonByPathReportsThatItMissed) {
    GameObject& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton(canvas, "Play", {0.0f, 0.0f}, clicks);
    // Same place and same default size as the button but made later, so it hides the button
    // completely.
    MakeImage(canvas, "Cover", {0.0f, 0.0f});
    EXPECT_FALSE(engine::ui_testing::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APressThatSlidesOffItsButtonClicksNothing) {
    GameObject& canvas = MakeCanvas("Canvas");
    int left = 0;
    int right = 0;
    MakeButton(canvas, "Left", {-300.0f, 0.0f}, left);
    MakeButton(canvas, "Right", {300.0f, 0.0f}, right);
    // Left's centre is at 960 - 300 = 660 and Right's at 960 + 300 = 1260. The press starts on one
    // and the release comes over the other, so neither counts as a click.
    engine::EventSystem::PointerDown(3, {660.0f, 540.0f});
    EXPECT_TRUE(GameObject::Find("Canvas/Left")->GetComponent<engine::Button>()->isPressed());
    engine::EventSystem::PointerUp(3, {1260.0f, 540.0f});
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    // Left must be let go although the release happened elsewhere; otherwise it would stay
    // pressed.
    EXPECT_FALSE(GameObject::Find("Canvas/Left")->GetComponent<engine::Button>()->isPressed());
}

// A held-pedal script: down and up reach it, the label on top of it passes presses up to it.
class Pedal : public engine::MonoBehaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler {
  public:
    void OnPointerDown(engine::PointerEventData& data) override {
        pressing = true;
        finger = data.pointerId;
    }
    void OnPointerUp(engine::PointerEventData&) override { pressing = false; }
    bool pressing = false;
    int finger = 0;
};

TEST_F(EventSystemTest, TouchesPressAndReleaseAPedalAtTimeScaleZero) {
    auto source = std::make_shared<engine::ScriptedInputSource>();
    engine::InputSystem::SetSource(source);
    // Stops game time, to show that presses and releases are still handled while the game is
    // paused.
    engine::Time::SetTimeScale(0.0f);
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& gas = MakeImage(canvas, "Gas", {700.0f, -300.0f});
    Pedal& pedal = gas.AddComponent<Pedal>();
    // Sits on top of the pedal's centre, where the touch lands: 960 + 700 = 1660 and 540 - 300 =
    // 240. It has no handlers, so the press has to climb to its parent.
    MakeImage(gas, "Label", {0.0f, 0.0f}, {50.0f, 50.0f});

    source->Touch(7, {1660.0f, 240.0f});
    RunFrames(1);
    EXPECT_TRUE(pedal.pressing);
    EXPECT_EQ(pedal.finger, 7);
    source->Release(7);
    RunFrames(1);
    EXPECT_FALSE(pedal.pressing);
    // Takes the scripted source out again so that it does not feed later tests. The checks above
    // are EXPECTs, so a failed one still gets here.
    engine::InputSystem::SetSource(nullptr);
}

}  // namespace
