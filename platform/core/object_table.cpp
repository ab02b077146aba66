/*
 * Hands out slots, reusing the most recently freed one first, and keeps the last occupant's name
 * and type for error messages.
 */
#include "platform/core/object_table.h"

namespace engine::detail {

ObjectId ObjectTable::Register(Object& object) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = &object;
    return {index, slots_[index].generation};
}

void ObjectTable::Unregister(ObjectId id, std::string_view name, std::string_view typeName) {
    // A stale or repeated id stops here, so a slot cannot enter free_ twice.
    if (Resolve(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    slot.deadGeneration = slot.generation;
    slot.deadName = name;
    slot.deadType = typeName;
    // On wrap-around the generation skips 0, which marks an empty handle.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
}

bool ObjectTable::FindEpitaph(ObjectId id, Epitaph& out) {
    if (id.generation == 0 || id.index >= slots_.size()) return false;
    const Slot& slot = slots_[id.index];
    if (slot.deadGeneration != id.generation) return false;
    // These views point into the slot, so use them before the table changes.
    out = {slot.deadName, slot.deadType};
    return true;
}

}  // namespace engine::detail
