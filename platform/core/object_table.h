#pragma once
// The process-wide table behind Ref<T>: every live Object holds one slot, and a handle names a slot
// by index and generation. Freeing an object bumps its slot's generation, so every handle to it
// resolves to null from then on, also once the slot is reused. Generation 0 is never live: a
// default handle is empty. The slot remembers the name and type of its last occupant so that an
// error about a dead handle can say what it pointed at. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend constexpr bool operator==(ObjectId, ObjectId) = default;
    constexpr std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | index; }
};

class ObjectTable {
  public:
    static ObjectId Register(Object& object);
    static void Unregister(ObjectId id, std::string_view name, std::string_view typeName);

    static Object* Resolve(ObjectId id) noexcept {
        return id.index < slots_.size() && slots_[id.index].generation == id.generation
                   ? slots_[id.index].object
                   : nullptr;
    }

    // Name and type of the object `id` named, when it is dead and its slot has not died again since.
    struct Epitaph {
        std::string_view name;
        std::string_view typeName;
    };
    static bool FindEpitaph(ObjectId id, Epitaph& out);

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t deadGeneration = 0;
        std::string deadName;
        std::string deadType;
    };
    // Constant-initialised, so objects made during static initialisation find the table ready.
    inline static std::vector<Slot> slots_;
    inline static std::vector<std::uint32_t> free_;
};

// While Instantiate copies components, it records here every Ref that is copy-constructed and
// every object copied with its owner (Owned<T>, copy_rules.h), so that afterwards the copies'
// references into the copied hierarchy, or to an owned object, can be pointed at the new objects.
struct CopyRecording {
    std::vector<ObjectId*> refs;
    std::vector<std::pair<ObjectId, ObjectId>> owned;  // the original, its copy
};
inline CopyRecording* copyRecording = nullptr;

}  // namespace detail
}  // namespace engine
