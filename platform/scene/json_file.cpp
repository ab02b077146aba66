#include "platform/scene/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/scene/scene_error.h"

namespace engine {
namespace {

using nlohmann::json;

// Line and column (from 1) of the character at `offset`.
JsonFault FaultAt(std::string_view text, std::size_t offset, std::string reason) {
    const std::size_t end = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, end - lineStart + 1, std::move(reason)};
}

// The first bracket that opens a level past kMaxJsonDepth. Brackets inside strings do not count;
// text that is malformed otherwise is left for the parser to name.
std::optional<std::size_t> FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// Parses again to learn where the parser gave up: the library's exceptions carry no position for
// every kind of fault, its event interface does. Only bad text pays for the second pass.
class FaultLocator final : public json::json_sax_t {
  public:
    explicit FaultLocator(std::string_view text) : text_(text) {}

    JsonFault fault() const { return fault_; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }

    // `position` counts the characters read, the failing one included.
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override {
        if (error.id == kNumberOverflow) {
            // A whole number token was read; name where it starts.
            fault_ = FaultAt(text_, position - std::min(position, lastToken.size()),
                             "a number past the range of a double");
            return false;
        }
        // The library's text ends with the reason after "...column N: ".
        std::string reason = error.what();
        if (const auto at = reason.find("column "); at != std::string::npos) {
            if (const auto colon = reason.find(": ", at); colon != std::string::npos)
                reason = reason.substr(colon + 2);
        }
        // The text the parser had read ("; last read: '...'") is left out: the position finds it,
        // and it may be long, or a secret.
        if (const auto read = reason.find("; last read: "); read != std::string::npos) reason.resize(read);
        fault_ = FaultAt(text_, position > 0 ? position - 1 : 0, "malformed JSON: " + reason);
        return false;
    }

  private:
    static constexpr int kNumberOverflow = 406;
    std::string_view text_;
    JsonFault fault_{1, 1, "malformed JSON"};
};

}  // namespace

std::optional<json> TryParseJson(std::string_view text, JsonFault& fault) {
    if (const auto deep = FirstTooDeep(text)) {
        fault = FaultAt(text, *deep, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    json value = json::parse(text, nullptr, false);
    if (!value.is_discarded()) return value;
    FaultLocator locator(text);
    json::sax_parse(text, &locator);
    fault = locator.fault();
    return std::nullopt;
}

json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), path.string());
}

json ParseJson(std::string_view text, std::string_view origin) {
    JsonFault fault;
    std::optional<json> value = TryParseJson(text, fault);
    if (!value) {
        throw SceneError(std::string(origin) + ":" + std::to_string(fault.line) + ":" +
                         std::to_string(fault.column) + ": " + fault.reason);
    }
    return std::move(*value);
}

}  // namespace engine
