/*
 * Walks an object along a snapshot of waypoint positions, spending a distance budget each frame.
 * StartMove takes the snapshot and picks the first target; Update moves towards the target and
 * hands each arrival to Reached, which asks NextIndex for the following one and then runs the
 * waypoint's event. A target of -1 means there is nowhere to go. Progress lives in walk_, and
 * changes to the path's waypoints count only after another StartMove or ResetToStart.
 */
#include "platform/paths/path_follower.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto pathFollowerType = RegisterComponent<PathFollower>("PathFollower")
                                         .Field("pathContainer", &PathFollower::pathContainer)
                                         .Field("onStart", &PathFollower::onStart)
                                         .Field("moveToPath", &PathFollower::moveToPath)
                                         .Field("reverse", &PathFollower::reverse)
                                         .Field("startPoint", &PathFollower::startPoint)
                                         .Field("speed", &PathFollower::speed)
                                         .Field("loopType", &PathFollower::loopType)
                                         .Field("orientToPath", &PathFollower::orientToPath)
                                         .Field("events", &PathFollower::events)
                                         .Method("StartMove", &PathFollower::StartMove)
                                         .Method("Stop", &PathFollower::Stop)
                                         .Method("Pause", &PathFollower::Pause)
                                         .Method("Resume", &PathFollower::Resume)
                                         .Method("ChangeSpeed", &PathFollower::ChangeSpeed)
                                         .Method("ResetToStart", &PathFollower::ResetToStart);

void PathFollower::OnEnable() {
    if (onStart) walk_->startPending = true;
}

void PathFollower::OnDisable() {
    walk_->startPending = false;
    Stop();
}

int PathFollower::StartIndex() const {
    // Needs at least one point: with none the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. With 4 waypoints a startPoint of 9 gives 3.
    return std::clamp(startPoint, 0, static_cast<int>(walk_->points.size()) - 1);
}

void PathFollower::StartMove() {
    walk_->startPending = false;
    // Stopping first means a missing or empty path leaves the follower at rest instead of on its
    // former walk.
    Stop();
    if (!pathContainer) {
        Debug::LogWarning(name() + ": PathFollower has no path to follow");
        return;
    }
    walk_->points = pathContainer->GetPathPoints();
    if (walk_->points.empty()) return;
    walk_->step = reverse ? -1 : 1;
    walk_->moving = true;
    walk_->target = StartIndex();
    // With moveToPath the start waypoint is just the first target and its event waits for arrival;
    // otherwise the event runs inside this call.
    if (!moveToPath) {
        transform().SetPosition(walk_->points[static_cast<std::size_t>(walk_->target)]);
        Reached(walk_->target);
    }
}

void PathFollower::Stop() {
    walk_->moving = false;
    walk_->paused = false;
    walk_->target = -1;
}

void PathFollower::Pause() {
    // Ignored at rest, so a later walk does not begin paused.
    if (walk_->moving) walk_->paused = true;
}

void PathFollower::Resume() {
    walk_->paused = false;
}

void PathFollower::SetPath(Ref<WaypointPath> path) {
    pathContainer = path;
    StartMove();
}

void PathFollower::ResetToStart() {
    Stop();
    if (!pathContainer) return;
    walk_->points = pathContainer->GetPathPoints();
    if (walk_->points.empty()) return;
    // Set directly, not through Reached, so no waypoint event runs.
    walk_->currentPoint = StartIndex();
    transform().SetPosition(walk_->points[static_cast<std::size_t>(walk_->currentPoint)]);
}

int PathFollower::NextIndex(int index) {
    const int last = static_cast<int>(walk_->points.size()) - 1;
    const int next = index + walk_->step;
    if (next >= 0 && next <= last) return next;
    switch (loopType) {
        case PathLoopType::none:
            return -1;
        case PathLoopType::loop:
            return walk_->step > 0 ? 0 : last;
        case PathLoopType::pingPong:
            if (last == 0) return -1;
            // Turning back does not repeat the end just reached: with 3 waypoints, index 2 and
            // step 1, the step becomes -1 and the next index is 1.
            walk_->step = -walk_->step;
            return index + walk_->step;
    }
    return -1;
}

void PathFollower::Reached(int index) {
    walk_->currentPoint = index;
    // The next target is settled before the event runs, so a handler that calls Stop, SetPath or
    // StartMove has the last word.
    walk_->target = NextIndex(index);
    if (walk_->target < 0) walk_->moving = false;
    if (index < static_cast<int>(events.size())) events[static_cast<std::size_t>(index)].Invoke();
}

void PathFollower::Update() {
    if (walk_->startPending) StartMove();
    float budget = speed * Time::deltaTime();
    // Waypoints reached in this frame are bounded by the path length, so a huge step cannot spin.
    int visits = static_cast<int>(walk_->points.size()) * 2 + 2;
    while (walk_->moving && !walk_->paused && walk_->target >= 0 && budget > 0.0f && visits-- > 0) {
        const Vector3 at = transform().position();
        const Vector3 goal = walk_->points[static_cast<std::size_t>(walk_->target)];
        const Vector3 way = goal - at;
        const float distance = way.magnitude();
        if (orientToPath && distance > 1e-5f) transform().SetRotation(Quaternion::LookRotation(way));
        if (distance > budget) {
            transform().SetPosition(at + way * (budget / distance));
            return;
        }
        transform().SetPosition(goal);
        // What is left goes into the next leg: a budget of 5 with 2 units to the waypoint leaves
        // 3.
        budget -= distance;
        Reached(walk_->target);
    }
}

}  // namespace engine
