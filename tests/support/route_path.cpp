#include "tests/support/route_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace testing_support {
namespace {

using engine::Vector2;

// Half the span over which heading and curvature are measured.
constexpr float kHeadingSpan = 1.5f;
constexpr float kCurvatureSpan = 3.0f;

float HeadingOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y);
}

float Wrap(float radians) {
    constexpr float kPi = 3.14159265f;
    while (radians > kPi) radians -= 2.0f * kPi;
    while (radians < -kPi) radians += 2.0f * kPi;
    return radians;
}

}  // namespace

RoutePath::RoutePath(const std::vector<engine::Vector3>& points) {
    if (points.size() < 2) throw std::invalid_argument("a route needs two points at least");
    float along = 0.0f;
    for (const engine::Vector3& point : points) {
        const Vector2 ground = Ground(point);
        if (!points_.empty()) {
            const float step = Vector2::Distance(points_.back(), ground);
            if (step < 1e-3f) throw std::invalid_argument("two route points in a row at one place");
            along += step;
        }
        points_.push_back(ground);
        distances_.push_back(along);
    }
}

std::size_t RoutePath::SegmentAt(float s) const {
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
    const float from = std::clamp(s - kHeadingSpan, 0.0f, std::max(length() - 2.0f * kHeadingSpan, 0.0f));
    const Vector2 chord = PointAt(from + 2.0f * kHeadingSpan) - PointAt(from);
    // A track shorter than the span: its overall direction.
    return HeadingOf(chord.sqrMagnitude() > 1e-8f ? chord : points_.back() - points_.front());
}

float RoutePath::CurvatureAt(float s) const {
    const float before = std::max(s - kCurvatureSpan, 0.0f);
    const float after = std::min(s + kCurvatureSpan, length());
    if (after - before < kCurvatureSpan) return 0.0f;
    return Wrap(HeadingAt(after) - HeadingAt(before)) / (after - before);
}

}  // namespace testing_support
