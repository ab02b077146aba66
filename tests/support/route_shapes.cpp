/*
 * Generates waypoint lists from straights, arcs and corners. Track is a pen with a position and a
 * heading: Straight moves it along the heading, Bend swings both round a circle, and each adds the
 * points it passes, so the order of calls is the shape of the route. RoundCorners draws each arc
 * with a short-lived Track and joins the pieces through Append.
 */
#include "tests/support/route_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/mathf.h"

namespace testing_support {
namespace {

using engine::Mathf;
using engine::Vector3;

// Metres between the points of a straight or a bend.
constexpr float kSpacing = 4.0f;
// A corner turning less than this (degrees) is left as it is.
constexpr float kStraightEnough = 1.0f;

Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0.0f, v.z}.normalized();
}

void Append(Route& route, const Waypoint& waypoint) {
    const Vector3 gap = waypoint.position - route.back().position;
    // Points within 1 cm are merged, as when two arcs meet half way along a leg; RoutePath throws
    // on a repeated point. The route must already hold a point.
    if (gap.x * gap.x + gap.z * gap.z < 1e-4f) return;  // the same place on the ground
    route.push_back(waypoint);
}

}  // namespace

Track::Track(Vector3 start, float heading) : at_(start), heading_(heading) {
    route_.push_back({start});
}

Vector3 Track::Direction() const {
    return {std::sin(heading_ * Mathf::Deg2Rad), 0.0f, std::cos(heading_ * Mathf::Deg2Rad)};
}

Vector3 Track::Right() const {
    return {std::cos(heading_ * Mathf::Deg2Rad), 0.0f, -std::sin(heading_ * Mathf::Deg2Rad)};
}

Track& Track::Straight(float length) {
    for (float done = 0.0f; done < length;) {
        // The last step takes what is left: a length of 10 adds points at 4, 8 and 10.
        const float step = std::min(kSpacing, length - done);
        at_ = at_ + Direction() * step;
        route_.push_back({at_});
        done += step;
    }
    return *this;
}

Track& Track::Bend(float radius, float degrees) {
    const float length = radius * std::fabs(degrees) * Mathf::Deg2Rad;
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSpacing)));
    const float side = degrees > 0.0f ? 1.0f : -1.0f;
    const Vector3 centre = at_ + Right() * (side * radius);
    const float from = heading_;
    for (int i = 1; i <= steps; ++i) {
        // The heading is set before the position because Right() reads it. Each point is taken
        // from the fixed centre, so errors do not add up: a radius of 20 over 90 degrees is 31.4
        // m, hence 8 steps of 11.25 degrees.
        heading_ = from + degrees * static_cast<float>(i) / static_cast<float>(steps);
        at_ = centre - Right() * (side * radius);
        route_.push_back({at_});
    }
    return *this;
}

Track& Track::Stop(RouteStop stop) {
    route_.back().stop = std::move(stop);
    return *this;
}

Track& Track::Speed(float metresPerSecond) {
    route_.back().speed = metresPerSecond;
    return *this;
}

Route RoundCorners(const Route& corners, float radius) {
    if (corners.size() < 3) return corners;
    Route rounded{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Waypoint& corner = corners[i];
        const Vector3 before = corners[i - 1].position, at = corner.position, after = corners[i + 1].position;
        const Vector3 in = Flat(at - before), out = Flat(after - at);
        // Right turns positive: from +z towards +x.
        const float turn = std::atan2(in.z * out.x - in.x * out.z, Vector3::Dot(in, out)) * Mathf::Rad2Deg;
        // Leaving near-straight corners out also keeps half, a divisor below, away from zero.
        if (corner.stop || std::fabs(turn) < kStraightEnough) {
            Append(rounded, corner);
            continue;
        }
        const float half = std::tan(std::fabs(turn) * 0.5f * Mathf::Deg2Rad);
        const auto legLength = [](Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); };
        const float tangent =
            std::min({radius * half, legLength(before, at) * 0.5f, legLength(at, after) * 0.5f});
        // The radius shrinks with the tangent: at a right angle half is 1, so a radius of 15
        // starts 15 m before the corner, but a 20 m leg cuts both to 10.
        Track arc(at - in * tangent, std::atan2(in.x, in.z) * Mathf::Rad2Deg);
        arc.Bend(tangent / half, turn);
        Waypoint entry = arc.route().front();
        entry.speed = corner.speed;
        Append(rounded, entry);
        for (std::size_t k = 1; k < arc.route().size(); ++k) Append(rounded, arc.route()[k]);
    }
    Append(rounded, corners.back());
    return rounded;
}

}  // namespace testing_support
