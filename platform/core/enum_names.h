#pragma once
// Enumerations that know their members' names. ENGINE_ENUM declares an enum class and, from the
// same list, its member table, so each enumeration's members are written once and everything that
// turns a member into text or back (scene and settings data, log lines, key-value keys) reads
// that one table:
//
//   ENGINE_ENUM(LightType, int, Spot = 0, Directional = 1, Point = 2, Area = 3);
//
//   EnumName(LightType::Point)        "Point"; a value that no member has is written as its decimal
//                                     number ("7"), as the original runtime's Enum.ToString() does;
//                                     with several members of one value the first listed wins
//   EnumFromName<LightType>("Point")  the member of exactly that name (case counts), else empty
//   EnumMembers<LightType>()          every member {value, name}, in declaration order
//   EnumTypeName<LightType>()         "LightType"
//
// A member's value is left out (one more than the member before; the first is 0) or written as a
// plain decimal number, optionally negative: the list is read at compile time, and anything else
// stops the build. ENGINE_ENUM is used at namespace scope; the functions find the table through
// argument-dependent lookup, so an enum of any namespace works with them. The tables are
// constants made at compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

namespace detail {

constexpr std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The items of an enumerator list ("A = 0, B"), a trailing comma allowed.
constexpr std::size_t CountEnumMembers(std::string_view list) {
    std::size_t count = 0;
    while (!TrimSpaces(list).empty()) {
        ++count;
        const std::size_t comma = list.find(',');
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return count;
}

constexpr std::int64_t ParseEnumValue(std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits = TrimSpaces(digits.substr(1));
    if (digits.empty()) throw "an ENGINE_ENUM member's value must be a plain decimal number";
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') throw "an ENGINE_ENUM member's value must be a plain decimal number";
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

template <class E, std::size_t N>
constexpr std::array<EnumMember<E>, N> ParseEnumMembers(std::string_view list) {
    std::array<EnumMember<E>, N> members{};
    std::int64_t next = 0;
    for (auto& member : members) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const std::size_t equals = item.find('=');
        member.name = TrimSpaces(item.substr(0, equals));
        if (equals != std::string_view::npos) next = ParseEnumValue(TrimSpaces(item.substr(equals + 1)));
        member.value = static_cast<E>(next++);
    }
    return members;
}

// Each enumeration's table, made once at compile time from the list ENGINE_ENUM kept as text.
template <class E>
inline constexpr auto kEnumMembers =
    ParseEnumMembers<E, CountEnumMembers(EnumMemberList(E{}))>(EnumMemberList(E{}));

}  // namespace detail

// An enumeration declared with ENGINE_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumMemberList(value) } -> std::same_as<std::string_view>;
};

template <NamedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return detail::kEnumMembers<E>;
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTypeNameOf(E{});
}

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) return std::string(member.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace engine

// Declares `enum class E : Underlying { members... }` and its member table (see above).
#define ENGINE_ENUM(E, Underlying, ...)            \
    enum class E : Underlying { __VA_ARGS__ };     \
    constexpr std::string_view EnumMemberList(E) { \
        return #__VA_ARGS__;                       \
    }                                              \
    constexpr std::string_view EnumTypeNameOf(E) { \
        return #E;                                 \
    }                                              \
    static_assert(::engine::EnumMembers<E>().size() > 0, "an ENGINE_ENUM needs members")
