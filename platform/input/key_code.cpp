#include "platform/input/key_code.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<KeyCode, std::string_view>;

constexpr std::array kNames = {
    Entry{KeyCode::None, "None"},
    Entry{KeyCode::Backspace, "Backspace"},
    Entry{KeyCode::Tab, "Tab"},
    Entry{KeyCode::Return, "Return"},
    Entry{KeyCode::Escape, "Escape"},
    Entry{KeyCode::Space, "Space"},
    Entry{KeyCode::Alpha0, "Alpha0"},
    Entry{KeyCode::Alpha1, "Alpha1"},
    Entry{KeyCode::Alpha2, "Alpha2"},
    Entry{KeyCode::Alpha3, "Alpha3"},
    Entry{KeyCode::Alpha4, "Alpha4"},
    Entry{KeyCode::Alpha5, "Alpha5"},
    Entry{KeyCode::Alpha6, "Alpha6"},
    Entry{KeyCode::Alpha7, "Alpha7"},
    Entry{KeyCode::Alpha8, "Alpha8"},
    Entry{KeyCode::Alpha9, "Alpha9"},
    Entry{KeyCode::A, "A"},
    Entry{KeyCode::B, "B"},
    Entry{KeyCode::C, "C"},
    Entry{KeyCode::D, "D"},
    Entry{KeyCode::E, "E"},
    Entry{KeyCode::F, "F"},
    Entry{KeyCode::G, "G"},
    Entry{KeyCode::H, "H"},
    Entry{KeyCode::I, "I"},
    Entry{KeyCode::J, "J"},
    Entry{KeyCode::K, "K"},
    Entry{KeyCode::L, "L"},
    Entry{KeyCode::M, "M"},
    Entry{KeyCode::N, "N"},
    Entry{KeyCode::O, "O"},
    Entry{KeyCode::P, "P"},
    Entry{KeyCode::Q, "Q"},
    Entry{KeyCode::R, "R"},
    Entry{KeyCode::S, "S"},
    Entry{KeyCode::T, "T"},
    Entry{KeyCode::U, "U"},
    Entry{KeyCode::V, "V"},
    Entry{KeyCode::W, "W"},
    Entry{KeyCode::X, "X"},
    Entry{KeyCode::Y, "Y"},
    Entry{KeyCode::Z, "Z"},
    Entry{KeyCode::Delete, "Delete"},
    Entry{KeyCode::UpArrow, "UpArrow"},
    Entry{KeyCode::DownArrow, "DownArrow"},
    Entry{KeyCode::RightArrow, "RightArrow"},
    Entry{KeyCode::LeftArrow, "LeftArrow"},
    Entry{KeyCode::RightShift, "RightShift"},
    Entry{KeyCode::LeftShift, "LeftShift"},
    Entry{KeyCode::RightControl, "RightControl"},
    Entry{KeyCode::LeftControl, "LeftControl"},
    Entry{KeyCode::RightAlt, "RightAlt"},
    Entry{KeyCode::LeftAlt, "LeftAlt"},
    Entry{KeyCode::Mouse0, "Mouse0"},
    Entry{KeyCode::Mouse1, "Mouse1"},
    Entry{KeyCode::Mouse2, "Mouse2"},
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    for (const auto& [code, name] : kNames) {
        if (code == key) return name;
    }
    return {};
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [code, entryName] : kNames) {
        if (entryName == name) return code;
    }
    return std::nullopt;
}

std::optional<int> MouseButtonOf(KeyCode key) {
    const int offset = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
    if (offset < 0 || offset > 2) return std::nullopt;
    return offset;
}

}  // namespace engine
