/*
 * Checks the rotation conventions: which way angles turn, the order of Euler axes and the form in
 * which angles are read back. Most comparisons apply the rotation to vectors or compare the
 * rotated basis, because a quaternion and its negative stand for the same rotation. The remaining
 * tests cover building rotations from directions, interpolation and inverses, with the degenerate
 * inputs each of these has.
 */
#include "platform/core/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/platform/core/math/printers.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Same rotation, whatever the sign of the quaternion: the rotated basis must agree.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // Three axes are needed because a single one would not show a turn about itself.
    for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        EXPECT_LT(Vector3::Distance(a * axis, b * axis), tolerance) << a.ToString() << " vs " << b.ToString();
    }
}

TEST(Quaternion, EulerTurnsBasisVectorsLeftHanded) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // A yaw of 90 takes forward to right, a pitch of 90 takes forward down, and a roll of 90 takes
    // right up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, {{0, 90, 0}, Vector3::right, Vector3::back},
        {{0, -90, 0}, Vector3::forward, Vector3::left}, {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},    {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},       {{0, 180, 0}, Vector3::forward, Vector3::back},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected) << c.euler.ToString();
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // In a product the rightmost factor acts first, so z stands last here.
    const Quaternion zxy = Quaternion::AngleAxis(40, Vector3::up) *
                           Quaternion::AngleAxis(30, Vector3::right) *
                           Quaternion::AngleAxis(50, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(30, 40, 50), zxy);
    // Applied one after the other to a vector: z first, then x, then y.
    const Vector3 v{0.3f, -0.5f, 0.8f};
    const Vector3 stepwise =
        Quaternion::Euler(0, 40, 0) * (Quaternion::Euler(30, 0, 0) * (Quaternion::Euler(0, 0, 50) * v));
    EXPECT_EQ(Quaternion::Euler(30, 40, 50) * v, stepwise);
    // Any other order is a different rotation.
    const Quaternion xyz = Quaternion::AngleAxis(50, Vector3::forward) *
                           Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right);
    // Guards the check above: if the order made no difference for these angles, that check would
    // prove nothing.
    EXPECT_GT(Quaternion::Angle(Quaternion::Euler(30, 40, 50), xyz), 1.0f);
}

TEST(Quaternion, EulerAnglesAreCanonicalInZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // Negative angles come back wrapped, so -30 reads as 330, and whole turns vanish, so 370 reads
    // as 10. In the two lock rows 30 - 45 = -15 reads as 345, and 30 + 45 gives 75.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-30, -40, -50}, {330, 320, 310}},
        {{-10, 370, 720}, {350, 10, 0}},
        {{10, 200, 300}, {10, 200, 300}},
        {{89, 10, 20}, {89, 10, 20}},
        // Just below zero, which in float rounds up to 360 once wrapped.
        {{0, -1e-6f, 0}, {0, 0, 0}},
        // x beyond 90 is read back as the same rotation with x in [270, 360) u [0, 90].
        {{100, 0, 0}, {80, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // At the lock, z is folded into y: x = 90 turns by y - z, x = 270 by y + z.
        {{90, 30, 45}, {90, 345, 0}},
        {{270, 30, 45}, {270, 75, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << c.in.ToString();
            // The upper end is excluded: a full turn has to read as 0, never as 360.
            EXPECT_LT(e[i], 360.0f) << c.in.ToString();
        }
        EXPECT_LT(Vector3::Distance(e, c.expected), 2e-3f) << c.in.ToString() << " -> " << e.ToString();
    }
}

TEST(Quaternion, EulerAnglesRoundTripNearGimbalLock) {
    // With x close to 90 or 270 the y and z turns share almost one axis, so many pairs describe
    // the same rotation. Only the rotation is compared after the round trip, not the angles.
    const Vector3 angles[] = {{89.9f, 30, 45}, {89.999f, 120, 300}, {89.99999f, 30, 45},
                              {90, 0, 90},     {-89.95f, 10, 20},   {270.001f, 5, 5},
                              {45, 45, 45},    {0.001f, 0, 180},    {359.99f, 359.99f, 359.99f}};
    for (const Vector3& in : angles) {
        const Quaternion q = Quaternion::Euler(in);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(Quaternion, LookRotationPointsForwardKeepsUpOnTop) {
    const Vector3 directions[] = {
        Vector3::forward, Vector3::right, Vector3::back, {1, 2, 3}, {-0.2f, -0.9f, 0.1f}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_EQ(q * Vector3::forward, d.normalized()) << d.ToString();
        // A level right axis means no roll, and the next check rules out the upside-down solution,
        // which has a level right axis too.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f) << d.ToString();
        EXPECT_GT(Vector3::Dot(q * Vector3::up, Vector3::up), 0.0f) << d.ToString();
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
    // A given up direction replaces the default one.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
    // A zero vector names no direction, so the result is identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Forward parallel to up still faces the way asked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
}

TEST(Quaternion, FromToRotationMapsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Includes equal, opposite and unequally long vectors. Opposite ones have no single turning
    // axis, so the test asks only where the first vector ends up.
    const Case cases[] = {{Vector3::forward, Vector3::right}, {{1, 2, 3}, {-3, 0.5f, 2}},
                          {Vector3::up, Vector3::up},         {Vector3::right, Vector3::left},
                          {Vector3::up, {0, -2, 0}},          {{1, 1, 0}, {-1, -1, 0}}};
    for (const Case& c : cases) {
        // Both sides are normalized because a rotation cannot change length.
        EXPECT_EQ(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized())
            << c.from.ToString() << " -> " << c.to.ToString();
    }
}

TEST(Quaternion, SlerpFollowsTheShorterArc) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::up);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up));
    // Slerp clamps the factor 2 to 1 and stops at b, while the unclamped form goes on to 2 * 90 =
    // 180 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::up));
    // 10 and 350 degrees meet through 0, not through 180, whichever sign the quaternions carry.
    const Quaternion from = Quaternion::AngleAxis(10, Vector3::up);
    // These two quaternions have a negative dot product, so blending them without flipping one
    // sign would go the long way round.
    const Quaternion to = Quaternion::AngleAxis(350, Vector3::up);
    ExpectSameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::identity);
    ExpectSameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::identity);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 120, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    // 120 - 30 leaves 90 degrees, so the step went straight towards the target.
    EXPECT_NEAR(Quaternion::Angle(step, to), 90.0f, 1e-2f);
    // A limit above the remaining 120 degrees lands on the target and does not pass it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
}

TEST(Quaternion, InverseAndAngleAxisRoundTrip) {
    const Quaternion q = Quaternion::Euler(20, -70, 135);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    const Vector3 v{1, -2, 0.5f};
    // The inverse acts after q and brings the vector back.
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(75, Vector3{1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    // The axis comes back with unit length although (1, 1, 0) went in.
    EXPECT_EQ(axis, Vector3(1, 1, 0).normalized());
    // Angle reports the shorter way: 360 - 200 = 160.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 200)), 160.0f, 1e-3f);
}

}  // namespace
