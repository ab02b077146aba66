#include "platform/scene/json_file.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/scene/scene_error.h"

namespace engine {

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), path.string());
}

nlohmann::json ParseJson(std::string_view text, std::string_view origin) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts the failing character itself in `byte`; position it 1-based.
        const std::size_t end = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        const std::size_t column = end - lineStart + 1;
        // The library's own text ends with the reason after "...column N: ".
        std::string reason = error.what();
        if (const auto at = reason.find("column "); at != std::string::npos) {
            if (const auto colon = reason.find(": ", at); colon != std::string::npos)
                reason = reason.substr(colon + 2);
        }
        // The text the parser had read ("; last read: '...'") is left out: the position finds it,
        // and it may be long, or a secret.
        if (const auto read = reason.find("; last read: "); read != std::string::npos) reason.resize(read);
        throw SceneError(std::string(origin) + ":" + std::to_string(line) + ":" + std::to_string(column) +
                         ": malformed JSON: " + reason);
    }
}

}  // namespace engine
