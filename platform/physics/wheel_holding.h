#pragma once
// Internal: the wheels whose brakes hold them still share the holding of their body. The tyre model
// sizes a held wheel's sticking force by that wheel's own share of the body's mass, which holds the
// body only when every wheel is held; with some wheels rolling free (a handbrake on the rear axle)
// the held ones must take the whole body's need between them. Given the body's velocities at the
// end of the step with every force known so far, this finds the extra forward force of each held
// wheel that leaves the body still along the road at every held contact (projected Gauss-Seidel
// on the contacts' impulses), each wheel within the range its brake and grip allow.

#include <btBulletDynamicsCommon.h>

#include <span>

namespace engine::detail {

// How a body moves at the end of the step and how it answers a force, as Bullet integrates it.
struct BodyResponse {
    btVector3 linear;   // velocities at the end of the step with the forces so far
    btVector3 angular;  // world frame
    btScalar inverseMass = 0;
    btVector3 linearFactor{1, 1, 1};
    btVector3 angularFactor{1, 1, 1};
    btMatrix3x3 inverseInertia;  // world frame
};

struct HeldContact {
    btVector3 arm;               // from the centre of mass to where the tyre force acts, world
    btVector3 direction;         // the wheel's rolling direction along the ground, unit
    btScalar groundSpeed = 0;    // the ground's own speed along `direction` there
    btScalar force = 0;          // N along `direction` the wheel gives so far
    btScalar low = 0, high = 0;  // N: the range of `force` its brake and grip allow
    btScalar extra = 0;          // out: N to add along `direction`
};

// Sets each contact's `extra`; the caller applies the forces.
void ShareHolding(const BodyResponse& body, btScalar dt, std::span<HeldContact> contacts);

}  // namespace engine::detail
