/*
 * Measures a polyline by arc length and gives it a smoothed heading and a signed curvature. The
 * constructor does the summing once; the turns come last because they are built from both the
 * distances and the segment headings. The queries only read those tables: SegmentAt finds the leg
 * holding an arc length, and BendAt, PointAt and Project work from that leg. HeadingAt and
 * CurvatureAt are two parts of one BendAt answer, so they agree on where a bend starts and ends.
 */
#include "tests/support/route_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace testing_support {
namespace {

using engine::Vector2;

// How far either side of a point its turn is spread, at most (metres): enough that a corner reads
// as a short bend, never more than half a leg, so that the points along a bend read as an arc.
constexpr float kTurnSpread = 3.0f;

}  // namespace

float HeadingOf(Vector2 direction) {
    // x goes first so that the angle runs from +y (world z) towards +x: (1, 0) gives pi/2.
    return std::atan2(direction.x, direction.y);
}

float WrapRadians(float radians) {
    constexpr float kPi = 3.14159265f;
    while (radians > kPi) radians -= 2.0f * kPi;
    while (radians < -kPi) radians += 2.0f * kPi;
    return radians;
}

RoutePath::RoutePath(const std::vector<engine::Vector3>& points) {
    if (points.size() < 2) throw std::invalid_argument("a route needs two points at least");
    float along = 0.0f;
    for (const engine::Vector3& point : points) {
        const Vector2 ground = Ground(point);
        if (!points_.empty()) {
            const float step = Vector2::Distance(points_.back(), ground);
            // PointAt and Project divide by a leg's length, so no leg may be near zero.
            if (step < 1e-3f) throw std::invalid_argument("two route points in a row at one place");
            along += step;
        }
        points_.push_back(ground);
        distances_.push_back(along);
    }
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        headings_.push_back(HeadingOf(points_[i + 1] - points_[i]));
    turns_.resize(points_.size());
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        Turn& turn = turns_[i];
        turn.before = std::min(0.5f * (distances_[i] - distances_[i - 1]), kTurnSpread);
        turn.after = std::min(0.5f * (distances_[i + 1] - distances_[i]), kTurnSpread);
        // The wrap picks the short way round: from 170 to -170 degrees the difference is -340,
        // which becomes a right turn of 20. Points 4 m apart on a 20 m circle turn about 0.2 rad
        // each over 2 + 2 m, giving 1/20.
        turn.curvature = WrapRadians(headings_[i] - headings_[i - 1]) / (turn.before + turn.after);
    }
}

RoutePath::Bend RoutePath::BendAt(float s) const {
    const std::size_t i = SegmentAt(s);
    s = std::clamp(s, 0.0f, length());
    const float intoSegment = s - distances_[i];
    const float toSegmentEnd = distances_[i + 1] - s;
    // At the point itself this gives the same direction as the entering branch does at its end, so
    // the heading has no jump from leg to leg.
    if (i > 0 && intoSegment < turns_[i].after) {  // leaving the turn at the segment's start
        return {headings_[i] - turns_[i].curvature * (turns_[i].after - intoSegment), turns_[i].curvature};
    }
    const std::size_t next = i + 1;
    if (next + 1 < points_.size() && toSegmentEnd < turns_[next].before) {  // entering the next turn
        return {headings_[i] + turns_[next].curvature * (turns_[next].before - toSegmentEnd),
                turns_[next].curvature};
    }
    return {headings_[i], 0.0f};
}

std::size_t RoutePath::SegmentAt(float s) const {
    // With distances 0, 10, 25, s = 10 gives segment 1, the leg that starts there. The bounds keep
    // s below 0 on segment 0 and s = 25 on segment 1, so i + 1 is a valid point.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), s);
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - distances_.begin(), 1));
    return std::min(index, points_.size() - 1) - 1;
}

RoutePath::Projection RoutePath::Project(Vector2 point, float from, float to) const {
    from = std::clamp(from, 0.0f, length());
    to = std::clamp(to, from, length());
    Projection best;
    float bestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = SegmentAt(from); i + 1 < points_.size() && distances_[i] <= to; ++i) {
        const Vector2 a = points_[i];
        const Vector2 along = points_[i + 1] - a;
        const float span = distances_[i + 1] - distances_[i];
        const float lower = std::max(from - distances_[i], 0.0f);
        const float upper = std::min(to - distances_[i], span);
        // t is in metres along the leg, held to the part of it inside the window; t / span is the
        // fraction.
        const float t = std::clamp(Vector2::Dot(point - a, along) / span, lower, upper);
        const Vector2 offset = point - (a + along * (t / span));
        if (offset.sqrMagnitude() < bestSquared) {
            bestSquared = offset.sqrMagnitude();
            const Vector2 right{along.y / span, -along.x / span};
            best = {distances_[i] + t, Vector2::Dot(offset, right)};
        }
    }
    return best;
}

Vector2 RoutePath::PointAt(float s) const {
    s = std::clamp(s, 0.0f, length());
    const std::size_t i = SegmentAt(s);
    const float t = (s - distances_[i]) / (distances_[i + 1] - distances_[i]);
    return points_[i] + (points_[i + 1] - points_[i]) * t;
}

float RoutePath::HeadingAt(float s) const {
    return WrapRadians(BendAt(s).heading);
}

float RoutePath::CurvatureAt(float s) const {
    return BendAt(s).curvature;
}

}  // namespace testing_support
