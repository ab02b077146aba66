// Reading the settings asset file: a JSON object of field names to values (see sdk_settings.h).
// Strict on purpose: an unknown field name or a value of the wrong kind is an error that names the
// file and the field, so a typo in the asset cannot silently leave a default in place. Messages
// never quote a value: some fields are secrets.

#include <cstdint>
#include <limits>
#include <set>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/scene/json_file.h"
#include "platform/scene/scene_error.h"
#include "sdk/core/sdk_settings.h"

namespace SDK::Core {
namespace {

using Json = nlohmann::json;

// Takes only JSON's own true and false; the number 1 and the text "true" are refused.
bool ReadValue(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

// Refuses what does not fit instead of wrapping it: 2147483647 is taken, 2147483648 is not. A
// number written with a fraction, even 5.0, is no integer here. On failure the output is left
// untouched.
bool ReadInt32(const Json& value, std::int32_t& out) {
    // Unsigned numbers must be tested first, because is_number_integer() is true for them too.
    // Read as a signed 64-bit value, 18446744073709551615 would turn into -1 and pass the range
    // check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(number);
        return true;
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(number);
    return true;
}

bool ReadValue(const Json& value, int& out) {
    return ReadInt32(value, out);
}

// Whole numbers count as well, so 1 reads as 1.0; a number in quotes does not.
bool ReadValue(const Json& value, float& out) {
    if (!value.is_number()) return false;
    out = static_cast<float>(value.get<double>());
    return true;
}

bool ReadValue(const Json& value, std::string& out) {
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// For AdSdk both "VANTO" and 3 give the same member. Names must match in case, and a text is
// looked up only as a name, so "3" in quotes is refused.
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const Json& value, E& out) {
    if (value.is_string()) {
        const auto member = EnumFromName<E>(value.get<std::string>());
        if (!member) return false;
        out = *member;
        return true;
    }
    std::int32_t number = 0;
    if (!ReadInt32(value, number)) return false;
    // Any 32-bit number is accepted, whether or not a member has it; EnumName() later writes such
    // a value as its decimal number.
    out = static_cast<E>(number);
    return true;
}

// The wording for error messages. Keep it in step with the ReadValue() overloads: a type without a
// branch of its own falls through to "an array of objects".
template <class T>
std::string_view KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<T, int>)
        return "a 32-bit integer";
    else if constexpr (std::is_same_v<T, float>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a text or null";
    else if constexpr (std::is_enum_v<T>)
        return "a member name or number";
    else
        return "an array of objects";
}

// Fills the fields of one record (the settings, or one app event) from a JSON object.
class RecordReader {
  public:
    // Holds references to the object and the error text, so both must outlive the reader. Readers
    // of nested records write into the same error text, and an error found deep down stops the
    // outer ones too.
    RecordReader(const Json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        known_.insert(std::string(name));
        // The first error stands: once one is recorded, later fields are neither read nor
        // reported.
        if (!error_.empty()) return;
        const auto found = object_.find(name);
        if (found == object_.end()) return;
        if (!Read(*found, field)) {
            if (error_.empty()) error_ = fmt::format("{}\"{}\": expected {}", path_, name, KindOf<T>());
        }
    }

    // Call after the fields: any member that is no field is an error.
    void RejectUnknown() {
        // The known names are collected by the field calls, so calling this earlier would reject
        // valid members.
        if (!error_.empty()) return;
        for (const auto& [key, value] : object_.items()) {
            if (!known_.contains(key)) {
                error_ = fmt::format("{}unknown field \"{}\"", path_, key);
                return;
            }
        }
    }

  private:
    template <class T>
    bool Read(const Json& value, T& field) {
        return ReadValue(value, field);
    }

    // A list in the file replaces what the field held, and does not add to it. False means only
    // that the value is no array; a fault inside an entry is already recorded with its own path,
    // so those exits return true.
    bool Read(const Json& value, std::vector<AppTrackEvent>& events) {
        if (!value.is_array()) return false;
        events.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Json& entry = value[i];
            // The index counts from 0: a stray member "x" in the third entry reads as
            // "appTrackEvents"[2]: unknown field "x".
            const std::string path = fmt::format("{}\"appTrackEvents\"[{}]: ", path_, i);
            if (!entry.is_object()) {
                error_ = path + "expected an object";
                return true;
            }
            AppTrackEvent event;
            RecordReader reader(entry, path, error_);
            AppTrackEvent::ForEachField(event, reader);
            reader.RejectUnknown();
            if (!error_.empty()) return true;
            events.push_back(std::move(event));
        }
        return true;
    }

    const Json& object_;
    std::string path_;
    std::string& error_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace

SDKSettingsParseResult SDKSettings::Parse(std::string_view json, std::string_view source) {
    Json document;
    try {
        document = engine::ParseJson(json, source);
    } catch (const engine::SceneError& error) {
        return {nullptr, error.what()};
    }
    return FromJson(document, source);
}

SDKSettingsParseResult SDKSettings::FromJson(const nlohmann::json& document, std::string_view source) {
    SDKSettingsParseResult result;
    // Without this check null or [] would pass as settings with every default, since neither has a
    // member to find or to reject.
    if (!document.is_object()) {
        result.error = fmt::format("{}: expected a JSON object of settings fields", source);
        return result;
    }
    auto settings = std::make_unique<SDKSettings>();
    std::string error;
    RecordReader reader(document, "", error);
    // Fields are read first, unknown names are rejected next, and the event map is built only once
    // no error is left. The source is put in front of the message at the end, so the reader starts
    // with an empty path.
    ForEachField(*settings, reader);
    reader.RejectUnknown();
    if (!error.empty()) {
        result.error = fmt::format("{}: {}", source, error);
        return result;
    }
    settings->BuildAppTrackEventDict();
    result.settings = std::move(settings);
    return result;
}

}  // namespace SDK::Core
