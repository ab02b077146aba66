#pragma once
// Linear RGBA colour with float channels, nominally in [0, 1] (not clamped, so HDR values pass),
// and Color32, its 8-bit-per-channel form. Color{r, g, b} is opaque. Converting to Color32 clamps
// and rounds each channel; back divides by 255. Color == is approximate like the vectors: the
// four channel differences, taken as a vector, are shorter than 1e-5.

#include <cstdint>
#include <string>

#include "platform/core/math/vector4.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(Color32 c);  // The two forms convert implicitly, as scripts expect.

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const;
    std::string ToString() const;

    static constexpr Color LerpUnclamped(Color a, Color b, float t);
    static constexpr Color Lerp(Color a, Color b, float t);
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);

    friend constexpr bool operator==(Color32, Color32) = default;
};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(Color c, float d) {
    return {c.r * d, c.g * d, c.b * d, c.a * d};
}
constexpr Color operator*(float d, Color c) {
    return c * d;
}
constexpr Color operator/(Color c, float d) {
    return {c.r / d, c.g / d, c.b / d, c.a / d};
}
constexpr bool operator==(Color a, Color b) {
    return Vector4{a.r, a.g, a.b, a.a} == Vector4{b.r, b.g, b.b, b.a};
}

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr float Color::maxColorComponent() const {
    const float rg = r > g ? r : g;
    return rg > b ? rg : b;
}
constexpr Color Color::LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}
constexpr Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

}  // namespace engine
