/*
 * Checks the conversion of bools, numbers and dates to text and of text back to values, mostly by
 * running tables of inputs through one loop per function. The float and double parsers share one
 * table, whose expected doubles are rounded to the type under test. Failed parses are empty
 * optionals, so acceptance and value are compared together. Date tests depend on the process-wide
 * TZ variable, which a scope guard sets and restores.
 */
#include "platform/core/text.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

using namespace std::string_literals;
namespace text = engine::text;

namespace {

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

// Expected texts are what .NET Core 3.0+ `float.ToString()` / `double.ToString()` write.
struct FloatCase {
    float value;
    const char* text;
};

constexpr FloatCase kFloatCases[] = {
    {1.0f, "1"},
    {0.1f, "0.1"},
    {-60.0f, "-60"},
    {1.0f / 3.0f, "0.33333334"},
    {4567.89101f, "4567.891"},
    {0.0001f, "0.0001"},
    {1e-5f, "1E-05"},
    {-1.25e-5f, "-1.25E-05"},
    {16777216.0f, "16777216"},
    {1e8f, "100000000"},
    {123456789.0f, "123456790"},
    {1e9f, "1E+09"},
    {2147483647.0f, "2.1474836E+09"},
    {1.5e10f, "1.5E+10"},
    {1e20f, "1E+20"},
    {std::numeric_limits<float>::max(), "3.4028235E+38"},
    {std::numeric_limits<float>::denorm_min(), "1E-45"},
    {0.0f, "0"},
    {-0.0f, "-0"},
    {kFloatInf, "Infinity"},
    {-kFloatInf, "-Infinity"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

struct DoubleCase {
    double value;
    const char* text;
};

// Same rules as for float with a wider plain range: 1e16 is written out and 1e17 gets an exponent.
// 9223372036854775807 is stored as 2 to the 63rd, and 16 digits are enough to identify it.
constexpr DoubleCase kDoubleCases[] = {
    {1.0, "1"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.30000000000000004"},
    {3.141592653589793, "3.141592653589793"},
    {0.0001, "0.0001"},
    {0.00001, "1E-05"},
    {1e15, "1000000000000000"},
    {9007199254740992.0, "9007199254740992"},
    {1e16, "10000000000000000"},
    {1e17, "1E+17"},
    {9223372036854775807.0, "9.223372036854776E+18"},
    {1e100, "1E+100"},
    {-1.5e-300, "-1.5E-300"},
    {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    {std::numeric_limits<double>::denorm_min(), "5E-324"},
    {-0.0, "-0"},
    {-kDoubleInf, "-Infinity"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
};

// Same value (`want` rounded to T), or both NaN, or both empty; a zero's sign counts.
template <typename T>
bool SameValue(std::optional<T> got, std::optional<double> want) {
    // An empty result matches only an empty expectation; past the next line both sides hold a
    // value.
    if (got.has_value() != want.has_value()) return false;
    if (!got) return true;
    const T expected = static_cast<T>(*want);
    // NaN compares unequal to itself, so the comparison below would reject a correct NaN.
    if (std::isnan(expected)) return std::isnan(*got);
    // 0.0 == -0.0 is true, so the sign bit needs its own comparison.
    return *got == expected && std::signbit(*got) == std::signbit(expected);
}

struct ParseFloatCase {
    // A std::string, not a char pointer, because some inputs contain NUL characters that a C
    // string would cut off.
    std::string text;
    std::optional<double> value;  // the text's value as a double; the float case rounds it
};

// Commas are skipped after the first integer digit, even doubled, but refused in front of it or
// after the point. Too large a value gives infinity and too small a value a signed zero, not a
// failure, even when the exponent itself would not fit an int. Trailing NULs are accepted, though
// not with a space after them. A sign must touch its number, and an exponent needs digits.
const ParseFloatCase kParseFloatCases[] = {
    {"1", 1.0},
    {"  -2.5\t\n", -2.5},
    {"+.5", 0.5},
    {"5.", 5.0},
    {"1e3", 1000.0},
    {"1E+3", 1000.0},
    {"2.5e-3", 0.0025},
    {"1,234.5", 1234.5},
    {"1,2,,3", 123.0},
    {"-0", -0.0},
    {"007", 7.0},
    {"1e400", kDoubleInf},
    {"-1e400", -kDoubleInf},
    {"1e-400", 0.0},
    {"-0.000001e-999999999999", -0.0},
    {"Infinity", kDoubleInf},
    {" -infinity ", -kDoubleInf},
    {"+Infinity", kDoubleInf},
    {"nan", std::numeric_limits<double>::quiet_NaN()},
    {"-NaN", std::numeric_limits<double>::quiet_NaN()},
    {"3\0\0"s, 3.0},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {",5", std::nullopt},
    {"1.2,3", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"e5", std::nullopt},
    {"- 1", std::nullopt},
    {"1 2", std::nullopt},
    {"1-", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"- Infinity", std::nullopt},
    {"+-1", std::nullopt},
    {"1\0 "s, std::nullopt},
};

struct ParseIntCase {
    std::string text;
    std::optional<std::int32_t> value;
};

// Leading zeros do not count towards overflow, so 24 characters can still give 2147483647. Outside
// the 32-bit range the result is empty, neither wrapped nor clamped. The minimum must parse
// although its magnitude, 2147483648, does not fit a positive int32. Unlike the float parser, this
// one refuses commas, points and exponents.
const ParseIntCase kParseIntCases[] = {
    {"0", 0},
    {"42", 42},
    {" \t-17 \r\n", -17},
    {"+5", 5},
    {"-0", 0},
    {"000000000000002147483647", 2147483647},
    {"2147483647", 2147483647},
    {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"7\0\0"s, 7},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"+", std::nullopt},
    {"1.0", std::nullopt},
    {"1,000", std::nullopt},
    {"1e3", std::nullopt},
    {"- 1", std::nullopt},
    {"1 2", std::nullopt},
    {"--1", std::nullopt},
    {"12a", std::nullopt},
    {"0x1F", std::nullopt},
    {"\xef\xbc\x91", std::nullopt},  // a full-width digit
};

struct ParseBoolCase {
    std::string text;
    std::optional<bool> value;
};

// Letter case is ignored, and whitespace and NULs are trimmed from both ends but not from the
// middle. Numbers and words such as yes are not booleans here.
const ParseBoolCase kParseBoolCases[] = {
    {"True", true},          {"false", false},
    {"TRUE", true},          {"  fAlSe\t", false},
    {"\0true\0"s, true},     {"", std::nullopt},
    {"1", std::nullopt},     {"yes", std::nullopt},
    {"Tru", std::nullopt},   {"true false", std::nullopt},
    {"t rue", std::nullopt},
};

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied into a string before setenv runs, since the pointer from getenv may stop being
        // valid once the variable changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
    }
    ~ScopedTimeZone() {
        // An unset variable and an empty one are different states, so the variable is removed when
        // there was no old value.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    // A copy would restore the old zone a second time, possibly in the middle of another guard's
    // scope.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(Text, FormatBoolWritesDotNetNames) {
    EXPECT_EQ(text::FormatBool(true), "True");
    EXPECT_EQ(text::FormatBool(false), "False");
}

TEST(Text, FormatFloatMatchesDotNetTable) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(text::FormatFloat(c.value), c.text) << "value " << c.value;
    }
}

TEST(Text, FormatDoubleMatchesDotNetTable) {
    for (const auto& c : kDoubleCases) {
        EXPECT_EQ(text::FormatDouble(c.value), c.text) << "value " << c.value;
    }
}

// Formats and parses positive floats from the smallest denormal to just below infinity, whose
// pattern is the loop's bound, along with their negatives. The step of 74565 patterns is small
// against the 8388608 that share an exponent, so about 112 values are tried for each.
TEST(Text, FormattedFloatsReadBackAsTheSameValue) {
    // Walk the float range by bit patterns, so every exponent and both notations are crossed.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x00012345u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (const float signed_value : {value, -value}) {
            const std::string written = text::FormatFloat(signed_value);
            // Widening a float to double is exact, so the comparison adds no rounding of its own.
            EXPECT_TRUE(SameValue(text::ParseFloat(written), std::optional<double>(signed_value))) << written;
        }
    }
}

