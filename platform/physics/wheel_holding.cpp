#include "platform/physics/wheel_holding.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Sweeps stop once none changes a contact's speed by more than this (m/s), or after kMaxSweeps.
// Two held wheels side by side push much the same body, so each sweep settles only about a third
// of what is left of their shares; some twenty sweeps hold a bus to a micron per second.
constexpr btScalar kSpeedTolerance = 1e-6f;
constexpr int kMaxSweeps = 64;

// The change of the body's velocities per newton second along `direction` at `arm`, as
// btRigidBody::applyImpulse makes it.
struct Kick {
    btVector3 linear;
    btVector3 angular;
};
Kick UnitKick(const BodyResponse& body, const btVector3& arm, const btVector3& direction) {
    const btVector3 impulse = direction * body.linearFactor;
    return {impulse * body.inverseMass, body.inverseInertia * (arm.cross(impulse) * body.angularFactor)};
}

}  // namespace

void ShareHolding(const BodyResponse& body, btScalar dt, std::span<HeldContact> contacts) {
    btVector3 linear = body.linear, angular = body.angular;
    for (HeldContact& contact : contacts) contact.extra = 0;
    if (!(dt > 0)) return;
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        btScalar largest = 0;
        for (HeldContact& contact : contacts) {
            const Kick kick = UnitKick(body, contact.arm, contact.direction);
            // m/s along the direction per newton second there; never negative for a real body.
            const btScalar give = contact.direction.dot(kick.linear + kick.angular.cross(contact.arm));
            if (!(give > 0)) continue;
            const btScalar speed =
                contact.direction.dot(linear + angular.cross(contact.arm)) - contact.groundSpeed;
            const btScalar wanted = contact.force + contact.extra - speed / (give * dt);
            const btScalar extra = std::clamp(wanted, contact.low, contact.high) - contact.force;
            const btScalar impulse = (extra - contact.extra) * dt;
            contact.extra = extra;
            linear += kick.linear * impulse;
            angular += kick.angular * impulse;
            largest = std::max(largest, btFabs(impulse) * give);
        }
        if (largest <= kSpeedTolerance) break;
    }
}

}  // namespace engine::detail
