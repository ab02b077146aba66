/*
 * Converts colours between float and byte channels and formats them as text.
 */
#include "platform/core/math/color.h"

#include <cstdio>

#include "platform/core/math/mathf.h"

namespace engine {

namespace {
// Clamping first keeps the cast within 0 to 255: 1.7 gives 255, -0.2 gives 0, and 0.5 becomes
// 127.5, which rounds to the even 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {
}

std::string Color::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return text;
}

}  // namespace engine
