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

// The rear pair on level ground, each already pushing what its own quarter of the mass needs.
std::array<HeldContact, 2> RearPair(btScalar high, btScalar groundSpeed = 0) {
    const btScalar quarter = -kCreep * kMass / 4 / kDt;
    HeldContact left{{-1.1f, -0.7f, -3.5f}, {0, 0, 1}, {0, 1, 0}, groundSpeed, quarter, -high, high};
    HeldContact right = left;
    right.arm.setX(1.1f);
    return {left, right};
}

// The contacts' speeds along the road once the extras are applied: the body slides and turns about
// the vertical (its inertia there m (x^2 + z^2) / 12) as the extras push it.
std::array<btScalar, 2> SpeedsAfter(const BodyResponse& body, const std::array<HeldContact, 2>& contacts) {
    btVector3 linear = body.linear;
    btScalar turn = body.angular.y();
    for (const HeldContact& c : contacts) {
        linear += c.direction * (c.extra * kDt * body.inverseMass);
        turn += body.inverseInertia[1][1] * c.arm.cross(c.direction).y() * c.extra * kDt;
    }
    std::array<btScalar, 2> speeds{};
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const HeldContact& c = contacts[i];
        speeds[i] = c.direction.dot(linear) + turn * c.arm.cross(c.direction).y() - c.groundSpeed;
    }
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
            // The pair takes what is left of the body's momentum, m v / dt, half each.
            EXPECT_NEAR(contacts[0].extra, -kCreep * kMass / 2 / kDt, 0.5f);
            EXPECT_NEAR(contacts[1].extra, -kCreep * kMass / 2 / kDt, 0.5f);
        }
    }
}

// Four held wheels: more holds than the body has ways to move in the plane. The body stops at
// every contact and the wheels share the need without pushing against each other (which would only
// tilt the body): their forces add up to the body's momentum with nothing cancelled. Straight, each
// takes a quarter; with the front pair steered, whose push would also shove the body sideways, the
// rear pair takes it all.
TEST(WheelHolding, FourHeldWheelsShareTheNeedWithoutFightingEachOther) {
    for (const float steer : {0.0f, 15.0f}) {
        SCOPED_TRACE(steer);
        const BodyResponse body = CreepingBody();
        const btVector3 front = btVector3(0, 0, 1).rotate({0, 1, 0}, steer * SIMD_RADS_PER_DEG);
        const btScalar quarter = -kCreep * kMass / 4 / kDt;
        std::array<HeldContact, 4> contacts{{
            {{-1.1f, -0.68f, 3.5f}, front, {0, 1, 0}, 0, quarter, -10000, 10000},
            {{1.1f, -0.68f, 3.5f}, front, {0, 1, 0}, 0, quarter, -10000, 10000},
            {{-1.1f, -0.71f, -3.5f}, {0, 0, 1}, {0, 1, 0}, 0, quarter, -10000, 10000},
            {{1.1f, -0.71f, -3.5f}, {0, 0, 1}, {0, 1, 0}, 0, quarter, -10000, 10000},
        }};
        engine::detail::ShareHolding(body, kDt, contacts);
        btVector3 linear = body.linear, net(0, 0, 0);
        btScalar turn = 0, pushed = 0;
        for (const HeldContact& c : contacts) {
            linear += c.direction * (c.extra * kDt / kMass);
            turn += body.inverseInertia[1][1] * c.arm.cross(c.direction).y() * c.extra * kDt;
            net += c.direction * c.extra;
            pushed += btFabs(c.extra);
        }
        EXPECT_NEAR(linear.length(), 0.0f, 1e-6f);  // stopped: no slide
        EXPECT_NEAR(turn, 0.0f, 1e-6f);             // and no turn
        const btScalar need = -kCreep * kMass / kDt;
        EXPECT_NEAR(net.length(), need, 0.5f);
        EXPECT_LT(pushed, 1.001f * need);
        if (steer == 0.0f) {
            for (const HeldContact& c : contacts) EXPECT_NEAR(c.extra, need / 4, 0.5f);
        }
    }
}

}  // namespace
