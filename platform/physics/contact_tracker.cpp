/*
 * Compares the contacts Bullet has after a step with those of the step before and tells scripts
 * what began, went on or ended. AfterStep scans the manifolds into one Touch per pair, works out
 * the messages, stores the new pairs and then delivers. Between steps, ColliderLeaving moves the
 * pairs that end into deferred_, which Flush or an already running Deliver sends. Handlers may
 * change the world, so pairs_ is current before delivery starts and the colliders are checked
 * again before each call.
 */
#include "platform/physics/contact_tracker.h"

#include <utility>

#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/world_records.h"

namespace engine::detail {
namespace {

// A pair starts touching at no gap; Bullet keeps points up to its contact margin, which is what
// keeps it touching.
constexpr float kTouchGap = 0.0f;
// Limits the contacts a message carries; points beyond it still count towards minGap.
constexpr std::size_t kMaxContactsPerPair = 16;

// The body a collider moves with, or its own object, as an instance id.
int ActorOf(const Collider& collider, const Rigidbody* body) {
    return body != nullptr ? body->GetInstanceID() : collider.gameObject().GetInstanceID();
}

const Rigidbody* BodyOf(const btCollisionObject* object) {
    const BodyState* body = LinkOf(object)->body;
    return body != nullptr ? &body->owner : nullptr;
}

// Linear velocity plus spin times lever arm: a spin of 2 about z, 3 along x from the centre, adds
// 6 along y. It uses the step velocities kept in the record, as the solver has already changed the
// body's own. Anything without a body in the world counts as at rest.
btVector3 PointVelocity(const btCollisionObject* object, const btVector3& point) {
    const ObjectLink* link = LinkOf(object);
    if (link == nullptr || link->body == nullptr) return {0, 0, 0};
    const BodyState& state = *link->body;
    if (!state.inWorld) return {0, 0, 0};
    return state.stepLinear + state.stepAngular.cross(point - state.rigid->getCenterOfMassPosition());
}

// A script's handlers by phase, in the order of ContactTracker::Phase.
using TriggerHandler = void (MonoBehaviour::*)(Collider&);
using CollisionHandler = void (MonoBehaviour::*)(Collision&);
constexpr TriggerHandler kTriggerHandlers[] = {&MonoBehaviour::OnTriggerEnter, &MonoBehaviour::OnTriggerStay,
                                               &MonoBehaviour::OnTriggerExit};
constexpr CollisionHandler kCollisionHandlers[] = {
    &MonoBehaviour::OnCollisionEnter, &MonoBehaviour::OnCollisionStay, &MonoBehaviour::OnCollisionExit};

std::vector<MonoBehaviour*> Recipients(const Collider& collider) {
    std::vector<MonoBehaviour*> scripts = collider.gameObject().GetComponents<MonoBehaviour>();
    // When the body is on the collider's own object its scripts are already listed, and adding
    // them again would call them twice.
    if (auto body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        for (MonoBehaviour* script : body->gameObject().GetComponents<MonoBehaviour>())
            scripts.push_back(script);
    return scripts;
}

}  // namespace

std::map<ContactTracker::Key, ContactTracker::Touch> ContactTracker::Scan(const Collider* excluded) const {
    std::map<Key, Touch> found;
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold.getBody0();
        const btCollisionObject* object1 = manifold.getBody1();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Looked up for each point, not each manifold: the index tells which child of a
            // compound was hit, so one manifold can involve several colliders.
            Collider* c0 = ColliderAt(object0, point.m_index0);
            Collider* c1 = ColliderAt(object1, point.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == excluded || c1 == excluded) continue;
            Key key{ActorOf(*c0, BodyOf(object0)), ActorOf(*c1, BodyOf(object1)),
                    c0->isTrigger() || c1->isTrigger()};
            // Colliders of the same body or the same object do not form a pair.
            if (key.a == key.b) continue;
            // The smaller id becomes a, so bodies 7 and 3 share the key (3, 7) whichever way round
            // Bullet lists them. Whatever depends on the side has to be picked through swapped.
            const bool swapped = key.a > key.b;
            if (swapped) std::swap(key.a, key.b);
            // Seen from side a: a's point, and a normal pointing from b towards a.
            const btVector3 normalTowards0 = point.m_normalWorldOnB;
            const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            auto [it, added] = found.try_emplace(key);
            Touch& touch = it->second;
            // The first point found sets the pair's colliders and relative velocity; later points
            // only lower the gap and add contacts and impulse.
            if (added) {
                touch.a = Ref<Collider>(swapped ? c1 : c0);
                touch.b = Ref<Collider>(swapped ? c0 : c1);
                touch.minGap = point.getDistance();
                const btVector3 va = PointVelocity(swapped ? object1 : object0, where);
                const btVector3 vb = PointVelocity(swapped ? object0 : object1, where);
                touch.relativeVelocity = FromBt(vb - va);
            }
            touch.minGap = std::min(touch.minGap, point.getDistance());
            // Trigger pairs carry neither contacts nor impulse. The impulse sums only the points
            // that were kept.
            if (key.trigger || touch.contacts.size() >= kMaxContactsPerPair) continue;
            const btVector3 normal = swapped ? -normalTowards0 : normalTowards0;
            touch.contacts.push_back({FromBt(where), FromBt(normal), point.getDistance(),
                                      Ref<Collider>(swapped ? c1 : c0), Ref<Collider>(swapped ? c0 : c1)});
            touch.impulse += FromBt(normal * point.getAppliedImpulse());
        }
    }
    return found;
}

