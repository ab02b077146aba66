#pragma once
// MonoBehaviour: the base of game scripts. Override the messages a script needs; the engine sends
// them in the original engine's order (lifecycle.h, frame_loop.h).
//
// The per-frame messages (FixedUpdate, Update, LateUpdate, OnGUI) cost nothing for scripts that do
// not override them. Which ones a script overrides is found at compile time when it is added
// (AddComponent<T>, which the scene loader uses too; copies made by Instantiate keep it): a message
// counts as overridden unless T's name for it is still MonoBehaviour's own version. Any override
// counts, whatever its access (protected as usual, public, private) and in a final class too, as
// does one inherited from a base script; an override may call the base's version, which does
// nothing.
//
// Routines (routine.h) run on a script: StartCoroutine runs the routine up to its first wait and
// returns a handle for StopCoroutine. Routines stop when the script is destroyed or its object is
// deactivated, not when only the script is disabled.
//
// Messages sent by other areas (physics: triggers and collisions; the app: focus, pause, quit) are
// public so those areas can send them through InvokeGuarded (callback_guard.h).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/per_frame.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace engine {

class Collider;
class Collision;

namespace detail {
class RoutineScheduler;
struct RoutineState;
}  // namespace detail

// Handle of a started routine; empty when the routine could not start.
class Coroutine {
  public:
    Coroutine() = default;
    explicit operator bool() const { return id_ != 0; }

  private:
    friend class detail::RoutineScheduler;
    friend class MonoBehaviour;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class MonoBehaviour : public Behaviour {
  public:
    ~MonoBehaviour() override;

    // Routines
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Physics messages, sent to every script of both objects, also to disabled ones
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(Collision& collision) { (void)collision; }

    // Application messages, sent to every live script
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

  protected:
    MonoBehaviour();
    MonoBehaviour(const MonoBehaviour& other);

    // Start once before the first Update, at the frame loop's next start point
    virtual void Start() {}
    // Per-frame messages; see the header comment for which scripts get them
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}

  private:
    friend class detail::Lifecycle;
    friend class detail::ScriptLists;
    friend class detail::RoutineScheduler;
    friend class detail::PerFrameLookup;

    bool started_ = false;
    bool startQueued_ = false;
    std::array<std::int32_t, detail::kPerFrameCount> listSlot_{-1, -1, -1, -1};
    std::vector<detail::RoutineState*> routines_;
};

}  // namespace engine
