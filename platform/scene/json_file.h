#pragma once
// Reading JSON from outside (scenes, prefabs, assets, settings, recordings) with errors people can
// act on. Any text gives a value or a fault, never a library exception: malformed JSON, a number
// past a double's range, or nesting deeper than kMaxJsonDepth (checked before anything is built,
// so no later step that walks the value can run out of stack). A fault has the position of the
// first bad character, line and column both counted from 1.
//
// ReadJsonFile and ParseJson throw SceneError "<file>:<line>:<column>: <what is wrong>"; the text
// never quotes the file's contents.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Arrays and objects inside one another; the shipped files use a tenth of it.
inline constexpr int kMaxJsonDepth = 128;

struct JsonFault {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string reason;
};

// The value of `text`, or nothing with `fault` set.
std::optional<nlohmann::json> TryParseJson(std::string_view text, JsonFault& fault);

nlohmann::json ReadJsonFile(const std::filesystem::path& path);
// The same for text already read; `origin` names it in errors.
nlohmann::json ParseJson(std::string_view text, std::string_view origin);

}  // namespace engine
