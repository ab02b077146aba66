/*
 * Checks that a slider keeps its value inside its range and tells listeners about real changes
 * alone. A table drives SetValue through clamping and rounding, and two more tests cover a
 * narrowed range and a copied slider. Listeners append what they hear to a list, so both the
 * number of calls and the value passed are checked.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_test_support.h"

namespace {

struct SliderCase {
    const char* name;
    bool wholeNumbers;
    float start;
    float set;
    float expected;
    // Whether SetValue must call the listener. This depends on the value after clamping and
    // rounding: with start 5, setting 7 gives 5 again and stays silent.
    bool notifies;
};

// Range 0..5.
const SliderCase kCases[] = {
    {"Inside", false, 1.0f, 2.5f, 2.5f, true},
    {"AboveClampsToMax", false, 1.0f, 9.0f, 5.0f, true},
    {"BelowClampsToMin", false, 1.0f, -3.0f, 0.0f, true},
    {"SameValueIsSilent", false, 2.0f, 2.0f, 2.0f, false},
    {"ClampedToCurrentIsSilent", false, 5.0f, 7.0f, 5.0f, false},
    {"WholeNumbersRound", true, 1.0f, 2.6f, 3.0f, true},
    {"RoundedToCurrentIsSilent", true, 2.0f, 2.4f, 2.0f, false},
};

void PrintTo(const SliderCase& c, std::ostream* out) {
    *out << c.name;
}

class SliderValue : public ui_test::UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValue, ClampsAndNotifiesOnlyOnChange) {
    const SliderCase& c = GetParam();
    engine::Slider& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
    // The range and the rounding come before the start value, because a value is clamped to the
    // range in force: a start of 5 needs the maximum of 5.
    slider.SetMaxValue(5.0f);
    slider.SetWholeNumbers(c.wholeNumbers);
    // The start value goes in silently and before the listener is added, so heard holds nothing
    // but the effect of SetValue.
    slider.SetValueWithoutNotify(c.start);
    std::vector<float> heard;
    slider.onValueChanged().AddListener([&heard](float value) { heard.push_back(value); });

    slider.SetValue(c.set);

    EXPECT_EQ(slider.value(), c.expected);
    // The listener gets the final value, not the requested one: setting 9 is heard as 5, and 2.6
    // in whole numbers as 3.
    EXPECT_EQ(heard, c.notifies ? std::vector<float>{c.expected} : std::vector<float>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderValue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using SliderTest = ui_test::UiTest;

TEST_F(SliderTest, NarrowingTheRangeClampsTheValueAndNotifies) {
    engine::Slider& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
    slider.SetMaxValue(10.0f);
    slider.SetValue(8.0f);
    std::vector<float> heard;
    slider.onValueChanged().AddListener([&heard](float value) { heard.push_back(value); });

    slider.SetMaxValue(6.0f);
    slider.SetMaxValue(7.0f);  // the value stays 6: nothing to tell

    EXPECT_EQ(slider.value(), 6.0f);
    // Lowering the maximum to 6 pulls 8 down to 6 and is heard once.
    EXPECT_EQ(heard, std::vector<float>{6.0f});
    // The fraction follows the new range even though the value stayed: 6 of 0 to 7.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 6.0f / 7.0f);
}

TEST_F(SliderTest, ACopyTakesTheRangeAndValueAndItsListenersAnswerToTheCopy) {
    engine::Slider& slider = engine::GameObject::Create("Volume").AddComponent<engine::Slider>();
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    slider.SetDirection(engine::SliderDirection::TopToBottom);
    slider.SetValue(4.0f);

    engine::Slider& copy = engine::Object::Instantiate(slider);
    EXPECT_EQ(copy.maxValue(), 10.0f);
    EXPECT_TRUE(copy.wholeNumbers());
    EXPECT_EQ(copy.direction(), engine::SliderDirection::TopToBottom);
    EXPECT_EQ(copy.value(), 4.0f);

    // Throws on purpose, so that the log has to name the slider whose event was raised.
    copy.onValueChanged().AddListener([](float) { throw std::runtime_error("copy listener broke"); });
    copy.SetValue(6.0f);
    // The "(Clone)" suffix shows that the copy is named, not "Volume".
    EXPECT_TRUE(log_.Contains(engine::LogType::Exception, "Volume(Clone) (Slider) listener"));
}

}  // namespace
