/*
 * Resolves a route to world positions, from the stored points if there are any and otherwise from
 * the children; the count follows the same choice.
 */
#include "platform/paths/waypoint_path.h"

#include "platform/scene/reflection.h"

namespace engine {

static const auto waypointPathType =
    RegisterComponent<WaypointPath>("WaypointPath").Field("points", &WaypointPath::SetPoints);

int WaypointPath::waypointCount() const {
    return points_.empty() ? transform().childCount() : static_cast<int>(points_.size());
}

std::vector<Vector3> WaypointPath::GetPathPoints() const {
    if (!points_.empty()) return points_;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(transform().childCount()));
    // Read at call time, so a child moved later shows only in a new call.
    for (int i = 0; i < transform().childCount(); ++i) points.push_back(transform().GetChild(i).position());
    return points;
}

}  // namespace engine
