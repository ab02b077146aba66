/*
 * Builds an address by appending its parts to one string, passing just the query's keys and values
 * through PercentEncode.
 */
#include "platform/app/url_builder.h"

namespace engine {
namespace {

// Plain ASCII ranges, because isalnum would depend on the locale.
bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative above 0x7F and would index kHex out of range. Byte 0xC3
        // gives digits 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string HttpsUrl(std::string_view host, std::string_view path, const std::vector<UrlQueryItem>& query) {
    std::string url = "https://";
    url += host;
    url += path;
    // Only the first item follows "?"; an empty query adds no separator.
    char separator = '?';
    for (const UrlQueryItem& item : query) {
        url += separator;
        url += PercentEncode(item.key);
        url += '=';
        url += PercentEncode(item.value);
        separator = '&';
    }
    return url;
}

}  // namespace engine
