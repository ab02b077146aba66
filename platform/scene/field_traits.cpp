/*
 * Converts JSON values to C++ values for the FieldTraits templates, and holds the parts that need
 * no template. Each reader checks the JSON kind first and reports a mismatch through the
 * BindContext, whose Fail throws, so the code after a check can rely on it. ReadStruct looks the
 * type up in the ComponentRegistry and hands each member to its field's setter under a nested
 * context, which is how errors gain their member path.
 */
#include "platform/scene/field_traits.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/scene/reflection.h"

namespace engine::detail {

// Gives the kind, and an array's length, but not the contents. Callers append it to their
// messages.
std::string DescribeValue(const FieldValue& value) {
    switch (value.type()) {
        case FieldValue::value_t::null:
            return "null";
        case FieldValue::value_t::boolean:
            return "true or false";
        case FieldValue::value_t::string:
            return "a string";
        case FieldValue::value_t::array:
            return "an array of " + std::to_string(value.size());
        case FieldValue::value_t::object:
            return "an object";
        case FieldValue::value_t::number_float:
            return "a number";
        case FieldValue::value_t::number_integer:
        case FieldValue::value_t::number_unsigned:
            return "a whole number";
        default:
            return "a value of no JSON kind";
    }
}

namespace {
[[noreturn]] void Expected(std::string_view what, const FieldValue& value, const BindContext& context) {
    std::string message = "expected " + std::string(what);
    if (context.QuotesValues()) message += ", got " + DescribeValue(value);
    context.Fail(message);
}
}  // namespace

bool ReadBool(const FieldValue& value, const BindContext& context) {
    if (!value.is_boolean()) Expected("true or false", value, context);
    return value.get<bool>();
}

std::int64_t ReadInteger(const FieldValue& value, std::int64_t min, std::int64_t max,
                         const BindContext& context) {
    // The library counts unsigned values as integers here, but not floats, so 3 passes and 3.0 is
    // refused.
    if (!value.is_number_integer()) Expected("a whole number", value, context);
    // An unsigned value past the signed range is past every range read here.
    const bool signedRange =
        !value.is_number_unsigned() ||
        value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    const auto number = value.get<std::int64_t>();
    if (!signedRange || number < min || number > max) {
        context.Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                     ", got one outside");
    }
    return number;
}

double ReadNumber(const FieldValue& value, const BindContext& context) {
    if (!value.is_number()) Expected("a number", value, context);
    return value.get<double>();
}

std::string ReadString(const FieldValue& value, const BindContext& context) {
    if (!value.is_string()) Expected("a string", value, context);
    return value.get<std::string>();
}

// `out` must have room for maxCount floats. Elements the array leaves out keep what the caller put
// there, which is how a Color given as three numbers keeps its alpha of 1. A wrong element throws
// after the earlier ones have been written.
void ReadFloats(const FieldValue& value, float* out, std::size_t minCount, std::size_t maxCount,
                const BindContext& context) {
    const std::string counts = minCount == maxCount
                                   ? std::to_string(minCount)
                                   : std::to_string(minCount) + " to " + std::to_string(maxCount);
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        Expected("an array of " + counts + " numbers", value, context);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) Expected("an array of " + counts + " numbers", value, context);
        out[i] = value[i].get<float>();
    }
}

std::int64_t ReadEnum(const FieldValue& value, std::optional<std::int64_t> (*byName)(std::string_view),
                      std::string_view typeName, std::int64_t min, std::int64_t max,
                      const BindContext& context) {
    // A string is looked up as a member name only, so "2" is not read as the number 2.
    if (value.is_string()) {
        const auto& name = value.get_ref<const std::string&>();
        if (const auto member = byName(name)) return *member;
        if (!context.QuotesValues())
            context.Fail("expected a member name of " + std::string(typeName) + " or a number");
        context.Fail("'" + name + "' is not a member of " + std::string(typeName));
    }
    // Checked ahead of ReadInteger so that the error mentions member names as well. A number is
    // held to the range alone and need not match a named member.
    if (!value.is_number_integer()) Expected("a member name or a number", value, context);
    return ReadInteger(value, min, max, context);
}

// `out` must point to an object of exactly `type`, since the setters get it as a bare pointer.
// Fields missing from the JSON keep their values, and those set before a failure stay set.
void ReadStruct(const std::type_info& type, void* out, const FieldValue& value, const BindContext& context) {
    const TypeBinding* binding = ComponentRegistry::Find(std::type_index(type));
    if (binding == nullptr || binding->kind() != TypeKind::Struct) {
        context.Fail("the type " + std::string(TypeName(type)) + " has no registered fields");
    }
    if (!value.is_object()) Expected("an object of " + binding->name() + " fields", value, context);
    for (const auto& [name, member] : value.items()) {
        const FieldBinding* field = binding->FindField(name);
        if (field == nullptr) context.Fail("unknown field '" + name + "' of " + binding->name());
        // The nested context is a temporary that lasts for this call and refers to `name`, so a
        // setter must not keep it.
        field->set(out, member, PartBindContext(context, name));
    }
}

// Only a JSON null gives a null pointer. An empty string is still a path and is resolved by the
// context, and a path that finds nothing fails there.
GameObject* ReadObjectPath(const FieldValue& value, const BindContext& context) {
    if (value.is_null()) return nullptr;
    return &context.ResolveObject(ReadString(value, context));
}

Component& ComponentByTypeName(GameObject& object, std::string_view typeName, std::string_view path,
                               const BindContext& context) {
    const TypeBinding* binding = ComponentRegistry::Find(typeName);
    // A name registered for a struct is refused as well, because only components can be found on
    // an object.
    if (binding == nullptr || binding->kind() != TypeKind::Component) {
        context.Fail("unknown component type '" + std::string(typeName) + "'");
    }
    auto* component = dynamic_cast<Component*>(binding->FindOn(object));
    if (component == nullptr) context.Fail("no " + std::string(typeName) + " on '" + std::string(path) + "'");
    return *component;
}

// Returns the same reference it was given, so a caller can check and bind in one expression; the
// value must outlive that use.
const FieldValue& CheckArray(const FieldValue& value, const BindContext& context) {
    if (!value.is_array()) Expected("an array", value, context);
    return value;
}

}  // namespace engine::detail
