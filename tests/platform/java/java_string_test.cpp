/*
 * Checks the UTF-8 and UTF-16 conversions in both directions, first with text that must survive
 * the round trip and then with malformed input.
 */
#include "platform/java/java_string.h"

#include <gtest/gtest.h>

namespace {

using engine::jni::Utf16ToUtf8;
using engine::jni::Utf8ToUtf16;

TEST(JavaString, Utf8AndUtf16RoundTrip) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The explicit length of 3 keeps the embedded NUL, where a bare literal would end. The last
    // row's U+1F68C becomes the pair D83D DE8C.
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"h\xC3\xA9llo", u"h\u00E9llo"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x9A\x8C", u"\U0001F68C"},  // a bus, outside the basic plane: a surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(JavaString, MalformedInputBecomesReplacementCharacters) {
    // The literal is split because "\xFFb" would read b as another hex digit.
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");                      // cut short
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong '/'
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
