/*
 * Installs one equality function per value type into the comparer slot that BindableProperty
 * shares across its instances, from a hook that runs before the first scene. The result decides
 * whether a write counts as a change: a write judged equal is neither stored nor announced, so
 * small steps are measured from the last stored value.
 */
#include "sdk/core/comparer_auto_register.h"

#include <cstdint>
#include <string>

#include "platform/core/load_time_hooks.h"
#include "platform/core/math/color.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/math/vector4.h"
#include "sdk/core/bindable_property.h"

namespace SDK::Core {
namespace {

constexpr float kVectorEpsilonSquared = 9.99999944e-11f;
constexpr float kQuaternionDotThreshold = 0.999998987f;

constexpr float Square(float v) {
    return v * v;
}

bool Near(engine::Vector2 a, engine::Vector2 b) {
    // A gap of 0.000005 on one axis squares to 2.5e-11 and is equal; 0.00002 gives 4e-10 and is a
    // change. NaN compares false, so it counts as a change on each write.
    return Square(a.x - b.x) + Square(a.y - b.y) < kVectorEpsilonSquared;
}
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z) < kVectorEpsilonSquared;
}
bool Near(engine::Vector4 a, engine::Vector4 b) {
    return Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z) + Square(a.w - b.w) <
           kVectorEpsilonSquared;
}

template <class T>
void Set(bool (*equal)(const T&, const T&)) {
    BindableProperty<T>::SetComparer(equal);
}

}  // namespace

// Empty, but BindableProperty's constructor calls it, and that reference keeps the linker from
// leaving this object file and its hook out of a static library.
void detail::LinkComparerTable() {
}

// Overwrites comparers set earlier for these types, so custom ones must be installed after it.
void ComparerAutoRegister::AutoRegister() {
    Set<int>([](const int& a, const int& b) { return a == b; });
    Set<std::int64_t>([](const std::int64_t& a, const std::int64_t& b) { return a == b; });
    Set<float>([](const float& a, const float& b) { return a == b; });
    Set<double>([](const double& a, const double& b) { return a == b; });
    Set<std::string>([](const std::string& a, const std::string& b) { return a == b; });
    Set<engine::Vector2>([](const engine::Vector2& a, const engine::Vector2& b) { return Near(a, b); });
    Set<engine::Vector3>([](const engine::Vector3& a, const engine::Vector3& b) { return Near(a, b); });
    Set<engine::Vector4>([](const engine::Vector4& a, const engine::Vector4& b) { return Near(a, b); });
    Set<engine::Color>([](const engine::Color& a, const engine::Color& b) {
        return Near(engine::Vector4{a.r, a.g, a.b, a.a}, engine::Vector4{b.r, b.g, b.b, b.a});
    });
    Set<engine::Color32>([](const engine::Color32& a, const engine::Color32& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    });
    Set<engine::Rect>([](const engine::Rect& a, const engine::Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    });
    Set<engine::Bounds>([](const engine::Bounds& a, const engine::Bounds& b) {
        return Near(a.center, b.center) && Near(a.extents, b.extents);
    });
    Set<engine::Quaternion>([](const engine::Quaternion& a, const engine::Quaternion& b) {
        // For unit quaternions the limit is a turn of about 0.16 degrees; q and -q give -1 and
        // count as different.
        return engine::Quaternion::Dot(a, b) > kQuaternionDotThreshold;
    });
}

ENGINE_LOAD_TIME_HOOK(engine::LoadTimePhase::BeforeSceneLoad, &ComparerAutoRegister::AutoRegister);

}  // namespace SDK::Core
