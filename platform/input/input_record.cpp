/*
 * Converts recorded frames to and from single lines of JSON, and writes and checks the header line
 * that precedes them. Encoding builds an ordered object from the record. Decoding parses the line,
 * then ReadRecord pulls out each member through small checking readers that throw on the first
 * problem, and DecodeInputRecord turns that exception into an error text. Encoder and reader must
 * change together, because optional members are left out on one side and defaulted on the other.
 */
#include "platform/input/input_record.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scene/json_file.h"

namespace engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;  // written in a fixed member order, for people reading a recording

constexpr std::string_view kFormat = "busgame-input";
constexpr int kVersion = 1;
// A frame's delta time: a stalled frame of a real run can be long, but not longer than this.
constexpr int kLongestFrameSeconds = 60;

ordered_json Pair(Vector2 v) {
    return ordered_json::array({v.x, v.y});
}
ordered_json Triple(Vector3 v) {
    return ordered_json::array({v.x, v.y, v.z});
}

// Readers that throw std::invalid_argument with a readable message when the record is malformed.
const json& Member(const json& object, const char* name) {
    // The check comes first so that a missing member gives this message and not the JSON library's
    // own exception text.
    if (!object.contains(name)) throw std::invalid_argument(std::string("missing \"") + name + "\"");
    return object.at(name);
}

// Messages say what was expected and never write the value out: it may be nested deep.
float Number(const json& value) {
    if (!value.is_number()) throw std::invalid_argument("expected a number");
    // The finiteness test follows the conversion because a valid JSON number such as 1e39 is too
    // large for a float and becomes infinity.
    const auto number = value.get<float>();
    if (!std::isfinite(number)) throw std::invalid_argument("expected a number in the range of a float");
    return number;
}

int Integer(const json& value) {
    // Large unsigned values are ruled out before the signed read below, where 18446744073709551615
    // would otherwise wrap to -1 and pass as an int.
    const bool fits = value.is_number_integer() &&
                      (!value.is_number_unsigned() ||
                       value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()});
    // Anything that does not fit is replaced by -2^40, which lies below the smallest int, so the
    // single range check that follows rejects it too.
    const auto wide = fits ? value.get<std::int64_t>() : std::int64_t{-1} << 40;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("expected an integer");
    }
    return static_cast<int>(wide);
}

// Checks only the shape; the callers pass each element through Number, which checks its type and
// range.
const json& Array(const json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        throw std::invalid_argument("expected an array of " + std::to_string(size) + " numbers");
    }
    return value;
}

Vector2 ReadPair(const json& value) {
    const auto& a = Array(value, 2);
    return {Number(a[0]), Number(a[1])};
}

Vector3 ReadTriple(const json& value) {
    const auto& a = Array(value, 3);
    return {Number(a[0]), Number(a[1]), Number(a[2])};
}

