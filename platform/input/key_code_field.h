#pragma once
// Scene data names a key (a CameraControl's binding, say) by its KeyCode member name ("RightArrow")
// or its number, as it names the members of any other enum. Include this where a KeyCode field is
// registered, so the reader below is the one that field uses.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/input/key_code.h"
#include "platform/scene/field_traits.h"

namespace engine {

namespace detail {
inline std::optional<std::int64_t> KeyCodeNumber(std::string_view name) {
    const auto key = KeyCodeFromName(name);
    if (!key) return std::nullopt;
    return static_cast<std::int64_t>(*key);
}
}  // namespace detail

template <>
struct FieldTraits<KeyCode> {
    static void Read(const FieldValue& value, KeyCode& out, const BindContext& context) {
        out = static_cast<KeyCode>(detail::ReadEnum(value, &detail::KeyCodeNumber, "KeyCode",
                                                    std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max(), context));
    }
};

}  // namespace engine
