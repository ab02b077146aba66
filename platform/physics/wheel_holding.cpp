#include "platform/physics/wheel_holding.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Speed (m/s) at the contacts under which the body counts as held.
constexpr btScalar kSpeedTolerance = 1e-7f;
// Ways the body moves in the plane of the ground as the contacts see it: two to slide and one to
// turn, and one more where the contacts' grounds lie in different planes.
constexpr int kPlaneFreedoms = 4;

// The body in the plane: its velocity and its turn about the normal, and how impulses change them.
struct Plane {
    btVector3 normal;
    btScalar inverseTurnInertia;  // rad/s per N m s about the normal
};

// The speeds along their directions that the impulses `of(contact)` (N s) give the contacts, from
// `linear` and `turn` (rad/s about the normal), written by `to(contact, speed)`.
template <typename Of, typename To>
void SpeedsFrom(const Plane& plane, std::span<HeldContact> contacts, btVector3 linear, btScalar turn, Of of,
                To to) {
    for (const HeldContact& contact : contacts) {
        linear += contact.work.kick * of(contact);
        turn += plane.inverseTurnInertia * contact.work.lever * of(contact);
    }
    for (HeldContact& contact : contacts)
        to(contact, contact.direction.dot(linear) + turn * contact.work.lever - contact.groundSpeed);
}

// Solves for the unpinned contacts' impulses that stop the body at every unpinned contact, the
// pinned ones' kept. The contacts' speeds answer impulses through a symmetric, semi-definite
// matrix of rank kPlaneFreedoms at most, so conjugate gradients from zero reach its least-impulse
// solution within as many iterations; a second pass takes up what rounding left.
void SolveFree(const Plane& plane, const BodyResponse& body, btScalar dt, std::span<HeldContact> contacts) {
    auto free = [](const HeldContact& c) { return !c.work.pinned; };
    for (HeldContact& contact : contacts)
        if (free(contact)) contact.extra = 0;
    const btScalar turn = plane.normal.dot(body.angular);
    for (int pass = 0; pass < 2; ++pass) {
        SpeedsFrom(
            plane, contacts, body.linear, turn, [&](const HeldContact& c) { return c.extra * dt; },
            [&](HeldContact& c, btScalar speed) { c.work.residual = c.work.search = free(c) ? -speed : 0; });
        btScalar squared = 0;
        for (const HeldContact& contact : contacts) squared += contact.work.residual * contact.work.residual;
        for (int i = 0; i < kPlaneFreedoms && squared > kSpeedTolerance * kSpeedTolerance; ++i) {
            SpeedsFrom(
                plane, contacts, btVector3(0, 0, 0), 0, [](const HeldContact& c) { return c.work.search; },
                [&](HeldContact& c, btScalar speed) { c.work.product = free(c) ? speed : 0; });
            btScalar curvature = 0;
            for (const HeldContact& contact : contacts)
                curvature += contact.work.search * contact.work.product;
            if (!(curvature > 0)) break;
            const btScalar step = squared / curvature;
            btScalar next = 0;
            for (HeldContact& contact : contacts) {
                contact.extra += step * contact.work.search / dt;
                contact.work.residual -= step * contact.work.product;
                next += contact.work.residual * contact.work.residual;
            }
            for (HeldContact& contact : contacts)
                contact.work.search = contact.work.residual + (next / squared) * contact.work.search;
            squared = next;
        }
        if (squared <= kSpeedTolerance * kSpeedTolerance) return;
    }
}

}  // namespace

void ShareHolding(const BodyResponse& body, btScalar dt, std::span<HeldContact> contacts) {
    btVector3 normal(0, 0, 0);
    for (const HeldContact& contact : contacts) normal += contact.normal;
    if (!(normal.length2() > 0) || !(dt > 0)) {
        for (HeldContact& contact : contacts) contact.extra = 0;
        return;
    }
    normal.normalize();
    const Plane plane{normal, normal.dot(body.inverseInertia * (normal * body.angularFactor))};
    for (HeldContact& contact : contacts) {
        contact.extra = 0;
        contact.work.pinned = false;
        contact.work.kick = contact.direction * body.linearFactor * body.inverseMass;
        contact.work.lever = normal.dot(contact.arm.cross(contact.direction));
    }
    // A wheel asked for more than it can give is pinned at the end of its range and the rest are
    // solved again without it; each round pins one more wheel or ends.
    for (std::size_t round = 0; round <= contacts.size(); ++round) {
        SolveFree(plane, body, dt, contacts);
        HeldContact* worst = nullptr;
        btScalar worstBeyond = 0;
        for (HeldContact& contact : contacts) {
            if (contact.work.pinned) continue;
            const btScalar total = contact.force + contact.extra;
            const btScalar beyond = std::max(contact.low - total, total - contact.high);
            if (beyond > worstBeyond) {
                worstBeyond = beyond;
                worst = &contact;
            }
        }
        if (worst == nullptr) return;
        worst->extra = std::clamp(worst->force + worst->extra, worst->low, worst->high) - worst->force;
        worst->work.pinned = true;
    }
}

}  // namespace engine::detail