InputRecord ReadRecord(const json& line) {
    if (!line.is_object()) throw std::invalid_argument("a frame must be a JSON object");
    InputRecord record;
    record.frame = Integer(Member(line, "frame"));
    record.deltaTime = Number(Member(line, "dt"));
    // Both ends are allowed: 0 and 60 pass, while -0.01 and 60.5 are refused.
    if (!(record.deltaTime >= 0.0f && record.deltaTime <= kLongestFrameSeconds)) {
        throw std::invalid_argument("\"dt\" must be from 0 to " + std::to_string(kLongestFrameSeconds) +
                                    " seconds");
    }
    auto& input = record.input;
    const auto& keys = Member(line, "keys");
    if (!keys.is_array()) throw std::invalid_argument("\"keys\" must be an array");
    for (const auto& name : keys) {
        const auto key = name.is_string() ? KeyCodeFromName(name.get<std::string>()) : std::nullopt;
        // A key that stands for a mouse button is refused here, since mouse buttons are carried by
        // the "buttons" mask and must not have two sources.
        if (!key || MouseButtonOf(*key)) {
            throw std::invalid_argument(name.is_string() ? "not a keyboard key: " + name.dump()
                                                         : std::string("expected a key name"));
        }
        // The set absorbs a key name that is listed twice.
        input.keys.insert(*key);
    }
    const int buttons = Integer(Member(line, "buttons"));
    // With three buttons the limit is 1 << 3 = 8, so 0 to 7 are accepted; 5, for example, means
    // primary and middle held.
    if (buttons < 0 || buttons >= (1 << kMouseButtonCount)) {
        throw std::invalid_argument("\"buttons\" out of range: " + std::to_string(buttons));
    }
    input.mouseButtons = static_cast<unsigned>(buttons);
    input.mousePosition = ReadPair(Member(line, "mouse"));
    const auto& touches = Member(line, "touches");
    if (!touches.is_array()) throw std::invalid_argument("\"touches\" must be an array");
    for (const auto& touch : touches) {
        if (!touch.is_object()) throw std::invalid_argument("a touch must be an object");
        RawTouch raw;
        raw.fingerId = Integer(Member(touch, "id"));
        raw.position = {Number(Member(touch, "x")), Number(Member(touch, "y"))};
        // Optional, as the encoder writes it only for canceled touches; when absent the flag stays
        // false.
        if (touch.contains("canceled")) {
            if (!touch.at("canceled").is_boolean())
                throw std::invalid_argument("\"canceled\" must be a bool");
            raw.canceled = touch.at("canceled").get<bool>();
        }
        input.touches.push_back(raw);
    }
    input.acceleration = ReadTriple(Member(line, "accel"));
    // The encoder omits a zero scroll, so a missing member leaves the default in place.
    if (line.contains("scroll")) input.scroll = ReadPair(line.at("scroll"));
    return record;
}

}  // namespace

std::string InputRecordHeader() {
    return json{{"format", kFormat}, {"version", kVersion}}.dump();
}

std::string CheckInputRecordHeader(std::string_view line) {
    JsonFault fault;
    const auto header = TryParseJson(line, fault);
    // Yields a JSON null when the line did not parse, is not an object or lacks the member. The
    // type and value tests below then fail normally, with no exception to handle.
    const auto member = [&](const char* name) {
        return header && header->is_object() && header->contains(name) ? header->at(name) : json();
    };
    if (const json format = member("format"); !format.is_string() || format.get<std::string>() != kFormat) {
        return "not an input recording (no busgame-input header)";
    }
    if (const json version = member("version"); version != kVersion) {
        // The found version is added to the message only when it is an integer; a missing or oddly
        // typed one gets the bare text.
        return "unsupported input recording version" +
               (version.is_number_integer() ? " " + std::to_string(version.get<std::int64_t>())
                                            : std::string());
    }
    return {};
}

std::string EncodeInputRecord(const InputRecord& record) {
    const auto& input = record.input;
    ordered_json keys = ordered_json::array();
    // The set iterates in KeyCode order, so equal sets of held keys are written as the same text.
    for (const auto key : input.keys) keys.push_back(KeyCodeName(key));
    ordered_json touches = ordered_json::array();
    for (const auto& touch : input.touches) {
        ordered_json t = {{"id", touch.fingerId}, {"x", touch.position.x}, {"y", touch.position.y}};
        if (touch.canceled) t["canceled"] = true;
        touches.push_back(std::move(t));
    }
    ordered_json line;
    line["frame"] = record.frame;
    // The float is widened to a double without loss and written with enough digits to read back:
    // 0.1f appears as 0.10000000149011612.
    line["dt"] = record.deltaTime;
    line["keys"] = std::move(keys);
    line["buttons"] = input.mouseButtons;
    line["mouse"] = Pair(input.mousePosition);
    line["touches"] = std::move(touches);
    line["accel"] = Triple(input.acceleration);
    if (input.scroll.x != 0.0f || input.scroll.y != 0.0f) line["scroll"] = Pair(input.scroll);
    return line.dump();
}

std::optional<InputRecord> DecodeInputRecord(std::string_view line, std::string& error) {
    JsonFault fault;
    const auto parsed = TryParseJson(line, fault);
    if (!parsed) {
        error = "column " + std::to_string(fault.column) + ": " + fault.reason;
        return std::nullopt;
    }
    // Catches the readers' exceptions and any the JSON library throws, so a malformed record
    // reaches the caller as nullopt plus a message.
    try {
        return ReadRecord(*parsed);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
