#pragma once
// Readable GoogleTest failure messages for the math value types.

#include <ostream>

#include "platform/core/math/math.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << v.ToString();
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << v.ToString();
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << q.ToString();
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    *os << m.ToString();
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << c.ToString();
}

}  // namespace engine
