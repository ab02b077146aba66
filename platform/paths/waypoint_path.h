#pragma once
// WaypointPath: a route of waypoints that followers walk (passengers walking in and out of the
// bus). The waypoints are the path object's children in order (so a scene places them as objects),
// or, when `points` is set, those world positions instead. Index 0 is the first waypoint.

#include <vector>

#include "platform/core/math/vector3.h"
#include "platform/core/mono_behaviour.h"

namespace engine {

class WaypointPath final : public MonoBehaviour {
  public:
    WaypointPath() = default;
    WaypointPath(const WaypointPath&) = default;

    // Fixed world positions; empty means "the children".
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }

    int waypointCount() const;
    // World positions of the waypoints now.
    std::vector<Vector3> GetPathPoints() const;

  private:
    std::vector<Vector3> points_;
};

}  // namespace engine
