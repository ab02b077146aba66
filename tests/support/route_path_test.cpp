// The route driver's geometry and planning: where a point lies along a track and to which side,
// which way and how sharply the track bends, the braking curve into a limit, and rounded corners.

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/route_path.h"
#include "tests/support/route_shapes.h"
#include "tests/support/speed_profile.h"

namespace testing_support {
namespace {

using engine::Vector2;
using engine::Vector3;

std::vector<Vector3> Points(const Route& route) {
    std::vector<Vector3> points;
    for (const Waypoint& waypoint : route) points.push_back(waypoint.position);
    return points;
}

TEST(RoutePath, SidesHeadingsAndBendsFollowTheDirectionOfTravel) {
    const RoutePath north(Points(Track({0, 0, 0}).Straight(40).route()));
    EXPECT_NEAR(north.Project({2, 10}, 0, 40).lateral, 2.0f, 1e-4f);  // +x is on the right going +z
    EXPECT_NEAR(north.Project({-2, 10}, 0, 40).lateral, -2.0f, 1e-4f);
    EXPECT_NEAR(north.Project({-2, 10}, 0, 40).distance, 10.0f, 1e-4f);
    EXPECT_NEAR(north.CurvatureAt(20), 0.0f, 1e-6f);
    const RoutePath east(Points(Track({0, 0, 0}, 90).Straight(40).route()));
    EXPECT_NEAR(east.HeadingAt(20), 3.14159265f / 2.0f, 1e-4f);

    struct Case {
        float degrees;
        float curvature;
    } const bends[] = {{90, 1.0f / 20.0f}, {-90, -1.0f / 20.0f}};
    for (const Case& c : bends) {
        const RoutePath bend(Points(Track({0, 0, 0}).Straight(20).Bend(20, c.degrees).Straight(20).route()));
        const float middle = 20.0f + 20.0f * 3.14159265f / 4.0f;
        EXPECT_NEAR(bend.CurvatureAt(middle), c.curvature, 0.05f * std::fabs(c.curvature)) << c.degrees;
    }

    EXPECT_THROW(RoutePath({{0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(RoutePath({{0, 0, 0}, {0, 3, 0}}), std::invalid_argument);  // one place on the ground
}

TEST(RoutePath, AProjectionKeepsToItsWindowWhereTheTrackPassesNearItself) {
    // Out along +z, a U-turn of 10 m radius, back along z 20 m to the right.
    const RoutePath loop(Points(Track({0, 0, 0}).Straight(100).Bend(10, 180).Straight(100).route()));
    const Vector2 nearReturn{14, 5};  // 6 m from the way back, 14 m from the way out
    EXPECT_NEAR(loop.Project(nearReturn, 0, 50).distance, 5.0f, 1e-3f);
    EXPECT_GT(loop.Project(nearReturn, 0, loop.length()).distance, 200.0f);
}

TEST(SpeedProfile, BrakesIntoALimitAtTheSetDeceleration) {
    constexpr float kDeceleration = 2.0f;
    const SpeedProfile profile(
        200, [](float s) { return s >= 100.0f && s < 101.0f ? 0.0f : 10.0f; }, kDeceleration);
    for (const float before : {1.0f, 4.0f, 16.0f}) {
        EXPECT_NEAR(profile.At(100.0f - before), std::sqrt(2.0f * kDeceleration * before), 1e-3f) << before;
    }
    EXPECT_FLOAT_EQ(profile.At(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(profile.At(150.0f), 10.0f);  // no need to plan speeding up
    EXPECT_LT(profile.SlopeAt(96.5f), 0.0f);
}

TEST(RoundCorners, PutsAnArcIntoEachCornerButAStop) {
    Route corners{
        {{0, 0, 0}}, {{0, 0, 100}, 6.0f}, {{100, 0, 100}}, {{100, 0, 0}, {}, RouteStop{}}, {{200, 0, 0}}};
    const Route rounded = RoundCorners(corners, 15.0f);
    const RoutePath path(Points(rounded));
    EXPECT_EQ(rounded.front().position, corners.front().position);
    EXPECT_EQ(rounded.back().position, corners.back().position);
    // The first corner's arc starts one radius before it (a right angle), at the corner's speed.
    EXPECT_NEAR(path.CurvatureAt(100.0f), 1.0f / 15.0f, 0.1f / 15.0f);
    EXPECT_EQ(rounded[1].position, (Vector3{0, 0, 85}));
    EXPECT_EQ(rounded[1].speed, 6.0f);
    // The stop stays where it is, sharp.
    int stops = 0;
    for (const Waypoint& waypoint : rounded) {
        if (!waypoint.stop) continue;
        ++stops;
        EXPECT_EQ(waypoint.position, (Vector3{100, 0, 0}));
    }
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace testing_support
