/*
 * Turns a listener named by strings into a PersistentCall with a target reference and a method
 * pointer, and later runs it, logging what it throws. Scene data comes in through
 * ReadPersistentCall and code through Bind; both resolve their names in MakeCall, then check the
 * constant argument by their own rules. RunPersistentCall chooses between that constant and the
 * event's argument, and Where supplies the path for the log.
 */
#include <limits>
#include <string>

#include "platform/core/callback_guard.h"
#include "platform/scene/persistent_event.h"

namespace engine {
namespace {

MethodArgument ReadArgument(const FieldValue& value, ArgumentKind kind, const BindContext& context) {
    switch (kind) {
        case ArgumentKind::None:
            // Fail must not return here: the case has no return of its own and would run on into
            // the Int case.
            context.Fail("the method takes no argument");
        case ArgumentKind::Int:
            return static_cast<int>(detail::ReadInteger(value, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max(), context));
        case ArgumentKind::Float:
            return static_cast<float>(detail::ReadNumber(value, context));
        case ArgumentKind::String:
            return detail::ReadString(value, context);
        case ArgumentKind::Bool:
            return detail::ReadBool(value, context);
        case ArgumentKind::Object: {
            Ref<Component> component;
            const std::string text = detail::ReadString(value, context);
            // A colon marks a component reference, which ReadField resolves; text without one is
            // an object path. Either way the result is held as a Ref<Object>.
            if (text.find(':') != std::string::npos) {
                ReadField(value, component, context);
                return Ref<Object>(component.get());
            }
            return Ref<Object>(detail::ReadObjectPath(value, context));
        }
    }
    context.Fail("unsupported argument");
}

PersistentCall MakeCall(GameObject& object, std::string_view path, std::string_view typeName,
                        std::string_view methodName, const BindContext& context) {
    const TypeBinding* binding = ComponentRegistry::Find(typeName);
    if (binding == nullptr ||
        (binding->kind() != TypeKind::Component && binding->kind() != TypeKind::GameObject)) {
        context.Fail("unknown component type '" + std::string(typeName) + "'");
    }
    Object* target = binding->FindOn(object);
    if (target == nullptr) context.Fail("no " + std::string(typeName) + " on '" + std::string(path) + "'");
    // The search includes base types. The call keeps a pointer into the registry's binding, not a
    // copy of the method.
    const MethodBinding* method = binding->FindMethod(methodName);
    if (method == nullptr)
        context.Fail("unknown method '" + std::string(methodName) + "' of " + binding->name());
    PersistentCall call;
    call.target = Ref<Object>(target);
    call.targetPath = std::string(path) + " (" + binding->name() + ")";
    call.method = method;
    return call;
}

// A live target is asked for its path at the time of the failure. If get() gives null, both casts
// give null too, and the path stored at binding is used.
std::string Where(const PersistentCall& call) {
    Object* target = call.target.get();
    if (auto* component = dynamic_cast<Component*>(target)) return CallbackContext(*component);
    if (auto* object = dynamic_cast<GameObject*>(target)) return HierarchyPath(*object) + " (GameObject)";
    return call.targetPath;
}

}  // namespace

PersistentCall PersistentCall::Bind(GameObject& object, std::string_view typeName,
                                    std::string_view methodName, MethodArgument argument) {
    const DirectBindContext context(nullptr,
                                    "binding " + std::string(typeName) + "." + std::string(methodName));
    PersistentCall call = MakeCall(object, HierarchyPath(object), typeName, methodName, context);
    const ArgumentKind given = KindOf(argument);
    // Kinds must match exactly: an int constant for a float method fails. An empty argument passes
    // even for a method that takes one, since the event's kind is not known here; the event's
    // argument is then used at run time.
    if (given != ArgumentKind::None && given != call.method->parameter) {
        context.Fail("the method takes " + std::string(ArgumentKindName(call.method->parameter)) + ", not " +
                     std::string(ArgumentKindName(given)));
    }
    call.argument = std::move(argument);
    return call;
}

namespace detail {

PersistentCall ReadPersistentCall(const FieldValue& value, ArgumentKind eventKind,
                                  const BindContext& context) {
    if (!value.is_object())
        context.Fail("expected a listener {target, type, method, argument}, got " + DescribeValue(value));
    for (const auto& [key, member] : value.items()) {
        if (key != "target" && key != "type" && key != "method" && key != "argument") {
            context.Fail("unknown listener key '" + key + "'");
        }
    }
    const auto member = [&](const char* key) -> std::string {
        if (!value.contains(key)) context.Fail(std::string("a listener needs \"") + key + "\"");
        return ReadString(value.at(key), context);
    };
    const std::string path = member("target");
    const std::string typeName = member("type");
    const std::string methodName = member("method");
    GameObject& object = context.ResolveObject(path);
    PersistentCall call = MakeCall(object, path, typeName, methodName, context);
    const ArgumentKind parameter = call.method->parameter;
    // Without a constant, the parameter must be None or exactly the event's kind: a method taking
    // an int on a float event needs an "argument", while one that takes nothing fits any event.
    if (value.contains("argument")) {
        if (parameter == ArgumentKind::None) context.Fail(typeName + "." + methodName + " takes no argument");
        call.argument = ReadArgument(value.at("argument"), parameter, context);
    } else if (parameter != ArgumentKind::None && parameter != eventKind) {
        context.Fail(typeName + "." + methodName + " takes " + std::string(ArgumentKindName(parameter)) +
                     "; give it an \"argument\"");
    }
    return call;
}

void RunPersistentCall(const PersistentCall& call, const MethodArgument& eventArgument) noexcept {
    try {
        // Index 0 is the empty argument. A constant int 3 has index 1, so it wins over the event's
        // value. With no constant, a method that takes nothing is handed the empty argument, not
        // the event's.
        const bool passEvent = call.argument.index() == 0 && call.method->parameter != ArgumentKind::None;
        // The target is dereferenced inside the try because a dead one throws, and that has to be
        // logged like a failure of the method itself.
        call.method->invoke(*call.target, passEvent ? eventArgument : call.argument);
    } catch (const std::exception& error) {
        Debug::LogException(error, Where(call));
    } catch (...) {
        Debug::LogError(Where(call) + ": unknown exception");
    }
}

void LogListenerFailure(const Ref<Component>& owner, const std::exception* error) noexcept {
    const std::string where = owner ? CallbackContext(*owner) + " listener" : std::string("event listener");
    if (error != nullptr) {
        Debug::LogException(*error, where);
    } else {
        Debug::LogError(where + ": unknown exception");
    }
}

}  // namespace detail
}  // namespace engine
