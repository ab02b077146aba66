/*
 * Converts numbers, booleans and dates to text in .NET's notation, and parses numbers and booleans
 * back. Formatting takes the shortest round-trip digits from to_chars and lays them out again as
 * plain or scientific text. Floating-point parsing checks the input by hand and copies the
 * accepted characters to a string that from_chars can read; words such as Infinity are tried only
 * when no number fits. The parsers answer nullopt for text they reject.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace engine::text {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// What may follow a number: white space, then only NUL characters (which .NET ignores).
bool OnlyTrailingSpace(std::string_view rest) {
    std::size_t i = 0;
    while (i < rest.size() && IsWhite(rest[i])) ++i;
    // Once a NUL is met only NULs may follow, so a space and then a NUL passes but the reverse
    // order does not.
    for (; i < rest.size(); ++i) {
        if (rest[i] != '\0') return false;
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(word[i])) return false;
    }
    return true;
}

// .NET's general format over the shortest round-trip digits; `precision` is the digit count past
// which the decimal exponent switches the text to scientific notation.
template <typename T>
std::string FormatShortest(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0
    // gives -0.
    const std::string_view sign = std::signbit(value) ? "-" : "";
    if (value == 0) return std::string(sign) + "0";

    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    // One digit stands before the point, so 1234.5 arrives as 1.2345e+03 and splits into the
    // digits 12345 and the exponent 3.
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the decimal point after the first digit
    int exponent = 0;
    const char* exponentBegin = scientific.data() + e + 1;
    // from_chars accepts a minus sign but no plus; without this skip it would fail and leave the
    // exponent at 0.
    if (*exponentBegin == '+') ++exponentBegin;
    std::from_chars(exponentBegin, scientific.data() + scientific.size(), exponent);

    // "Scale" as .NET counts it: the number of digits before the decimal point.
    const int scale = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // With precision 9, 1e8 has scale 9 and prints as 100000000, while 1e9 has scale 10 and prints
    // as 1E+09. At the small end 0.0001 has scale -3 and stays plain, and 0.00001 becomes 1E-05.
    if (scale > precision || scale < -3) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1) mantissa += "." + digits.substr(1);
        return fmt::format("{}{}E{}{:02}", sign, mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // 0.00015 has the digits 15 and scale -3, so three zeros go between the point and the digits.
    if (scale <= 0)
        return fmt::format("{}0.{}{}", sign, std::string(static_cast<std::size_t>(-scale), '0'), digits);
    if (count <= scale)
        return fmt::format("{}{}{}", sign, digits, std::string(static_cast<std::size_t>(scale - count), '0'));
    return fmt::format("{}{}.{}", sign, digits.substr(0, static_cast<std::size_t>(scale)),
                       digits.substr(static_cast<std::size_t>(scale)));
}

template <typename T>
std::optional<T> ParseSpecial(std::string_view text) {
    constexpr T infinity = std::numeric_limits<T>::infinity();
    constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    text = TrimWhite(text);
    if (EqualsIgnoreCase(text, "Infinity")) return infinity;
    if (EqualsIgnoreCase(text, "-Infinity")) return -infinity;
    if (EqualsIgnoreCase(text, "NaN")) return nan;
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (EqualsIgnoreCase(text, "Infinity")) return infinity;
        if (EqualsIgnoreCase(text, "NaN")) return nan;
        return std::nullopt;
    }
    if (text.starts_with('-') && EqualsIgnoreCase(text.substr(1), "NaN")) return nan;
    return std::nullopt;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
    // The accepted text is rewritten without white space and group separators for from_chars,
    // which rounds correctly, as .NET Core 3.0+ does.
    std::string clean;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }

    // Where the first non-zero digit stands (10^magnitude > |value| >= 10^(magnitude-1)), to tell
    // an overflow from an underflow when from_chars reports the value out of range.
    long magnitude = 0;
    bool anyDigit = false;
    bool nonZero = false;
    for (; i < n; ++i) {
        // Commas after the first digit are dropped wherever they stand, so 1,234 and 12,34 both
        // read as 1234; a comma before it ends the number.
        const char c = text[i];
        if (IsDigit(c)) {
            clean += c;
            anyDigit = true;
            nonZero = nonZero || c != '0';
            if (nonZero) ++magnitude;
        } else if (c != ',' || !anyDigit) {
            break;
        }
    }
    if (i < n && text[i] == '.') {
        clean += '.';
        for (++i; i < n && IsDigit(text[i]); ++i) {
            clean += text[i];
            anyDigit = true;
            // Each zero between the point and the first non-zero digit lowers the magnitude:
            // 0.0025 gives -2, while 250 gave 3 in the loop above.
            if (!nonZero && text[i] == '0') --magnitude;
            nonZero = nonZero || text[i] != '0';
        }
    }
    if (!anyDigit) return ParseSpecial<T>(text);

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent counts only if a digit follows its optional sign. Otherwise i stays on the
        // letter and the trailing check below turns away text such as 2e+.
        std::size_t j = i + 1;
        const bool negativeExponent = j < n && text[j] == '-';
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && IsDigit(text[j])) {
            clean += 'e';
            if (negativeExponent) clean += '-';
            long exponent = 0;
            for (; j < n && IsDigit(text[j]); ++j) {
                clean += text[j];
                // The cap keeps a long run of digits from overflowing; from_chars still gets the
                // digits in full.
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000L);
            }
            magnitude += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    if (!OnlyTrailingSpace(text.substr(i))) return ParseSpecial<T>(text);

    T value{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // For a double, 1e400 has magnitude 401 and becomes infinity, while 1e-400 has -399 and
        // becomes zero. The sign is put back after that, so -1e-400 gives negative zero.
        const T limit = magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
        return clean.starts_with('-') ? -limit : limit;
    }
    if (result.ec != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}
std::string FormatFloat(float value) {
    return FormatShortest(value, 9);
}
std::string FormatDouble(double value) {
    return FormatShortest(value, 17);
}
std::string FormatInt(std::int64_t value) {
    return fmt::format("{}", value);
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n || !IsDigit(text[i])) return std::nullopt;
    // 2147483648, one past the largest value, is a magnitude that only a negative number may have.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
        // Saturates one past the limit, so further digits can neither overflow the 64-bit value
        // nor bring it back into range.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit + 1);
    }
    if (!OnlyTrailingSpace(text.substr(i))) return std::nullopt;
    if (magnitude > (negative ? limit : limit - 1)) return std::nullopt;
    // Negated while still 64 bits wide, since 2147483648 does not fit the 32-bit result but
    // -2147483648 does.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    // NULs are trimmed from both ends here and may be mixed with white space, unlike after a
    // number.
    auto trimmable = [](char c) { return IsWhite(c) || c == '\0'; };
    while (!text.empty() && trimmable(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmable(text.back())) text.remove_suffix(1);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    tzset();  // localtime_r need not notice a changed TZ by itself
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is January 2024.
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

std::string FormatDate(std::chrono::year_month_day date) {
    // Zero padding gives four-digit years a fixed width of eight: 5 March 2024 becomes 20240305,
    // and such texts sort by date.
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string FormatDate(std::chrono::system_clock::time_point time) {
    return FormatDate(LocalDate(time));
}

}  // namespace engine::text
