#pragma once
// Internal: which per-frame messages a component type overrides, worked out at compile time when
// the type is added (GameObject::AddComponent<T>) and carried by every copy of the component. The
// frame loop puts a script on the list of each message in its mask, and on no other
// (script_lists.h). The rule as script writers see it is in mono_behaviour.h.
//
// How: each message is looked up by name in T from a friend of MonoBehaviour. A friend sees
// MonoBehaviour's own versions through any script type, so the lookup either finds exactly
// MonoBehaviour's declaration (T does not override the message) or something declared below it: an
// override of any access, also in a final class, which the friend may not be allowed to see, or at
// worst another member reusing the name. Only the first case leaves the message out of the mask, so
// an override is never missed; the worst case costs one empty call per frame.

#include <cstdint>
#include <type_traits>

namespace engine {

class MonoBehaviour;

namespace detail {

enum class PerFrame : std::uint8_t { FixedUpdate, Update, LateUpdate, OnGUI };
inline constexpr int kPerFrameCount = 4;

constexpr std::uint8_t PerFrameBit(PerFrame message) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(message));
}

class PerFrameLookup {
  public:
    // The messages T overrides, one PerFrameBit each; 0 for a component that is not a script.
    template <class T>
    static constexpr std::uint8_t MaskOf() {
        if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
            return 0;
        } else {
            std::uint8_t mask = 0;
            if constexpr (!requires { OwnVersion(&T::FixedUpdate); })
                mask |= PerFrameBit(PerFrame::FixedUpdate);
            if constexpr (!requires { OwnVersion(&T::Update); }) mask |= PerFrameBit(PerFrame::Update);
            if constexpr (!requires { OwnVersion(&T::LateUpdate); })
                mask |= PerFrameBit(PerFrame::LateUpdate);
            if constexpr (!requires { OwnVersion(&T::OnGUI); }) mask |= PerFrameBit(PerFrame::OnGUI);
            return mask;
        }
    }

  private:
    // Takes a pointer to a member declared by MonoBehaviour itself, and nothing else (never called).
    static void OwnVersion(void (MonoBehaviour::*)());
};

}  // namespace detail
}  // namespace engine