TEST(Text, FormatIntWritesDecimal) {
    EXPECT_EQ(text::FormatInt(0), "0");
    EXPECT_EQ(text::FormatInt(-42), "-42");
    // The minimum has no positive counterpart in 64 bits, so a formatter that simply negated it
    // would overflow.
    EXPECT_EQ(text::FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Text, ParseIntFollowsIntTryParse) {
    for (const auto& c : kParseIntCases) {
        EXPECT_EQ(text::ParseInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Text, ParseDoubleFollowsDoubleTryParse) {
    for (const auto& c : kParseFloatCases) {
        EXPECT_TRUE(SameValue(text::ParseDouble(c.text), c.value)) << '"' << c.text << '"';
    }
}

TEST(Text, ParseFloatFollowsFloatTryParse) {
    for (const auto& c : kParseFloatCases) {
        EXPECT_TRUE(SameValue(text::ParseFloat(c.text), c.value)) << '"' << c.text << '"';
    }
}

TEST(Text, ParseFloatRoundsOnceToSinglePrecision) {
    // Halfway between two floats, just above it in the last digit: rounding through double first
    // would land on the even neighbour below.
    EXPECT_EQ(text::ParseFloat("1.000000059604644775390625000000001"), std::nextafter(1.0f, 2.0f));
    // Slightly above the largest float but nearer to it than to the next step, so it rounds down;
    // 3.5e38 is past that point and becomes infinity.
    EXPECT_EQ(text::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(text::ParseFloat("3.5e38"), kFloatInf);
    // Less than half of the smallest denormal, about 1.4e-45, hence zero.
    EXPECT_EQ(text::ParseFloat("1e-46"), 0.0f);
}

TEST(Text, ParseBoolFollowsBoolTryParse) {
    for (const auto& c : kParseBoolCases) {
        EXPECT_EQ(text::ParseBool(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Text, FormatDateWritesYearMonthDay) {
    using namespace std::chrono;
    EXPECT_EQ(text::FormatDate(year{2026} / December / 30), "20261230");
    // The year is padded to four digits and the month and day to two, so the text has a fixed
    // width.
    EXPECT_EQ(text::FormatDate(year{987} / January / 5), "09870105");
}

// An instant is written as the day it falls on in the local zone. 20:00 UTC is 05:00 on the 31st
// at nine hours east and 15:00 on the 30th at five hours west.
TEST(Text, FormatDateTakesTheLocalDay) {
    using namespace std::chrono;
    const auto instant = sys_days{year{2026} / December / 30} + hours{20};  // 20:00 UTC
    struct ZoneCase {
        const char* zone;  // POSIX form, so no time-zone database is needed; the sign is west-positive
        const char* date;
    };
    for (const ZoneCase c :
         {ZoneCase{"UTC0", "20261230"}, ZoneCase{"JST-9", "20261231"}, ZoneCase{"EST5", "20261230"}}) {
        // Destroyed at the end of the loop body, so the old zone is back before the next one is
        // set.
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(text::FormatDate(instant), c.date) << c.zone;
    }
    ScopedTimeZone zone("HST10");
    // 03:00 UTC on 1 January is 17:00 on 31 December ten hours west, so day, month and year all
    // step back.
    EXPECT_EQ(text::FormatDate(sys_days{year{2027} / January / 1} + hours{3}), "20261231");
}
