/*
 * Gives each object its table slot and instance id on construction and gives the slot back on
 * destruction. Destruction requests and persistence go to Lifecycle, and access through a dead or
 * empty reference ends in an exception built from what the table remembers.
 */
#include "platform/core/object.h"

#include <fmt/format.h>

#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace engine {
namespace {

// Counts from 1. Unlike table slots, these numbers are not handed out again when an object dies.
int NextInstanceId() {
    static int next = 0;
    return ++next;
}

}  // namespace

Object::Object(std::string name)
    : id_(detail::ObjectTable::Register(*this)), instanceId_(NextInstanceId()), name_(std::move(name)) {
}

// Delegates to the naming constructor, so the copy registers its own slot and instance id and
// shares just the name.
Object::Object(const Object& other) : Object(other.name_) {
}

Object::~Object() {
    // The name is passed while name_ still exists; members are destroyed after this body.
    detail::ObjectTable::Unregister(id_, name_, "Object");
}

void Object::Destroy(Object& object, float delay) {
    detail::Lifecycle::ScheduleDestroy(object, delay);
}

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr) Destroy(*object, delay);
}

void Object::DestroyImmediate(Object& object) {
    detail::Lifecycle::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object& object) {
    detail::Lifecycle::MakePersistent(object);
}

namespace detail {

void ThrowMissingReference(ObjectId id, std::string_view declaredType) {
    ObjectTable::Epitaph epitaph;
    // Fails for an empty handle (generation 0) and for one whose slot has since recorded a later
    // death; the declared type then stands in.
    if (!ObjectTable::FindEpitaph(id, epitaph)) {
        throw MissingReferenceException(
            id.generation == 0
                ? fmt::format("The reference of type '{}' is not set to an object.", declaredType)
                : fmt::format(
                      "The object of type '{}' has been destroyed but you are still trying to access it.",
                      declaredType));
    }
    const std::string named = epitaph.name.empty() ? std::string() : fmt::format(" named '{}'", epitaph.name);
    throw MissingReferenceException(
        fmt::format("The object of type '{}'{} has been destroyed but you are still trying to access it.",
                    epitaph.typeName, named));
}

}  // namespace detail
}  // namespace engine
