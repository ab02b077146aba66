#pragma once
// Reading JSON files with errors people can act on: a file that cannot be read or is not valid
// JSON throws SceneError "<file>:<line>:<column>: <what is wrong>" (the position of the first bad
// character, both counted from 1). The text never quotes the file's contents.

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& path);
// The same for text already read; `origin` names it in errors.
nlohmann::json ParseJson(std::string_view text, std::string_view origin);

}  // namespace engine
