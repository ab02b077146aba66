/*
 * Stores named parameters of several types in one map per animator and logs each write. The typed
 * setters go through Set, which appends to a journal shared by all animators and then stores the
 * value; the typed getters go through Get, which never creates a parameter.
 */
#include "platform/anim/animator.h"

#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto animatorType = RegisterComponent<Animator>("Animator").Field("speed", &Animator::SetSpeed);
namespace {

std::vector<Animator::JournalEntry>& JournalStore() {
    static ProcessState<std::vector<Animator::JournalEntry>> journal("Animator");
    return *journal;
}

}  // namespace

// A parameter holding another type is not converted but reads as the default: after
// SetInteger("walk", 1), GetFloat("walk") is 0.
template <class T>
T Animator::Get(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) return T{};
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return T{};
}

// The journal gets an entry even when the value stays the same. The newest call also decides the
// type, so SetFloat on a former int replaces it.
void Animator::Set(std::string_view name, Value value) {
    JournalStore().push_back({HierarchyPath(gameObject()), std::string(name), value});
    const auto found = parameters_.find(name);
    if (found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(std::string(name), value);
    }
}

bool Animator::GetBool(std::string_view name) const {
    return Get<bool>(name);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Get<float>(name);
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Get<int>(name);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, value);
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, Trigger{true});
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, Trigger{false});
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Get<Trigger>(name).set;
}

// This is the live list, not a snapshot: a later Set may reallocate it, which ends the life of
// references to its entries.
const std::vector<Animator::JournalEntry>& Animator::Journal() {
    return JournalStore();
}

void Animator::ClearJournal() {
    JournalStore().clear();
}

}  // namespace engine
