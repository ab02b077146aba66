/*
 * Converts text both ways between UTF-8 and UTF-16, one code point at a time, and wraps that for
 * Java strings. ToJavaString decodes UTF-8 into units and hands them to NewString; FromJavaString
 * copies the units out and encodes them. Bad input never fails a conversion: it is replaced and
 * decoding goes on. Lengths are passed explicitly throughout, so embedded zeros survive.
 */
#include "platform/java/java_string.h"

#include <array>

#include "platform/java/java_exception.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Most texts crossing the bridge (ids, names, short messages) fit; longer ones use the heap.
constexpr std::size_t kStackUnits = 256;

// Writes one to four bytes by the size of c: U+20AC becomes E2 82 AC. It does not check c, so
// callers replace unpaired surrogates first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at text[i], advancing i; malformed, overlong and surrogate sequences give
// U+FFFD and consume one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes; anything below it is overlong. C0 80
    // decodes to 0, under 0x80, and is rejected.
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    if (i + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // i still stands just after the lead byte, so the offending byte is decoded afresh: C3 41
        // gives U+FFFD and then "A".
        if ((next & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    // Only a valid sequence moves past its continuation bytes. The encoded surrogate ED A0 80
    // therefore gives three U+FFFD, one for each byte.
    i += static_cast<std::size_t>(extra);
    return c;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = DecodeUtf8(text, i);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, giving D83D
            // and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            // The reverse of the split in Utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A high surrogate without a low one after it, or a low one on its own, has no valid
            // UTF-8 form.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

LocalRef ToJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    LocalRef result(
        env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    ThrowIfPending(env);
    return result;
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const auto length = static_cast<std::size_t>(env->GetStringLength(text));
    // Left uninitialised; only the first length units are filled and read. A string of exactly 256
    // units still fits here.
    std::array<char16_t, kStackUnits> stack;
    std::u16string heap;
    char16_t* units = stack.data();
    if (length > stack.size()) {
        heap.resize(length);
        units = heap.data();
    }
    // Copies the units into our buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, static_cast<jsize>(length), reinterpret_cast<jchar*>(units));
    return Utf16ToUtf8(std::u16string_view(units, length));
}

}  // namespace engine::jni
