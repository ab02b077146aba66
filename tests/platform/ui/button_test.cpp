/*
 * Checks what a click on a Button runs, in which order, and what survives removal, destruction and
 * copying. The fixture puts a LevelMenu on a canvas and a button under it. Tests attach
 * scene-bound calls and runtime listeners to the button's onClick, click it by path, then compare
 * the menu's picked list, whose contents and order show who ran. Exceptions thrown by listeners
 * are looked for in the log.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include "platform/scene/bind_context.h"
#include "platform/scene/reflection.h"
#include "platform/ui/ui_testing.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using engine::GameObject;

// What scene data binds a button to: a method taking the level number.
class LevelMenu : public engine::MonoBehaviour {
  public:
    void LevelSelection(int level) { picked.push_back(level); }
    // Records 0, which the tests pass as no level, so a Back call stands apart from level numbers
    // and from the -1 of runtime listeners.
    void Back() { picked.push_back(0); }
    void Fail() { throw std::runtime_error("menu broke"); }
    std::vector<int> picked;
};

// Runs during static initialisation, so the type is known before a test starts. Scene data finds
// the class and its methods by these strings; Back is left out and is reached by member pointer
// alone.
const auto levelMenuType = engine::RegisterComponent<LevelMenu>("ButtonTestLevelMenu")
                               .Method("LevelSelection", &LevelMenu::LevelSelection)
                               .Method("Fail", &LevelMenu::Fail);

class ButtonTest : public ui_test::UiTest {
  protected:
    // The base set-up comes first because creating objects needs the booted engine. The button is
    // a child of the canvas, which gives it the path "Canvas/Level3".
    void SetUp() override {
        UiTest::SetUp();
        GameObject& canvas = MakeCanvas("Canvas");
        menu_ = &canvas.AddComponent<LevelMenu>();
        button_ = &MakeImage(canvas, "Level3", {0.0f, 0.0f}).AddComponent<engine::Button>();
    }

    // Sets onClick as scene data does, through the type's registered field.
    void BindFromData(const engine::FieldValue& calls) {
        const engine::TypeBinding* type = engine::ComponentRegistry::Find("Button");
        ASSERT_NE(type, nullptr);
        const engine::FieldBinding* field = type->FindField("onClick");
        ASSERT_NE(field, nullptr);
        field->set(static_cast<engine::Object*>(button_), calls, engine::DirectBindContext());
    }

    LevelMenu* menu_ = nullptr;
    engine::Button* button_ = nullptr;
};

TEST_F(ButtonTest, SceneBoundCallPassesItsConstantBeforeRuntimeListeners) {
    BindFromData(
        R"([{"target": "Canvas", "type": "ButtonTestLevelMenu", "method": "LevelSelection", "argument": 3}])"_json);
    // -1 marks the runtime listener. The 3 can come from the bound data alone, since a click
    // carries no number, so {3, -1} proves both the argument and the order.
    button_->onClick().AddListener([this] { menu_->picked.push_back(-1); });

    ASSERT_TRUE(engine::ui_testing::Click("Canvas/Level3"));
    EXPECT_EQ(menu_->picked, (std::vector<int>{3, -1}));
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneBoundCalls) {
    BindFromData(
        R"([{"target": "Canvas", "type": "ButtonTestLevelMenu", "method": "LevelSelection", "argument": 3}])"_json);
    button_->onClick().AddListener([this] { menu_->picked.push_back(-1); });
    button_->onClick().RemoveAllListeners();

    engine::ui_testing::Click("Canvas/Level3");
    EXPECT_EQ(menu_->picked, (std::vector<int>{3}));
}

TEST_F(ButtonTest, ListenersAddedWithTheirOwnerFallSilentOnceItIsDestroyed) {
    LevelMenu& hud = GameObject::Create("Hud").AddComponent<LevelMenu>();
    button_->onClick().AddListener(engine::Ref(hud), &LevelMenu::Back);
    // The lambda holds hud by reference, which dangles once hud is gone. Passing hud as the owner
    // is what must keep it from being called then.
    button_->onClick().AddListener(engine::Ref(hud), [&hud] { hud.LevelSelection(1); });
    button_->onClick().AddListener([this] { menu_->picked.push_back(-1); });
    engine::ui_testing::Click("Canvas/Level3");
    EXPECT_EQ(hud.picked, (std::vector<int>{0, 1}));

    engine::Object::Destroy(hud.gameObject());
    // The destruction is given a frame to take effect before the second click. From here on hud
    // must not be read, so the checks use menu_ and the log.
    RunFrames(1);
    engine::ui_testing::Click("Canvas/Level3");
    EXPECT_EQ(menu_->picked, (std::vector<int>{-1, -1}));
    EXPECT_EQ(button_->onClick().listenerCount(), 1u);
    EXPECT_EQ(log_.Count(engine::LogType::Exception), 0u);
}

TEST_F(ButtonTest, RemoveListenerTakesAnEqualDelegate) {
    button_->onClick().AddListener(engine::Ref(*menu_), &LevelMenu::Back);
    // The delegate is built afresh, so the match is by owner and method. The second removal finds
    // nothing left and returns false.
    EXPECT_TRUE(
        button_->onClick().RemoveListener(engine::Delegate<void()>(engine::Ref(*menu_), &LevelMenu::Back)));
    EXPECT_FALSE(
        button_->onClick().RemoveListener(engine::Delegate<void()>(engine::Ref(*menu_), &LevelMenu::Back)));
    engine::ui_testing::Click("Canvas/Level3");
    EXPECT_TRUE(menu_->picked.empty());
}

TEST_F(ButtonTest, AFailingCallIsLoggedAndTheOthersStillRun) {
    // The throwing call is bound first, so a recorded 7 shows that the exception did not stop the
    // one after it.
    button_->onClick().AddPersistentCall(
        engine::PersistentCall::Bind(menu_->gameObject(), "ButtonTestLevelMenu", "Fail"));
    button_->onClick().AddPersistentCall(
        engine::PersistentCall::Bind(menu_->gameObject(), "ButtonTestLevelMenu", "LevelSelection", 7));

    engine::ui_testing::Click("Canvas/Level3");
    EXPECT_EQ(menu_->picked, (std::vector<int>{7}));
    EXPECT_TRUE(log_.Contains(engine::LogType::Exception, "menu broke"));
}

TEST_F(ButtonTest, InstantiatedButtonKeepsSceneCallsButNotRuntimeListeners) {
    button_->onClick().AddPersistentCall(
        engine::PersistentCall::Bind(menu_->gameObject(), "ButtonTestLevelMenu", "LevelSelection", 5));
    int runtime = 0;
    button_->onClick().AddListener([&runtime] { ++runtime; });

    engine::Button& copy = engine::Object::Instantiate(*button_, button_->transform().parent()->transform());
    // The new name gives the copy a path of its own, apart from "Canvas/Level3". The menu sits on
    // the canvas and is not copied, so the copied call still reports to menu_.
    copy.SetName("Copy");
    engine::ui_testing::Click("Canvas/Copy");
    EXPECT_EQ(menu_->picked, (std::vector<int>{5}));
    EXPECT_EQ(runtime, 0);
}

TEST_F(ButtonTest, ACopyIsNotHeldDownAndItsListenersAnswerToTheCopy) {
    engine::PointerEventData press;
    button_->OnPointerDown(press);
    ASSERT_TRUE(button_->isPressed());
    // Disabling interaction leaves the original pressed, so the copy has both states to take over:
    // it inherits interactable but not the press.
    button_->SetInteractable(false);

    engine::Button& copy = engine::Object::Instantiate(*button_, button_->transform().parent()->transform());
    copy.SetName("Copy");
    EXPECT_TRUE(button_->isPressed());
    EXPECT_FALSE(copy.isPressed());
    EXPECT_FALSE(copy.interactable());

    copy.SetInteractable(true);
    copy.onClick().AddListener([] { throw std::runtime_error("copy listener broke"); });
    EXPECT_TRUE(copy.Press());
    // The logged path carries the copy's new name, which shows that its event reports for the copy
    // and not for the button it came from.
    EXPECT_TRUE(log_.Contains(engine::LogType::Exception, "Canvas/Copy (Button) listener"));
}

}  // namespace
