#pragma once
// Which addresses the application may open: absolute http or https URLs with a host, and nothing
// else. The scheme is compared without regard to case (RFC 3986); user information, white space,
// control characters and backslashes are refused, since no page we link to needs them and each has
// been used to make a link look like another or to smuggle arguments to an opener.

#include <string_view>

namespace engine {

bool IsOpenableUrl(std::string_view url);

}  // namespace engine
