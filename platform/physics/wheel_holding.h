#pragma once
// Internal: the wheels whose brakes hold them still share the holding of their body. The tyre model
// sizes a held wheel's sticking force by that wheel's own share of the body's mass, which holds the
// body only when every wheel is held; with some wheels rolling free (a handbrake on the rear axle)
// the held ones must take the whole body's need between them. Given the body's velocities at the
// end of the step with every force known so far, this finds the extra forward force of each held
// wheel that stops the body's motion along the ground at every held contact, each wheel within the
// range its brake and grip allow.
//
// The body is seen in the ground's plane (the mean of the held contacts' normals): its mass, and
// its inertia about the normal. Its pitch and roll are the suspension's: forces along the ground
// that had to tilt the body to stop a contact would be large and fight each other. Where more
// wheels hold than the body has ways to move in the plane (four wheels), the least total of extra
// force is taken, shared as evenly as their places allow.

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
    btVector3 normal;            // the ground's, unit
    btScalar groundSpeed = 0;    // the ground's own speed along `direction` there
    btScalar force = 0;          // N along `direction` the wheel gives so far
    btScalar low = 0, high = 0;  // N: the range of `force` its brake and grip allow
    btScalar extra = 0;          // out: N to add along `direction`

    // ShareHolding's own working values.
    struct Work {
        btVector3 kick{0, 0, 0};  // the body's velocity per newton second along `direction` here
        btScalar lever = 0;       // m: turn about the normal per unit of angular impulse, here
        btScalar residual = 0, search = 0, product = 0;  // of the conjugate gradients
        bool pinned = false;                             // at an end of its range
    } work;
};

// Sets each contact's `extra`; the caller applies the forces.
void ShareHolding(const BodyResponse& body, btScalar dt, std::span<HeldContact> contacts);

}  // namespace engine::detail
