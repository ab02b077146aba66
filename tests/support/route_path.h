#pragma once
// RoutePath: the ground track of a route, the polyline through its waypoints, with what a driver
// asks of it: where along it a point lies (arc length and lateral offset), its heading and its
// curvature there. Geometry is on the ground plane (world x and z; heights play no part).
// Conventions: headings in radians clockwise from +z seen from above (so towards +x is +pi/2),
// curvature the heading's change per metre (positive where the track bends right), lateral offsets
// positive to the right of the direction of travel. The heading turns at each point steadily over a
// few metres either side of it (never more than half way along the legs), so the points along a
// bend read as an arc of its radius and a sharp corner as a short, tight bend rather than a kink.

#include <cstddef>
#include <vector>

#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"

namespace testing_support {

// A world point on the ground plane.
inline engine::Vector2 Ground(engine::Vector3 point) {
    return {point.x, point.z};
}
// The heading of a direction on the ground plane, and an angle brought into -pi..pi (radians).
float HeadingOf(engine::Vector2 direction);
float WrapRadians(float radians);

class RoutePath {
  public:
    // At least two points, no two in a row at the same place; throws std::invalid_argument otherwise.
    explicit RoutePath(const std::vector<engine::Vector3>& points);

    float length() const { return distances_.back(); }
    // Arc length from the start to point i.
    float DistanceOf(std::size_t point) const { return distances_.at(point); }

    struct Projection {
        float distance = 0.0f;  // arc length of the nearest track point
        float lateral = 0.0f;   // signed offset from it, right positive
    };
    // The track point nearest `point` among arc lengths from..to (clamped to the track), so a
    // track that passes near itself is not mistaken for its other part.
    Projection Project(engine::Vector2 point, float from, float to) const;

    // Values at arc length s, clamped to the track.
    engine::Vector2 PointAt(float s) const;
    float HeadingAt(float s) const;
    float CurvatureAt(float s) const;

  private:
    // The turn at a point: its curvature over `before` metres before it and `after` metres after.
    struct Turn {
        float before = 0.0f;
        float after = 0.0f;
        float curvature = 0.0f;
    };
    struct Bend {
        float heading;
        float curvature;
    };

    std::size_t SegmentAt(float s) const;
    Bend BendAt(float s) const;

    std::vector<engine::Vector2> points_;
    std::vector<float> distances_;  // arc length at each point
    std::vector<float> headings_;   // of each segment
    std::vector<Turn> turns_;       // at each point (none at the ends)
};

}  // namespace testing_support
