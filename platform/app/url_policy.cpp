/*
 * Judges an address by elimination, from cheap checks on the whole text to its scheme, authority
 * and host, and refuses at the first that fails.
 */
#include "platform/app/url_policy.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

bool IsForbiddenCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned byte matters: as negative chars, UTF-8 bytes above 0x7F would fall under the
    // first test.
    return byte <= 0x20 || byte == 0x7F || c == '\\';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    if (std::ranges::any_of(url, IsForbiddenCharacter)) return false;

    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const auto scheme = url.substr(0, colon);
    if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;

    auto rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return false;
    rest.remove_prefix(2);
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    // Only the authority is searched, so "@" in a path or query is accepted.
    if (authority.find('@') != std::string_view::npos) return false;
    // What is left before an optional port is the host; a bracketed IPv6 host keeps its colons.
    const auto host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                 : authority.substr(0, authority.find(':'));
    // ":80" leaves an empty host. So does an unclosed "[::1", where npos + 1 wraps to 0.
    return !host.empty() && host != "[]";
}

}  // namespace engine
