#pragma once
// Addresses of the web pages the application opens, put together from their parts so that no part
// can change the meaning of another: the query's keys and values are percent-encoded as RFC 3986
// asks of a query component (every byte but the unreserved letters, digits and "-._~"), then
// joined with "=" and "&" in the order given. Host and path are the caller's, taken as written.
// Whether the result may be opened is still Application::OpenURL's decision (url_policy.h).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UrlQueryItem {
    std::string key;
    std::string value;
};

// "a b&c" -> "a%20b%26c"; bytes of multi-byte UTF-8 characters are encoded one by one.
std::string PercentEncode(std::string_view text);

// "https://" + host + path, then "?" and the query when there is one.
std::string HttpsUrl(std::string_view host, std::string_view path,
                     const std::vector<UrlQueryItem>& query = {});

}  // namespace engine
