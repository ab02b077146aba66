#include "platform/input/input_record.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;  // written in a fixed member order, for people reading a recording

constexpr std::string_view kFormat = "busgame-input";
constexpr int kVersion = 1;

ordered_json Pair(Vector2 v) {
    return ordered_json::array({v.x, v.y});
}
ordered_json Triple(Vector3 v) {
    return ordered_json::array({v.x, v.y, v.z});
}

// Readers that throw std::invalid_argument with a readable message when the record is malformed.
const json& Member(const json& object, const char* name) {
    if (!object.contains(name)) throw std::invalid_argument(std::string("missing \"") + name + "\"");
    return object.at(name);
}

float Number(const json& value) {
    if (!value.is_number()) throw std::invalid_argument("expected a number, got " + value.dump());
    return value.get<float>();
}

int Integer(const json& value) {
    const auto wide = value.is_number_integer() ? value.get<std::int64_t>() : std::int64_t{-1} << 40;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("expected an integer, got " + value.dump());
    }
    return static_cast<int>(wide);
}

const json& Array(const json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        throw std::invalid_argument("expected an array of " + std::to_string(size) + ", got " + value.dump());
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
    auto& input = record.input;
    const auto& keys = Member(line, "keys");
    if (!keys.is_array()) throw std::invalid_argument("\"keys\" must be an array");
    for (const auto& name : keys) {
        const auto key = name.is_string() ? KeyCodeFromName(name.get<std::string>()) : std::nullopt;
        if (!key || MouseButtonOf(*key)) throw std::invalid_argument("not a keyboard key: " + name.dump());
        input.keys.insert(*key);
    }
    const int buttons = Integer(Member(line, "buttons"));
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
        if (touch.contains("canceled")) {
            if (!touch.at("canceled").is_boolean())
                throw std::invalid_argument("\"canceled\" must be a bool");
            raw.canceled = touch.at("canceled").get<bool>();
        }
        input.touches.push_back(raw);
    }
    input.acceleration = ReadTriple(Member(line, "accel"));
    return record;
}

}  // namespace

std::string InputRecordHeader() {
    return json{{"format", kFormat}, {"version", kVersion}}.dump();
}

std::string CheckInputRecordHeader(std::string_view line) {
    const auto header = json::parse(line, nullptr, false);
    if (header.is_discarded() || !header.is_object() || header.value("format", "") != kFormat) {
        return "not an input recording (no busgame-input header)";
    }
    const auto version = header.value("version", json());
    if (version != kVersion) return "unsupported input recording version " + version.dump();
    return {};
}

std::string EncodeInputRecord(const InputRecord& record) {
    const auto& input = record.input;
    ordered_json keys = ordered_json::array();
    for (const auto key : input.keys) keys.push_back(KeyCodeName(key));
    ordered_json touches = ordered_json::array();
    for (const auto& touch : input.touches) {
        ordered_json t = {{"id", touch.fingerId}, {"x", touch.position.x}, {"y", touch.position.y}};
        if (touch.canceled) t["canceled"] = true;
        touches.push_back(std::move(t));
    }
    ordered_json line;
    line["frame"] = record.frame;
    line["dt"] = record.deltaTime;
    line["keys"] = std::move(keys);
    line["buttons"] = input.mouseButtons;
    line["mouse"] = Pair(input.mousePosition);
    line["touches"] = std::move(touches);
    line["accel"] = Triple(input.acceleration);
    return line.dump();
}

std::optional<InputRecord> DecodeInputRecord(std::string_view line, std::string& error) {
    const auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        return ReadRecord(parsed);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
