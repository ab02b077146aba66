// Field and method binding through a loaded scene: every field kind, references across the file
// (forward ones too), an array of 20 button references, and buttons bound to a method with a
// constant argument.
#include <gtest/gtest.h>

#include "platform/core/math/mathf.h"
#include "tests/platform/scene/test_components.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using engine::GameObject;
using testing_support::EngineHarness;

class FieldBinding : public ::testing::Test {
  protected:
    // The journal outlives a single test, so the first clear drops what earlier tests left and the
    // second drops whatever loading the scene recorded. Tests can then compare the whole journal
    // with their own calls. The asset folder is set before the load, since the scene's fields
    // include a text asset.
    void SetUp() override {
        Journal().clear();
        harness.UseAssets(EngineHarness::FixtureDir() / "scene");
        harness.LoadFixture("scene/scenes/fields.json");
        Journal().clear();
    }

    EngineHarness harness;
};

TEST_F(FieldBinding, ValuesOfEveryKindArriveConverted) {
    const Probe& probe = harness.Get<Probe>("Menu");
    EXPECT_EQ(probe.count, 7);
    EXPECT_FLOAT_EQ(probe.speed, 2.5f);
    EXPECT_DOUBLE_EQ(probe.ratio, 0.125);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.label, "hi");
    EXPECT_EQ(probe.mode, Mode::Fast);
    EXPECT_EQ(probe.offset, engine::Vector2(1, 2));
    EXPECT_EQ(probe.at, engine::Vector3(1, 2, 3));
    EXPECT_EQ(probe.turn, engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(probe.tint, engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(probe.curve.stiffness, 2.0f);
    EXPECT_FLOAT_EQ(probe.curve.extremum, 1.0f) << "a member the data leaves out keeps its default";
    EXPECT_EQ(probe.pair, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(probe.levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe.doubled, 42) << "a setter field goes through the setter";
    EXPECT_FLOAT_EQ(probe.grip().stiffness, 4.0f);
    EXPECT_FLOAT_EQ(probe.grip().extremum, 0.5f) << "a getter-setter struct keeps the members left out";
    ASSERT_TRUE(probe.note);
    EXPECT_EQ(probe.note->text(), "hello from a text asset");
}

TEST_F(FieldBinding, ObjectDataSetsIdentityAndLocalPose) {
    const GameObject& menu = harness.Find("Menu");
    EXPECT_EQ(menu.tag(), "GameController");
    EXPECT_EQ(menu.layer(), 3);
    EXPECT_EQ(menu.transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(menu.transform().localRotation(), engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(menu.transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_FALSE(menu.transform().parent()) << "loaded roots are the scene's roots";
}

// Compares addresses, not values: each reference must be the very object or component that a
// lookup by path finds, not an equal copy.
TEST_F(FieldBinding, ReferencesResolveToTheObjectsOfTheFile) {
    const Probe& probe = harness.Get<Probe>("Menu");
    EXPECT_EQ(probe.target.get(), &harness.Find("Canvas/Panel"));
    EXPECT_EQ(probe.where.get(), &harness.Find("Canvas").transform());
    EXPECT_EQ(probe.partner.get(), &harness.Get<Recorder>("Menu"));
    EXPECT_EQ(probe.anyComponent.get(), &harness.Get<Clickable>("Canvas/Panel/Button3"));
    ASSERT_EQ(probe.buttons.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        // The array counts from 0 and the button names from 1, so buttons[0] must be Button1 and
        // buttons[19] Button20; a shifted or reordered array fails with the path shown.
        const std::string path = "Canvas/Panel/Button" + std::to_string(i + 1);
        EXPECT_EQ(probe.buttons[static_cast<std::size_t>(i)].get(), &harness.Get<Clickable>(path)) << path;
    }
}

TEST_F(FieldBinding, EachButtonCallsTheBoundMethodWithItsConstant) {
    const Probe& probe = harness.Get<Probe>("Menu");
    // Index 2 is Button3, whose constant is 3.
    probe.buttons[2]->Press();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Menu Take 3"}));
    for (const auto& button : probe.buttons) button->Press();
    // The journal is not cleared after the single press, so it holds 1 + 20 = 21 entries, and the
    // last comes from Button20.
    ASSERT_EQ(Journal().size(), 21u);
    EXPECT_EQ(Journal().back(), "Menu Take 20");
}

TEST_F(FieldBinding, ACallWithoutConstantGetsTheEventsArgument) {
    // The scene gives this call no constant, so the 0.25 passed to Invoke has to arrive in the
    // method itself.
    harness.Get<Probe>("Menu").changed.Invoke(0.25f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Menu TakeFloat 0.250000"}));
}

// Reads the value into a throwaway list of curves and returns the error's text. A read that
// succeeds gives "(read)", so a missing error shows up as a plain text mismatch; exceptions other
// than SceneError pass through and fail the test.
std::string ErrorOf(const engine::FieldValue& value, const engine::BindContext& context) {
    std::vector<Curve> curves;
    try {
        engine::ReadField(value, curves, context);
    } catch (const engine::SceneError& error) {
        return error.what();
    }
    return "(read)";
}

TEST(FieldReading, NullTextIsTheEmptyText) {
    // Starts non-empty, so a read that left the text untouched would be noticed.
    std::string text = "before";
    engine::ReadField(engine::FieldValue(nullptr), text, engine::DirectBindContext());
    EXPECT_EQ(text, "");
}

TEST(FieldReading, ErrorsNameThePartAndQuoteTheValueOnlyWhereAllowed) {
    // The first element is valid and the second has text where a number belongs, so the error must
    // carry the index as well as the member: [1].extremum.
    const auto bad = engine::FieldValue::parse(R"([{"stiffness": 2}, {"extremum": "k3y"}])");
    EXPECT_EQ(ErrorOf(bad, engine::DirectBindContext(nullptr, "a.json")),
              "a.json: [1].extremum: expected a number, got a string");
    // With Hide the message stops at what was expected and drops "got a string"; the file name and
    // the path to the part remain, so the error can still be located.
    EXPECT_EQ(ErrorOf(bad, engine::DirectBindContext(nullptr, "b.json", engine::ValueQuoting::Hide)),
              "b.json: [1].extremum: expected a number");
}

}  // namespace
}  // namespace scene_test
