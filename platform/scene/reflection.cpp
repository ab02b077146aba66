/*
 * Keeps the registry that maps type names and C++ types to TypeBinding objects, through which
 * scene code finds fields, methods and components by name. Registration fills one shared table,
 * largely during static initialisation; later lookups read it and follow base types by asking the
 * registry again. The engine's own types are registered at the end.
 */
#include "platform/scene/reflection.h"

#include <stdexcept>

#include "platform/core/transform.h"

namespace engine {

std::string_view ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Int:
            return "an int";
        case ArgumentKind::Float:
            return "a float";
        case ArgumentKind::String:
            return "a string";
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::Object:
            return "an object";
    }
    return "?";
}

// The table's order has to follow the alternatives of MethodArgument, because index() picks the
// entry; index 0 is the empty argument.
ArgumentKind KindOf(const MethodArgument& argument) {
    constexpr ArgumentKind kinds[] = {ArgumentKind::None,   ArgumentKind::Int,  ArgumentKind::Float,
                                      ArgumentKind::String, ArgumentKind::Bool, ArgumentKind::Object};
    return kinds[argument.index()];
}

TypeBinding::TypeBinding(std::string name, std::type_index type, TypeKind kind)
    : name_(std::move(name)), type_(type), kind_(kind) {
}

Component* TypeBinding::AddTo(GameObject& object) const {
    return add_ ? add_(object) : nullptr;
}

Object* TypeBinding::FindOn(GameObject& object) const {
    return find_ ? find_(object) : nullptr;
}

// Looked up at the time of the call, so a base may be registered after the types derived from it.
// Until then the result is null and searches stop at the derived type.
const TypeBinding* TypeBinding::Base() const {
    return base_ ? ComponentRegistry::Find(*base_) : nullptr;
}

// Starts at the type itself and moves towards its bases, so a derived field hides a base field of
// the same name.
const FieldBinding* TypeBinding::FindField(std::string_view name) const {
    for (const TypeBinding* at = this; at != nullptr; at = at->Base()) {
        if (auto it = at->fields_.find(name); it != at->fields_.end()) return &it->second;
    }
    return nullptr;
}

const MethodBinding* TypeBinding::FindMethod(std::string_view name) const {
    for (const TypeBinding* at = this; at != nullptr; at = at->Base()) {
        if (auto it = at->methods_.find(name); it != at->methods_.end()) return &it->second;
    }
    return nullptr;
}

// The key is copied before the field is moved from. Adding a name again replaces the entry in
// place, so pointers handed out by FindField stay valid.
void TypeBinding::AddField(FieldBinding field) {
    std::string key = field.name;
    fields_.insert_or_assign(std::move(key), std::move(field));
}

void TypeBinding::AddMethod(MethodBinding method) {
    std::string key = method.name;
    methods_.insert_or_assign(std::move(key), std::move(method));
}

void TypeBinding::SetFactory(std::function<Component*(GameObject&)> add,
                             std::function<Object*(GameObject&)> find) {
    add_ = std::move(add);
    find_ = std::move(find);
}

namespace {

// byName owns the bindings and byType points to them; holding them by unique_ptr keeps their
// addresses fixed.
struct Table {
    std::map<std::string, std::unique_ptr<TypeBinding>, std::less<>> byName;
    std::map<std::type_index, TypeBinding*> byType;
};

// Filled from static initialisers of many files, so it is made on first use.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

const TypeBinding* ComponentRegistry::Find(std::string_view name) {
    const Table& table = TheTable();
    const auto it = table.byName.find(name);
    return it != table.byName.end() ? it->second.get() : nullptr;
}

const TypeBinding* ComponentRegistry::Find(std::type_index type) {
    const Table& table = TheTable();
    const auto it = table.byType.find(type);
    return it != table.byType.end() ? it->second : nullptr;
}

TypeBinding& ComponentRegistry::Register(std::string name, std::type_index type, TypeKind kind) {
    Table& table = TheTable();
    // Registering the same name and type again returns the existing binding, so more fields can be
    // added to it; the new kind is ignored. The same name for another type throws.
    if (auto it = table.byName.find(name); it != table.byName.end()) {
        if (it->second->type() != type) {
            throw std::logic_error("type name \"" + name + "\" registered for two types");
        }
        return *it->second;
    }
    auto binding = std::make_unique<TypeBinding>(name, type, kind);
    TypeBinding& added = *binding;
    table.byType.insert_or_assign(type, binding.get());
    table.byName.emplace(std::move(name), std::move(binding));
    return added;
}

namespace {

// The engine's own types that scene data names.
const bool coreTypes = [] {
    TypeBinding& gameObject =
        ComponentRegistry::Register("GameObject", typeid(GameObject), TypeKind::GameObject);
    // There is no add function, so AddTo gives null for this type. FindOn returns the object
    // itself, which lets a listener target it like a component.
    gameObject.SetFactory(nullptr, [](GameObject& object) -> Object* { return &object; });
    TypeRegistration<GameObject>(gameObject).Method("SetActive", &GameObject::SetActive);

    RegisterComponent<Behaviour>("Behaviour").Field("enabled", &Behaviour::SetEnabled);
    RegisterComponent<Transform>("Transform");
    return true;
}();

}  // namespace
}  // namespace engine
