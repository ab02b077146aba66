#pragma once
// The type registry behind scene data: scene files name component types, their fields and their
// bindable methods as text, and this table maps the names onto C++. A type registers once, from
// its own .cpp (the library's CMake target links it whole: see busgame_library in the top
// CMakeLists):
//
//   static const auto registration = engine::RegisterComponent<Levels>("Levels")
//       .Field("load1", &Levels::load1)                   // a data member
//       .Field("interactable", &Button::SetInteractable)  // or a setter taking the value
//       .Field("forwardFriction", &WheelCollider::forwardFriction, &WheelCollider::SetForwardFriction)
//       .Method("LevelSelection", &Levels::LevelSelection);
//
//   static const auto curve = engine::RegisterStruct<WheelFrictionCurve>("WheelFrictionCurve")
//       .Field("stiffness", &WheelFrictionCurve::stiffness);
//
// A struct is read from an object of its field values (ReadField); an asset whose file is such an
// object registers the same way and reads its file with ReadField (SDKSettings does).
//
// Field types convert as field_traits.h lists (an enum by its ENGINE_ENUM member names, which need
// no registration). A bindable method takes nothing or one argument of
// a kind in ArgumentKind (int, float, bool, a string, an Object as Ref<T> or T*); its result is
// ignored. Fields and methods of a base class register on the base; a Behaviour type gets
// Behaviour's ("enabled") without asking, Base<B>() names a nearer registered base. "GameObject"
// is registered with SetActive(bool), so data can bind a listener to an object's activation.
//
// Registering a name twice for different types throws std::logic_error (at start-up, so the
// program stops with that message). The table is filled during static initialisation and read
// afterwards, on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/scene/field_traits.h"

namespace engine {

// Bindable methods' arguments
enum class ArgumentKind { None, Int, Float, String, Bool, Object };
std::string_view ArgumentKindName(ArgumentKind kind);

using MethodArgument = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;
ArgumentKind KindOf(const MethodArgument& argument);

// What registration records; scenes and events use these through TypeBinding.
struct FieldBinding {
    std::string name;
    // `target` is an Object* for component and game object types, the value itself for structs
    // (and assets registered as structs).
    std::function<void(void* target, const FieldValue& value, const BindContext& context)> set;
};

struct MethodBinding {
    std::string name;
    ArgumentKind parameter = ArgumentKind::None;
    // Throws std::bad_variant_access for an argument of the wrong kind, and whatever the method throws.
    std::function<void(Object& target, const MethodArgument& argument)> invoke;
};

enum class TypeKind { Component, GameObject, Struct };

class TypeBinding {
  public:
    TypeBinding(std::string name, std::type_index type, TypeKind kind);

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    TypeKind kind() const { return kind_; }

    // Component types: adds one to `object` (a Transform type reuses the object's transform when it
    // is one already, else replaces it). Null for a type that data cannot add.
    Component* AddTo(GameObject& object) const;
    // The first component of this type on `object` (for "GameObject", the object); null if none.
    Object* FindOn(GameObject& object) const;

    // Fields and methods: this type's own, then its base's.
    const FieldBinding* FindField(std::string_view name) const;
    const MethodBinding* FindMethod(std::string_view name) const;

    // Registration (the builders below)
    void AddField(FieldBinding field);
    void AddMethod(MethodBinding method);
    void SetBase(std::type_index base) { base_ = base; }
    void SetFactory(std::function<Component*(GameObject&)> add, std::function<Object*(GameObject&)> find);

  private:
    const TypeBinding* Base() const;

    std::string name_;
    std::type_index type_;
    TypeKind kind_;
    std::optional<std::type_index> base_;
    std::function<Component*(GameObject&)> add_;
    std::function<Object*(GameObject&)> find_;
    // Node-based maps: events keep pointers to method bindings.
    std::map<std::string, FieldBinding, std::less<>> fields_;
    std::map<std::string, MethodBinding, std::less<>> methods_;
};

class ComponentRegistry {
  public:
    static const TypeBinding* Find(std::string_view name);
    static const TypeBinding* Find(std::type_index type);
    // The binding for `type` under `name`, made on first call; the same name for another type throws.
    static TypeBinding& Register(std::string name, std::type_index type, TypeKind kind);
};

namespace detail {

template <class P>
constexpr ArgumentKind ParameterKind() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        return ArgumentKind::Bool;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_floating_point_v<D>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return ArgumentKind::String;
    } else if constexpr (std::is_pointer_v<D>) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>,
                      "a bindable method's pointer argument must point at an Object");
        return ArgumentKind::Object;
    } else {
        static_assert(
            requires(const D& ref) { ref.get(); },
            "a bindable method takes int, float, bool, a string or an Object");
        return ArgumentKind::Object;
    }
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class P>
decltype(auto) ArgumentAs(const MethodArgument& argument) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        return std::get<bool>(argument);
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<D>(std::get<int>(argument));
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(std::get<float>(argument));
    } else if constexpr (std::is_same_v<D, std::string>) {
        return std::get<std::string>(argument);
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string_view(std::get<std::string>(argument));
    } else if constexpr (std::is_pointer_v<D>) {
        return dynamic_cast<D>(std::get<Ref<Object>>(argument).get());
    } else {
        static_assert(IsRef<D>::value, "a bindable method's object argument is a Ref<T> or T*");
        return std::get<Ref<Object>>(argument).template As<typename IsRef<D>::Target>();
    }
}

}  // namespace detail

