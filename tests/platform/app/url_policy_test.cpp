/*
 * A single table of addresses and expected verdicts drives IsOpenableUrl, covering accepted forms,
 * other schemes, missing hosts and deceptive characters.
 */
#include "platform/app/url_policy.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    std::string url;
    bool openable;
};

// Upper-case schemes are accepted, so the scheme comparison ignores case. The last entry has only
// ordinary characters and is refused for its length, 10 + 9000 = 9010.
const UrlCase kCases[] = {
    UrlCase{"https://play.google.com/store/apps/details?id=com.tarvolen.drive", true},
    UrlCase{"https://play.google.com/store/apps/dev?id=123&hl=en", true},
    UrlCase{"http://x", true},
    UrlCase{"HTTPS://x", true},
    UrlCase{"Http://x/a#b", true},
    UrlCase{"https://x:8443/", true},
    UrlCase{"http://[::1]:8080/", true},
    UrlCase{"https://x/%E2%82%AC", true},
    UrlCase{"https://x/\xe2\x82\xac", true},
    // Other schemes, however well-formed.
    UrlCase{"javascript:alert(1)", false},
    UrlCase{"JavaScript://x/%0aalert(1)", false},
    UrlCase{"file:///etc/passwd", false},
    UrlCase{"market://details?id=com.tarvolen.drive", false},
    UrlCase{"intent://x#Intent;end", false},
    UrlCase{"ftp://x", false},
    UrlCase{"httpx://x", false},
    UrlCase{"data:text/html,hi", false},
    UrlCase{"-https://x", false},
    // Not an absolute address with a host.
    UrlCase{"", false},
    UrlCase{"x", false},
    UrlCase{"https:", false},
    UrlCase{"https:x", false},
    UrlCase{"https:/x", false},
    UrlCase{"https://", false},
    UrlCase{"https:///x", false},
    UrlCase{"https://:80/", false},
    UrlCase{"https://?q", false},
    UrlCase{"https://[::1/", false},
    UrlCase{"https://[]/", false},
    UrlCase{"//x", false},
    // Characters that make a link pass for another or split an opener's command line.
    UrlCase{" https://x", false},
    UrlCase{"https://x y", false},
    UrlCase{"https://x\n", false},
    UrlCase{std::string("https://x\0y", 11), false},
    UrlCase{"https://x\t", false},
    UrlCase{"https:\\\\x", false},
    UrlCase{"https://x\\@y", false},
    UrlCase{"https://user@x", false},
    UrlCase{"https://user:pw@x/", false},
    UrlCase{"https://x\x7f", false},
    UrlCase{"https://x/" + std::string(9000, 'a'), false},
};

TEST(UrlPolicy, OpensOnlyHttpAndHttpsPagesWithAHost) {
    // EXPECT lets the loop carry on after a mismatch, and the streamed address tells which row
    // failed.
    for (const auto& c : kCases) EXPECT_EQ(engine::IsOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
