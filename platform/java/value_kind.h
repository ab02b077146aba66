#pragma once
// The kinds a Java value can have at the JNI boundary: the eight primitives, void, String and any
// other reference. Parameters, results and fields are classified once, when they are resolved.

#include <array>
#include <cstdint>

namespace engine::jni {

enum class ValueKind : std::uint8_t {
    Void,
    Boolean,
    Byte,
    Char,
    Short,
    Int,
    Long,
    Float,
    Double,
    String,
    Object
};

constexpr const char* KindName(ValueKind kind) {
    constexpr const char* kNames[] = {"void", "boolean", "byte",   "char",   "short", "int",
                                      "long", "float",   "double", "String", "object"};
    return kNames[static_cast<int>(kind)];
}

// The eight primitives, in ValueKind order.
inline constexpr std::array kPrimitiveKinds{ValueKind::Boolean, ValueKind::Byte,  ValueKind::Char,
                                            ValueKind::Short,   ValueKind::Int,   ValueKind::Long,
                                            ValueKind::Float,   ValueKind::Double};

constexpr bool IsReference(ValueKind kind) {
    return kind == ValueKind::String || kind == ValueKind::Object;
}

// Java's widening of primitives (byte to short to int to long to float to double, char to int).
constexpr bool Widens(ValueKind from, ValueKind to) {
    if (from == to) return true;
    constexpr auto rank = [](ValueKind kind) {
        switch (kind) {
            case ValueKind::Byte:
                return 1;
            case ValueKind::Short:
                return 2;
            case ValueKind::Int:
                return 3;
            case ValueKind::Long:
                return 4;
            case ValueKind::Float:
                return 5;
            case ValueKind::Double:
                return 6;
            default:
                return 0;
        }
    };
    if (from == ValueKind::Char) return rank(to) >= rank(ValueKind::Int);
    return rank(from) > 0 && rank(to) > rank(from);
}

}  // namespace engine::jni
