// The follow camera's limited values: the setters' rules, the stored-as-given constructors and
// scene data, and the rule for limits set the wrong way round (the minimum wins).

#include "vehicle/limited_value.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/scene/bind_context.h"
#include "platform/scene/field_traits.h"

namespace {

using vehicle::LimitedFloat;
using vehicle::LimitedInt;

// NaN compares false with everything, so what a clamp returns for it depends on how its
// comparisons are written.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The largest finite float. It is the default maximum, its negative is the default minimum, and an
// infinite maximum is stored as this value.
constexpr float kFloatMax = 3.4028235e38f;

TEST(LimitedFloat, CurrentClampsAndMaxStaysAtOrAboveMin) {
    LimitedFloat value(3, 1, 10);
    value.SetCurrent(12);
    EXPECT_EQ(value.current(), 10.0f);
    value.SetCurrent(0);
    EXPECT_EQ(value.current(), 1.0f);
    // A maximum of 0 lies below the minimum of 1, so it is raised to 1 and the minimum stays put.
    value.SetMax(0);
    EXPECT_EQ(value.max(), 1.0f);
    EXPECT_EQ(value.current(), 1.0f);
    value.SetMax(std::numeric_limits<float>::infinity());
    EXPECT_EQ(value.max(), kFloatMax);
}

TEST(LimitedFloat, ConstructorsAndMinStoreWhatTheyAreGiven) {
    // 20 is above the maximum of 10, yet it is kept: only the setters and Added clamp.
    const LimitedFloat outside(20, 1, 10);
    EXPECT_EQ(outside.current(), 20.0f);
    const LimitedFloat open(-7);
    EXPECT_EQ(open.min(), -kFloatMax);
    EXPECT_EQ(open.max(), kFloatMax);
    EXPECT_EQ(open.current(), -7.0f);
    const LimitedFloat copy(outside);
    EXPECT_EQ(copy.current(), 20.0f);

    LimitedFloat value(3, 1, 10);
    // Raising the minimum to 5 leaves the current value at 3, outside its limits until SetCurrent
    // runs. SetMax(2) is then lifted to 5 and does not touch the 3 either, because 3 is not above
    // the new maximum.
    value.SetMin(5);
    EXPECT_EQ(value.min(), 5.0f);
    EXPECT_EQ(value.current(), 3.0f) << "not re-clamped";
    value.SetMax(2);
    EXPECT_EQ(value.max(), 5.0f);
    EXPECT_EQ(value.current(), 3.0f) << "not re-clamped";
}

// Added leaves its argument alone and returns a copy with the same limits: 3 + 100 = 103 is cut to
// 10, and 3 - 100 = -97 is lifted to 1.
TEST(LimitedFloat, AddedMovesACopyWithinTheLimits) {
    const LimitedFloat value(3, 1, 10);
    EXPECT_EQ(LimitedFloat::Added(value, 2.5f).current(), 5.5f);
    EXPECT_EQ(LimitedFloat::Added(value, 100).current(), 10.0f);
    EXPECT_EQ(LimitedFloat::Added(value, -100).current(), 1.0f);
    EXPECT_EQ(value.current(), 3.0f);
    EXPECT_EQ(LimitedFloat::Added(value, 1).max(), 10.0f);
}

// min above max: every clamp gives min. NaN values and a NaN max give min too.
TEST(LimitedFloat, InvertedLimitsClampToTheMinimum) {
    for (const float wanted : {-50.0f, 0.0f, 1.0f, 5.0f, 7.0f, 10.0f, 20.0f, kNaN}) {
        LimitedFloat inverted(5, 10, 1);
        inverted.SetCurrent(wanted);
        EXPECT_EQ(inverted.current(), 10.0f) << wanted;
        EXPECT_EQ(LimitedFloat::Added(LimitedFloat(5, 10, 1), wanted).current(), 10.0f) << wanted;
    }
    // Here the limits become inverted through SetMin instead of the constructor: minimum 20,
    // maximum 10, so 15 becomes 20.
    LimitedFloat raised(3, 1, 10);
    raised.SetMin(20);
    raised.SetCurrent(15);
    EXPECT_EQ(raised.current(), 20.0f);

    // With a NaN maximum even 3, which is above the minimum, falls back to the minimum of 0.
    LimitedFloat noMax(5, 0, kNaN);
    noMax.SetCurrent(3);
    EXPECT_EQ(noMax.current(), 0.0f);
    LimitedFloat normal(5, 0, 10);
    normal.SetCurrent(kNaN);
    EXPECT_EQ(normal.current(), 0.0f);
    normal.SetMax(kNaN);
    EXPECT_EQ(normal.max(), 0.0f);
}

TEST(LimitedInt, SameRulesWithoutOverflow) {
    LimitedInt value(3, 1, 10);
    value.SetCurrent(12);
    EXPECT_EQ(value.current(), 10);
    value.SetMax(-4);
    EXPECT_EQ(value.max(), 1);
    const LimitedInt open(0);
    EXPECT_EQ(open.min(), std::numeric_limits<int>::min());
    EXPECT_EQ(open.max(), std::numeric_limits<int>::max());
    // max - 1 + 10 does not fit in an int, and signed overflow is undefined in C++, so the sum has
    // to saturate at the limit instead of wrapping round.
    EXPECT_EQ(LimitedInt::Added(LimitedInt(std::numeric_limits<int>::max() - 1), 10).current(),
              std::numeric_limits<int>::max());
    EXPECT_EQ(LimitedInt::Added(LimitedInt(std::numeric_limits<int>::min() + 1), -10).current(),
              std::numeric_limits<int>::min());
    LimitedInt inverted(5, 10, 1);
    inverted.SetCurrent(7);
    EXPECT_EQ(inverted.current(), 10);
    EXPECT_EQ(LimitedInt::Added(inverted, 3).current(), 10);
}

TEST(LimitedFloat, SceneDataStoresTheValuesAsGivenAndKeepsTheOthers) {
    LimitedFloat value(3, 1, 10);
    const engine::DirectBindContext context(nullptr, "camera.json");
    engine::ReadField(engine::FieldValue::parse(R"({"current": 15, "max": 20})"), value, context);
    EXPECT_EQ(value.current(), 15.0f);
    EXPECT_EQ(value.max(), 20.0f);
    EXPECT_EQ(value.min(), 1.0f);
    // A minimum of 30 now stands above the maximum of 20 and the current 15. Reading a field
    // corrects none of them.
    engine::ReadField(engine::FieldValue::parse(R"({"min": 30})"), value, context);
    EXPECT_EQ(value.min(), 30.0f);
    EXPECT_EQ(value.current(), 15.0f);
    // A key that is not a field of the value is an error, so a misspelt limit in scene data cannot
    // pass unnoticed.
    EXPECT_THROW(engine::ReadField(engine::FieldValue::parse(R"({"low": 1})"), value, context),
                 engine::SceneError);
}

}  // namespace
