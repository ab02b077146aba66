/*
 * Checks vector comparison, angles, projections and movement towards a target. Equality between
 * vectors has a small tolerance, which the first test pins down and the later exact-looking
 * comparisons rely on. Movement and interpolation are tested at their ends as well, where a step
 * could overshoot or a direction is undefined.
 */
#include "platform/core/math/vector3.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/math/mathf.h"
#include "tests/platform/core/math/printers.h"

using engine::Mathf;
using engine::Vector3;

namespace {

TEST(Vector3, EqualityToleratesDifferencesBelow1e5) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));
    // A vector this short is treated as having no direction and normalizes to zero.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
}

TEST(Vector3, CrossAndSignedAngleAreLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Turning forward to right about up is a positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    // A zero vector has no angle to anything; the result is 0, not NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The length 2 of the axis must not affect the result.
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    // What Project keeps, (0, 4, 0), is exactly what is removed here.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 2, 0}), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(v * 10, 2).magnitude(), 2.0f);
}

TEST(Vector3, MoveTowardsAndSmoothDampStopAtTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // Only 1 is left to go, so the step of 3 is cut short.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), Vector3(10, 0, 0));

    const Vector3 target{4, -2, 7};
    Vector3 position;
    // Already heading at the target fast enough to pass it without the stop.
    Vector3 velocity = target * 10;
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
        // Negative once the position has passed the target along its direction; the small
        // allowance is for rounding.
        EXPECT_GE(Vector3::Dot(target - position, target), -1e-4f) << "overshoot at frame " << frame;
    }
    EXPECT_EQ(position, target);
}

TEST(Vector3, SlerpTurnsEvenlyAndBlendsTheLength) {
    // The direction is halfway, at 45 degrees, and the length is halfway between 1 and 2.
    EXPECT_EQ(Vector3::Slerp({1, 0, 0}, {0, 2, 0}, 0.5f), Vector3(0.70710678f, 0.70710678f, 0) * 1.5f);
    const Vector3 third = Vector3::Slerp({0, 0, 3}, {3, 0, 0}, 1.0f / 3.0f);
    EXPECT_NEAR(Vector3::Angle(third, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(third.magnitude(), 3.0f, 1e-5f);
    // Clamped, nearly parallel and zero-length ends.
    EXPECT_EQ(Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 2.0f), Vector3(0, 1, 0));
    // Half of the 0.0005 radian angle times the length 1.5 gives y = 0.000375; a straight blend
    // would give 0.0005.
    EXPECT_EQ(Vector3::Slerp({1, 0, 0}, {2, 0.001f, 0}, 0.5f), Vector3(1.5f, 0.000375f, 0));
    // With no direction to turn from, the blend is linear: 4 * 0.25 = 1.
    EXPECT_EQ(Vector3::Slerp(Vector3::zero, {4, 0, 0}, 0.25f), Vector3(1, 0, 0));
    // Opposite vectors pass through a perpendicular direction.
    const Vector3 half = Vector3::Slerp({2, 0, 0}, {-2, 0, 0}, 0.5f);
    // Many perpendicular directions would do, so only the length and the vanished x are checked.
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(half.x, 0.0f, 1e-5f);
}

TEST(Vector3, IndexOutsideXyzThrows) {
    Vector3 v{1, 2, 3};
    // Indexing gives access to the component itself, so this writes z.
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
}

}  // namespace