void ContactTracker::AfterStep() {
    std::map<Key, Touch> now = Scan(nullptr);
    std::vector<Message> messages;
    for (auto& [key, touch] : now) {
        const auto before = pairs_.find(key);
        // A new pair with a gap of 0.01 is left out of the messages and so out of pairs_, and is
        // tested afresh next step. Once it has touched at 0, the same 0.01 counts as Stay.
        if (before == pairs_.end() && touch.minGap > kTouchGap) continue;
        messages.push_back({before == pairs_.end() ? Phase::Enter : Phase::Stay, key, touch});
    }
    for (auto& [key, touch] : pairs_)
        if (!now.contains(key)) messages.push_back({Phase::Exit, key, std::move(touch)});
    std::map<Key, Touch> next;
    for (const Message& message : messages)
        if (message.phase != Phase::Exit) next.emplace(message.key, message.touch);
    // Stored before delivery, because a handler that removes a collider gets into ColliderLeaving,
    // which must find this step's pairs and whose erasures must not be overwritten.
    pairs_ = std::move(next);
    Deliver(std::move(messages));
}

void ContactTracker::ColliderLeaving(Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody().get();
    const int actor = ActorOf(collider, body);
    bool involved = false;
    for (const auto& [key, touch] : pairs_) involved |= key.a == actor || key.b == actor;
    if (!involved) return;
    // Scans as if the collider were already gone, so its manifolds must still exist at this point.
    const std::map<Key, Touch> remaining = Scan(&collider);
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Key key = it->first;
        if (key.a != actor && key.b != actor) {
            ++it;
            continue;
        }
        // Another collider of the same actor still holds the pair, so it goes on without a
        // message. The references move to colliders still in contact, as the recorded one may be
        // the one leaving.
        if (const auto still = remaining.find(key); still != remaining.end()) {
            it->second.a = still->second.a;
            it->second.b = still->second.b;
            ++it;
            continue;
        }
        Touch touch = std::move(it->second);
        // The leaving collider is what the other side is told it left.
        if (key.a == actor) touch.a = Ref<Collider>(&collider);
        if (key.b == actor) touch.b = Ref<Collider>(&collider);
        touch.contacts.clear();
        deferred_.push_back({Phase::Exit, key, std::move(touch)});
        it = pairs_.erase(it);
    }
}

void ContactTracker::Flush() {
    // During delivery the loop in Deliver picks up deferred_ itself; sending from here would put
    // these exits ahead of messages still waiting.
    if (!sending_) Deliver({});
}

void ContactTracker::Clear() {
    // Forgets the pairs without sending exits.
    pairs_.clear();
    deferred_.clear();
}

void ContactTracker::Deliver(std::vector<Message> messages) {
    if (messages.empty() && deferred_.empty()) return;
    sending_ = true;
    for (const Message& message : messages) Send(message);
    while (!deferred_.empty()) {
        // Handlers can add to deferred_ while a batch is going out, so each batch is taken out
        // whole before it is walked, and the loop runs until none is left.
        std::vector<Message> more = std::exchange(deferred_, {});
        for (const Message& message : more) Send(message);
    }
    sending_ = false;
}

void ContactTracker::Send(const Message& message) {
    const Touch& touch = message.touch;
    Collider* a = touch.a.get();
    Collider* b = touch.b.get();
    if (a == nullptr || b == nullptr) return;
    const auto phase = static_cast<std::size_t>(message.phase);
    auto sendTo = [&](Collider& self, Collider& other, bool fromA) {
        // Held as references because one handler may destroy a script that is still to be called.
        std::vector<Ref<MonoBehaviour>> scripts;
        for (MonoBehaviour* script : Recipients(self)) scripts.emplace_back(script);
        // Each script in turn, while both sides are still alive.
        auto each = [&](auto handler, auto& argument) {
            for (const Ref<MonoBehaviour>& ref : scripts) {
                MonoBehaviour* script = ref.get();
                if (script == nullptr || !touch.b || !touch.a) continue;
                InvokeGuarded(*script, [&] { (script->*handler)(argument); });
            }
        };
        if (message.key.trigger) {
            each(kTriggerHandlers[phase], other);
            return;
        }
        // The touch is stored as seen from a, so b gets a mirrored copy: a relative velocity of
        // (-2, 0, 0) for a becomes (2, 0, 0) for b, and normals, impulse and collider roles turn
        // round too.
        std::vector<ContactPoint> contacts = touch.contacts;
        if (!fromA)
            for (ContactPoint& contact : contacts) {
                contact.normal = -contact.normal;
                std::swap(contact.thisCollider, contact.otherCollider);
            }
        Collision collision(Ref<Collider>(&other), fromA ? touch.relativeVelocity : -touch.relativeVelocity,
                            fromA ? touch.impulse : -touch.impulse, std::move(contacts));
        each(kCollisionHandlers[phase], collision);
    };
    sendTo(*a, *b, true);
    // The handlers on a's side may have destroyed either collider.
    if (touch.a && touch.b) sendTo(*b, *a, false);
}

}  // namespace engine::detail
