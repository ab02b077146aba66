/*
 * Reads the members of one JSON object with checks, turning bad data into a SceneError that starts
 * with the origin. The constructor rejects non-objects and unknown keys before any member is read.
 * The getters then convert through the shared field readers, passing a MemberContext that adds the
 * key to the message. The reader keeps a reference to the JSON, so that value must outlive it.
 */
#include "platform/scene/asset_reader.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

AssetReader::AssetReader(const FieldValue& json, std::string origin,
                         std::initializer_list<std::string_view> known)
    : json_(json), origin_(std::move(origin)) {
    if (!json_.is_object()) Fail("expected a JSON object, got " + detail::DescribeValue(json_));
    for (const auto& item : json_.items()) {
        // A misspelt optional key would otherwise go unnoticed and read as its fallback.
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            Fail("unknown key '" + item.key() + "'");
    }
}

AssetReader::AssetReader(const AssetFile& file, std::initializer_list<std::string_view> known)
    : AssetReader(file.Json(), file.path.string(), known) {
}

double AssetReader::Number(std::string_view key, double min, double max,
                           std::optional<double> fallback) const {
    // The fallback is returned as given, without the range check below.
    if (fallback && !Has(key)) return *fallback;
    const double number = detail::ReadNumber(Required(key), Member(key));
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(number >= min && number <= max))
        Fail(key, fmt::format("expected a number from {} to {}", min, max));
    return number;
}

std::int64_t AssetReader::Integer(std::string_view key, std::int64_t min, std::int64_t max,
                                  std::optional<std::int64_t> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    return detail::ReadInteger(Required(key), min, max, Member(key));
}

void AssetReader::Fail(std::string_view message) const {
    throw SceneError(origin_ + ": " + std::string(message));
}

void AssetReader::Fail(std::string_view key, std::string_view message) const {
    Member(key).Fail(message);
}

// Fail does not return, so the at() call is reached only with a key that exists.
const FieldValue& AssetReader::Required(std::string_view key) const {
    if (!Has(key)) Fail(key, "missing");
    return json_.at(key);
}

GameObject& AssetReader::MemberContext::ResolveObject(std::string_view) const {
    Fail("an asset cannot name objects");
}

std::string AssetReader::MemberContext::Describe(std::string_view message) const {
    return origin_ + ": \"" + std::string(key_) + "\": " + std::string(message);
}

}  // namespace engine
