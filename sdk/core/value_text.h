#pragma once
// ValueText: a value as the SDK writes it in log lines and text forms, after the original runtime's
// rules: text as it is (a null C string is the empty text), bool "True"/"False", float and double
// as the shortest round-trip text, integers in decimal, SDK enums by member name (else the
// number), anything else through fmt.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "platform/core/text.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::Core {

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* text = value;
        return text ? std::string(text) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return engine::text::FormatBool(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::text::FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return engine::text::FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (engine::NamedEnum<T>) {
            return engine::EnumName(value);
        } else {
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        }
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace SDK::Core
