#pragma once
// Internal: turns Bullet's contact manifolds into trigger and collision messages. A pair is two
// "actors" (a rigid body with all its colliders, or the object of a collider without a body) and a
// kind (trigger or collision), so a body with several colliders in one zone gets one Enter, one Stay
// per step and one Exit. A pair starts touching when a contact point has no gap and keeps touching
// while Bullet keeps any point for it (a hysteresis of Bullet's contact margin), so a resting
// contact does not flicker.
//
// Messages go, in pair order, to every MonoBehaviour on the collider's object and on its body's
// object, disabled ones included, each through the engine's exception boundary. A collider that
// leaves the world (disabled, deactivated, destroyed) sends the exits of the pairs it alone held
// at once, while it is still alive: the registry notes them while the collider's Bullet objects are
// still placed and sends them (Flush) once it is done with its records, so a script that answers
// an exit by changing the world finds it consistent. If that happens while messages are going out,
// those exits follow the current batch.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/collision.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class ContactTracker {
  public:
    explicit ContactTracker(btDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void AfterStep();
    // Notes the exits of the pairs only the leaving collider held; Flush sends them.
    void ColliderLeaving(Collider& collider);
    void Flush();
    void Clear();

  private:
    struct Key {
        int a = 0;
        int b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Ref<Collider> a;  // on actor key.a
        Ref<Collider> b;
        float minGap = 0.0f;
        std::vector<ContactPoint> contacts;  // seen from a
        Vector3 relativeVelocity;            // b's velocity minus a's, before the step
        Vector3 impulse;                     // on a
    };
    enum class Phase { Enter, Stay, Exit };
    struct Message {
        Phase phase;
        Key key;
        Touch touch;
    };

    std::map<Key, Touch> Scan(const Collider* excluded) const;
    void Deliver(std::vector<Message> messages);
    void Send(const Message& message);

    btDispatcher& dispatcher_;
    std::map<Key, Touch> pairs_;
    bool sending_ = false;
    std::vector<Message> deferred_;
};

}  // namespace engine::detail
