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

PathFollower::PathFollower(const PathFollower& other)
    : MonoBehaviour(other),
      pathContainer(other.pathContainer),
      onStart(other.onStart),
      moveToPath(other.moveToPath),
      reverse(other.reverse),
      startPoint(other.startPoint),
      speed(other.speed),
      loopType(other.loopType),
      orientToPath(other.orientToPath),
      events(other.events) {
}

void PathFollower::OnEnable() {
    if (onStart) startPending_ = true;
}

void PathFollower::OnDisable() {
    startPending_ = false;
    Stop();
}

int PathFollower::StartIndex() const {
    return std::clamp(startPoint, 0, static_cast<int>(points_.size()) - 1);
}

void PathFollower::StartMove() {
    startPending_ = false;
    Stop();
    if (!pathContainer) {
        Debug::LogWarning(name() + ": PathFollower has no path to follow");
        return;
    }
    points_ = pathContainer->GetPathPoints();
    if (points_.empty()) return;
    step_ = reverse ? -1 : 1;
    moving_ = true;
    target_ = StartIndex();
    if (!moveToPath) {
        transform().SetPosition(points_[static_cast<std::size_t>(target_)]);
        Reached(target_);
    }
}

void PathFollower::Stop() {
    moving_ = false;
    paused_ = false;
    target_ = -1;
}

void PathFollower::Pause() {
    if (moving_) paused_ = true;
}

void PathFollower::Resume() {
    paused_ = false;
}

void PathFollower::SetPath(Ref<WaypointPath> path) {
    pathContainer = path;
    StartMove();
}

void PathFollower::ResetToStart() {
    Stop();
    if (!pathContainer) return;
    points_ = pathContainer->GetPathPoints();
    if (points_.empty()) return;
    currentPoint_ = StartIndex();
    transform().SetPosition(points_[static_cast<std::size_t>(currentPoint_)]);
}

int PathFollower::NextIndex(int index) {
    const int last = static_cast<int>(points_.size()) - 1;
    const int next = index + step_;
    if (next >= 0 && next <= last) return next;
    switch (loopType) {
        case PathLoopType::none:
            return -1;
        case PathLoopType::loop:
            return step_ > 0 ? 0 : last;
        case PathLoopType::pingPong:
            if (last == 0) return -1;
            step_ = -step_;
            return index + step_;
    }
    return -1;
}

void PathFollower::Reached(int index) {
    currentPoint_ = index;
    target_ = NextIndex(index);
    if (target_ < 0) moving_ = false;
    if (index < static_cast<int>(events.size())) events[static_cast<std::size_t>(index)].Invoke();
}

void PathFollower::Update() {
    if (startPending_) StartMove();
    float budget = speed * Time::deltaTime();
    // Waypoints reached in this frame are bounded by the path length, so a huge step cannot spin.
    int visits = static_cast<int>(points_.size()) * 2 + 2;
    while (moving_ && !paused_ && target_ >= 0 && budget > 0.0f && visits-- > 0) {
        const Vector3 at = transform().position();
        const Vector3 goal = points_[static_cast<std::size_t>(target_)];
        const Vector3 way = goal - at;
        const float distance = way.magnitude();
        if (orientToPath && distance > 1e-5f) transform().SetRotation(Quaternion::LookRotation(way));
        if (distance > budget) {
            transform().SetPosition(at + way * (budget / distance));
            return;
        }
        transform().SetPosition(goal);
        budget -= distance;
        Reached(target_);
    }
}

}  // namespace engine
