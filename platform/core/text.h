#pragma once
// The text rules the game and SDK inherit from the original C#/.NET runtime, in one place: how a
// bool, a float, an integer and a date become text, and how text becomes a number again (enum
// member names are enum_names.h's). Everything is culture-invariant ("." decimal point, ","
// group separator, "-" sign).
//
// Floats follow .NET Core 3.0+ `ToString()`: the shortest digits that read back as the same value,
// written in fixed notation while the decimal exponent lies in [-5, P), otherwise as d.dddE+XX with at
// least two exponent digits. P is 9 for float and 17 for double (the digit counts that make every
// value round-trip): 1e8f -> "100000000", 1e9f -> "1E+09", 1e-5 -> "1E-05", 1e16 -> "10000000000000000".
//
// Parsing follows `TryParse` without a culture or style argument:
// - int: NumberStyles.Integer: white space around, an optional leading sign, ASCII digits; no
//   decimal point, no group separator; a value outside the type's range fails.
// - float/double: NumberStyles.Float | NumberStyles.AllowThousands, the documented default of
//   float.Parse/double.Parse: white space around, optional sign, digits with "," group separators
//   anywhere after the first digit and before the decimal point (as .NET does, without checking group
//   sizes), an optional fraction and exponent. Out of range gives +-Infinity or +-0 (as .NET Core 3.0+),
//   never a failure. "Infinity", "-Infinity", "NaN" (also "+Infinity", "+NaN", "-NaN") in any letter case.
// - bool: "True"/"False" in any letter case.
// White space is ASCII space and \t \n \v \f \r; like .NET, trailing NUL characters are ignored
// (bool also ignores leading ones). Non-ASCII white space (U+00A0...) is not trimmed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Writing values.
std::string FormatBool(bool value);
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(std::int64_t value);

// Reading values; empty when the text is not a value of the type.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// Dates as "yyyyMMdd". A time point is taken in the process's local time zone.
std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point time);
std::string FormatDate(std::chrono::year_month_day date);
std::string FormatDate(std::chrono::system_clock::time_point time);

}  // namespace engine::text
