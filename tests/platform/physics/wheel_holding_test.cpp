#include "platform/physics/wheel_holding.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using engine::detail::BodyResponse;
using engine::detail::HeldContact;

constexpr btScalar kDt = 0.02f;
constexpr btScalar kMass = 6000.0f;
constexpr btScalar kCreep = -0.02f;  // m/s down the road the body would end the step at

// The test car's 6 t, 10 m body, creeping backwards along z.
BodyResponse CreepingBody() {
    BodyResponse body;
    body.linear = {0, 0, kCreep};
    body.angular = {0, 0, 0};
    body.inverseMass = 1 / kMass;
    const btScalar x = 2.5f, y = 1.6f, z = 10.0f;
    body.inverseInertia.setValue(12 / (kMass * (y * y + z * z)), 0, 0,  //
                                 0, 12 / (kMass * (x * x + z * z)), 0,  //
                                 0, 0, 12 / (kMass * (x * x + y * y)));
    return body;
}

// The rear pair, each already pushing what its own quarter of the mass needs.
std::array<HeldContact, 2> RearPair(btScalar high, btScalar groundSpeed = 0) {
    const btScalar quarter = -kCreep * kMass / 4 / kDt;
    HeldContact left{{-1.1f, -0.7f, -3.5f}, {0, 0, 1}, groundSpeed, quarter, -high, high};
    HeldContact right = left;
    right.arm.setX(1.1f);
    return {left, right};
}

// The contacts' speeds along the road once the extras are applied, as Bullet would integrate them.
std::array<btScalar, 2> SpeedsAfter(const BodyResponse& body, const std::array<HeldContact, 2>& contacts) {
    btVector3 linear = body.linear, angular = body.angular;
    for (const HeldContact& c : contacts) {
        const btVector3 impulse = c.direction * (c.extra * kDt);
        linear += impulse * body.inverseMass;
        angular += body.inverseInertia * c.arm.cross(impulse);
    }
    std::array<btScalar, 2> speeds{};
    for (std::size_t i = 0; i < contacts.size(); ++i)
        speeds[i] =
            contacts[i].direction.dot(linear + angular.cross(contacts[i].arm)) - contacts[i].groundSpeed;
    return speeds;
}

struct Case {
    const char* what;
    btScalar high;         // N each wheel may push at most
    btScalar rightHigh;    // the right wheel's, if lower
    btScalar groundSpeed;  // of the ground under both wheels
    bool leftStill, rightStill;
};

TEST(WheelHolding, HeldWheelsShareTheBodysNeedWithinTheirLimits) {
    constexpr btScalar kNone = std::numeric_limits<btScalar>::max();
    const Case cases[] = {
        {"the rear pair holds the whole body, half each", 10000, kNone, 0, true, true},
        {"a wheel at its limit leaves the rest to the other", 10000, 2000, 0, true, false},
        {"too weak a pair pushes its most and the body still moves", 2000, kNone, 0, false, false},
        {"on moving ground the wheels keep its pace and add nothing", 10000, kNone, kCreep, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BodyResponse body = CreepingBody();
        std::array<HeldContact, 2> contacts = RearPair(c.high, c.groundSpeed);
        if (c.rightHigh != kNone) contacts[1].high = c.rightHigh;
        engine::detail::ShareHolding(body, kDt, contacts);
        const std::array<btScalar, 2> speeds = SpeedsAfter(body, contacts);
        const std::array<bool, 2> still{c.leftStill, c.rightStill};
        for (std::size_t i = 0; i < 2; ++i) {
            const HeldContact& wheel = contacts[i];
            EXPECT_LE(wheel.force + wheel.extra, wheel.high + 1e-2f) << i;
            if (still[i]) {
                EXPECT_NEAR(speeds[i], 0.0f, 1e-6f) << i;
            } else {
                EXPECT_NEAR(wheel.force + wheel.extra, wheel.high, 1e-2f) << i;  // at its limit
                EXPECT_LT(speeds[i], -1e-4f) << i;
            }
        }
        if (c.groundSpeed != 0) {
            EXPECT_NEAR(contacts[0].extra, 0.0f, 1e-2f);
            EXPECT_NEAR(contacts[1].extra, 0.0f, 1e-2f);
        } else if (c.leftStill && c.rightStill) {
            // Half each: 2 e dt (1 / m + y^2 / Ixx) cancels the creep, the pitch of pushes below the
            // centre give taking part.
            const btScalar y = contacts[0].arm.y(), ixx = 1 / body.inverseInertia[0][0];
            const btScalar half = -kCreep / (2 * kDt * (1 / kMass + y * y / ixx));
            EXPECT_NEAR(contacts[0].extra, half, 1.0f);
            EXPECT_NEAR(contacts[1].extra, half, 1.0f);
        }
    }
}

}  // namespace
