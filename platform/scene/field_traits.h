#pragma once
// How a field value from scene data (parsed JSON) becomes a C++ value. FieldTraits<T>::Read writes
// into an existing value, so a struct given in part keeps its other members. The kinds:
//
//   bool                 true / false
//   integers             a whole number
//   float, double        a number
//   std::string          a string, or null for the empty string
//   Vector2, Vector3     [x, y] / [x, y, z]
//   Quaternion           Euler angles in degrees [x, y, z]
//   Color                [r, g, b] or [r, g, b, a] in 0..1
//   enums                a member name (ENGINE_ENUM, enum_names.h) or a number in the enum's range
//   Ref<GameObject>      an object path (bind_context.h), or null
//   Ref<Transform...>    an object path; that object's transform
//   Ref<SomeComponent>   "path" (the first component of that type there) or "path:TypeName"
//   Ref<SomeAsset>       an asset name, loaded through Resources
//   std::vector<T>       an array of T; std::array<T, N> an array of exactly N
//   std::map<string, T>  an object of names to T
//   other structs        an object of member values (RegisterStruct)
//
// A type with its own data form specialises FieldTraits (PersistentEvent does). Errors go through
// BindContext::Fail, which names the file, object and field, and the member or element within it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/math/color.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/core/type_name.h"
#include "platform/scene/bind_context.h"
#include "platform/scene/resources.h"

namespace engine {

using FieldValue = nlohmann::json;

namespace detail {
// Shared, non-template parts of the conversions (field_traits.cpp, reflection.cpp).
std::string DescribeValue(const FieldValue& value);
bool ReadBool(const FieldValue& value, const BindContext& context);
std::int64_t ReadInteger(const FieldValue& value, std::int64_t min, std::int64_t max,
                         const BindContext& context);
double ReadNumber(const FieldValue& value, const BindContext& context);
std::string ReadString(const FieldValue& value, const BindContext& context);
void ReadFloats(const FieldValue& value, float* out, std::size_t minCount, std::size_t maxCount,
                const BindContext& context);
// A member name, looked up through `byName`, or a number from `min` to `max`; `typeName` names the
// enum in errors.
std::int64_t ReadEnum(const FieldValue& value, std::optional<std::int64_t> (*byName)(std::string_view),
                      std::string_view typeName, std::int64_t min, std::int64_t max,
                      const BindContext& context);
template <class E>
std::optional<std::int64_t> EnumNumber(std::string_view name) {
    const auto member = EnumFromName<E>(name);
    if (!member) return std::nullopt;
    return static_cast<std::int64_t>(*member);
}
void ReadStruct(const std::type_info& type, void* out, const FieldValue& value, const BindContext& context);
// Null for a null value; otherwise the object at the path, or a failure.
GameObject* ReadObjectPath(const FieldValue& value, const BindContext& context);
// The component on `object` of the registered type named `typeName` (a failure when the name is
// unknown or the object has none).
Component& ComponentByTypeName(GameObject& object, std::string_view typeName, std::string_view path,
                               const BindContext& context);
const FieldValue& CheckArray(const FieldValue& value, const BindContext& context);
}  // namespace detail

template <class T>
struct FieldTraits {
    static void Read(const FieldValue& value, T& out, const BindContext& context);
};

template <class T>
void ReadField(const FieldValue& value, T& out, const BindContext& context) {
    FieldTraits<T>::Read(value, out, context);
}

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const FieldValue& value, Ref<T>& out, const BindContext& context) {
        if constexpr (std::is_same_v<T, GameObject>) {
            out = Ref<GameObject>(detail::ReadObjectPath(value, context));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            if (value.is_null()) {
                out = nullptr;
                return;
            }
            const std::string text = detail::ReadString(value, context);
            const auto colon = text.rfind(':');
            const std::string path = colon == std::string::npos ? text : text.substr(0, colon);
            GameObject* object = detail::ReadObjectPath(FieldValue(path), context);
            T* found = nullptr;
            if (colon != std::string::npos) {
                const std::string typeName = text.substr(colon + 1);
                Component& component = detail::ComponentByTypeName(*object, typeName, path, context);
                found = dynamic_cast<T*>(&component);
                if (found == nullptr) {
                    context.Fail("the " + typeName + " at '" + path + "' is not a " +
                                 std::string(TypeName<T>()));
                }
            } else if constexpr (std::is_base_of_v<Transform, T>) {
                found = dynamic_cast<T*>(&object->transform());
            } else {
                found = object->GetComponent<T>().get();
            }
            if (found == nullptr) context.Fail("no " + std::string(TypeName<T>()) + " on '" + path + "'");
            out = Ref<T>(found);
        } else {
            if (value.is_null()) {
                out = nullptr;
                return;
            }
            const std::string name = detail::ReadString(value, context);
            out = Resources::Load<T>(name);
            if (!out) context.Fail("no " + std::string(TypeName<T>()) + " asset named '" + name + "'");
        }
    }
};

