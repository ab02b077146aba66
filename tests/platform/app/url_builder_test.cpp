/*
 * These tests fix the exact text PercentEncode and HttpsUrl produce, and check a built link
 * against IsOpenableUrl.
 */
#include "platform/app/url_builder.h"

#include <gtest/gtest.h>

#include "platform/app/url_policy.h"

namespace {

TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(engine::PercentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(engine::PercentEncode("a b&c=d?e#f/g+h%"), "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25");
    // Encoding works byte by byte: the two UTF-8 bytes of one letter give two escapes, and newline
    // is padded to %0A.
    EXPECT_EQ(engine::PercentEncode("\xC3\xA9\n"), "%C3%A9%0A");
    EXPECT_EQ(engine::PercentEncode(""), "");
}

TEST(HttpsUrl, JoinsTheQueryInOrderAndNoValueCanAddAKey) {
    EXPECT_EQ(engine::HttpsUrl("play.google.com", "/store/apps/details"),
              "https://play.google.com/store/apps/details");
    // The & and = inside the value become %26 and %3D, so its "hl=fr" stays part of id.
    const std::string url =
        engine::HttpsUrl("play.google.com", "/store/apps/dev", {{"id", "Tarvolen&hl=fr #1"}, {"hl", "en"}});
    EXPECT_EQ(url, "https://play.google.com/store/apps/dev?id=Tarvolen%26hl%3Dfr%20%231&hl=en");
    EXPECT_TRUE(engine::IsOpenableUrl(url));
}

}  // namespace