// An event's own argument as a method argument (a Slider's value passed on to a bound method).
template <class A>
MethodArgument ToMethodArgument(const A& value) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<float>(value);
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<D>) {
        return Ref<Object>(
            static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value)));
    } else {
        return Ref<Object>(value.get());
    }
}

// Builder returned by RegisterComponent and RegisterStruct; cheap to copy.
template <class C>
class TypeRegistration {
  public:
    explicit TypeRegistration(TypeBinding& binding) : binding_(&binding) {}

    template <class V, class Owner>
    requires std::is_base_of_v<Owner, C> TypeRegistration& Field(std::string name, V Owner::*member) {
        binding_->AddField(
            {std::move(name), [member](void* target, const FieldValue& value, const BindContext& context) {
                 ReadField(value, Access(target).*member, context);
             }});
        return *this;
    }

    template <class V, class R, class Owner>
    requires std::is_base_of_v<Owner, C> TypeRegistration& Field(std::string name, R (Owner::*setter)(V)) {
        binding_->AddField(
            {std::move(name), [setter](void* target, const FieldValue& value, const BindContext& context) {
                 std::remove_cvref_t<V> converted{};
                 ReadField(value, converted, context);
                 (Access(target).*setter)(std::move(converted));
             }});
        return *this;
    }

    // A struct behind a getter and a setter: data that names some members keeps the current
    // values of the others.
    template <class G, class GetOwner, class V, class R, class SetOwner>
    requires std::is_base_of_v<GetOwner, C> && std::is_base_of_v<SetOwner, C> TypeRegistration& Field(
        std::string name, G (GetOwner::*getter)() const, R (SetOwner::*setter)(V)) {
        binding_->AddField({std::move(name), [getter, setter](void* target, const FieldValue& value,
                                                              const BindContext& context) {
                                C& object = Access(target);
                                std::remove_cvref_t<V> converted = (object.*getter)();
                                ReadField(value, converted, context);
                                (object.*setter)(std::move(converted));
                            }});
        return *this;
    }

    template <class R, class Owner>
    requires std::is_base_of_v<Owner, C> TypeRegistration& Method(std::string name, R (Owner::*method)()) {
        binding_->AddMethod(
            {std::move(name), ArgumentKind::None,
             [method](Object& target, const MethodArgument&) { (dynamic_cast<C&>(target).*method)(); }});
        return *this;
    }

    template <class R, class P, class Owner>
    requires std::is_base_of_v<Owner, C> TypeRegistration& Method(std::string name, R (Owner::*method)(P)) {
        binding_->AddMethod({std::move(name), detail::ParameterKind<P>(),
                             [method](Object& target, const MethodArgument& argument) {
                                 (dynamic_cast<C&>(target).*method)(detail::ArgumentAs<P>(argument));
                             }});
        return *this;
    }

    template <class B>
    requires std::is_base_of_v<B, C> TypeRegistration& Base() {
        binding_->SetBase(typeid(B));
        return *this;
    }

    const TypeBinding& binding() const { return *binding_; }

  private:
    static C& Access(void* target) {
        if constexpr (std::is_base_of_v<Component, C> || std::is_same_v<C, GameObject>) {
            return dynamic_cast<C&>(*static_cast<Object*>(target));
        } else {
            return *static_cast<C*>(target);
        }
    }

    TypeBinding* binding_;
};

template <class C>
TypeRegistration<C> RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, C>, "RegisterComponent<C> needs a Component type");
    TypeBinding& binding = ComponentRegistry::Register(std::move(name), typeid(C), TypeKind::Component);
    std::function<Component*(GameObject&)> add;
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
        add = [](GameObject& object) -> Component* {
            if constexpr (std::is_base_of_v<Transform, C>) {
                if (auto* existing = dynamic_cast<C*>(&object.transform())) return existing;
            }
            return &object.AddComponent<C>();
        };
    }
    binding.SetFactory(std::move(add),
                       [](GameObject& object) -> Object* { return object.GetComponent<C>().get(); });
    if constexpr (std::is_base_of_v<Behaviour, C> && !std::is_same_v<Behaviour, C>)
        binding.SetBase(typeid(Behaviour));
    return TypeRegistration<C>(binding);
}

template <class S>
TypeRegistration<S> RegisterStruct(std::string name) {
    static_assert(std::is_class_v<S> && !std::is_base_of_v<Component, S>,
                  "RegisterStruct<S> is for value types and assets, not components");
    return TypeRegistration<S>(ComponentRegistry::Register(std::move(name), typeid(S), TypeKind::Struct));
}

}  // namespace engine