template <class T, class A>
struct FieldTraits<std::vector<T, A>> {
    static void Read(const FieldValue& value, std::vector<T, A>& out, const BindContext& context) {
        const FieldValue& array = detail::CheckArray(value, context);
        std::vector<T, A> items(array.size());
        for (std::size_t i = 0; i < array.size(); ++i)
            ReadField(array[i], items[i], PartBindContext(context, i));
        out = std::move(items);
    }
};

template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
    static void Read(const FieldValue& value, std::array<T, N>& out, const BindContext& context) {
        const FieldValue& array = detail::CheckArray(value, context);
        if (array.size() != N) {
            context.Fail("expected an array of " + std::to_string(N) + " values, got " +
                         std::to_string(array.size()));
        }
        for (std::size_t i = 0; i < N; ++i) ReadField(array[i], out[i], PartBindContext(context, i));
    }
};

template <class T, class C, class A>
struct FieldTraits<std::map<std::string, T, C, A>> {
    static void Read(const FieldValue& value, std::map<std::string, T, C, A>& out,
                     const BindContext& context) {
        if (!value.is_object())
            context.Fail("expected an object of names, got " + detail::DescribeValue(value));
        std::map<std::string, T, C, A> items;
        for (const auto& item : value.items()) ReadField(item.value(), items[item.key()], context);
        out = std::move(items);
    }
};

template <class T>
void FieldTraits<T>::Read(const FieldValue& value, T& out, const BindContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        out = detail::ReadBool(value, context);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>,
                      "an enum read from data is declared with ENGINE_ENUM, so data can name its members");
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) < 8 || std::is_signed_v<U>, "64-bit unsigned enums are not supported");
        out = static_cast<T>(detail::ReadEnum(value, &detail::EnumNumber<T>, EnumTypeName<T>(),
                                              std::numeric_limits<U>::min(), std::numeric_limits<U>::max(),
                                              context));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "64-bit unsigned fields are not supported");
        out = static_cast<T>(detail::ReadInteger(value, std::numeric_limits<T>::min(),
                                                 std::numeric_limits<T>::max(), context));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(detail::ReadNumber(value, context));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.is_null() ? std::string() : detail::ReadString(value, context);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        float v[2];
        detail::ReadFloats(value, v, 2, 2, context);
        out = Vector2(v[0], v[1]);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        float v[3];
        detail::ReadFloats(value, v, 3, 3, context);
        out = Vector3(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        float v[3];
        detail::ReadFloats(value, v, 3, 3, context);
        out = Quaternion::Euler(v[0], v[1], v[2]);
    } else if constexpr (std::is_same_v<T, Color>) {
        float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        detail::ReadFloats(value, v, 3, 4, context);
        out = Color(v[0], v[1], v[2], v[3]);
    } else {
        static_assert(std::is_class_v<T>, "no scene data form for this field type");
        detail::ReadStruct(typeid(T), &out, value, context);
    }
}

}  // namespace engine
