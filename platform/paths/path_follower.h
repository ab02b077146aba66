#pragma once
// PathFollower: moves its object along a WaypointPath at `speed` units per second of game time
// (so it stands still at time scale 0), and runs the event bound to each waypoint as it gets there.
//
// Starting: StartMove() reads the settings at that moment: the path's waypoints, `startPoint`
// (a waypoint index of the path), `reverse` (walk towards index 0 instead of the last index) and
// `moveToPath` (walk from where the object stands to the start waypoint first, instead of being
// put there). Whenever the follower is enabled with `onStart` set, it starts moving at its next
// Update, not inside the enabling call, so settings changed right after enabling apply; disabling
// it stops it.
//
// Waypoint events: `events[i]` runs when the follower reaches waypoint i (the start waypoint too),
// in the order reached; several waypoints passed in one frame run in order. At the last waypoint
// of its direction the follower stops (LoopType::None), carries on from the first one again
// (Loop), or turns back (PingPong). The object faces its direction of travel when
// `orientToPath` is set.

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math/vector3.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/paths/waypoint_path.h"
#include "platform/scene/persistent_event.h"

namespace engine {

ENGINE_ENUM(PathLoopType, int, none = 0, loop = 1, pingPong = 2);

class PathFollower final : public MonoBehaviour {
  public:
    PathFollower() = default;
    PathFollower(const PathFollower& other) = default;  // the settings; a copy has not started

    // Settings (read when a move starts)
    Ref<WaypointPath> pathContainer;
    bool onStart = false;
    bool moveToPath = false;
    bool reverse = false;
    int startPoint = 0;
    float speed = 5.0f;
    PathLoopType loopType = PathLoopType::none;
    bool orientToPath = false;
    std::vector<PersistentEvent<>> events;

    // Control
    void StartMove();
    void Stop();
    void Pause();
    void Resume();
    void ChangeSpeed(float value) { speed = value; }
    // Follows `path` from its start point from now on.
    void SetPath(Ref<WaypointPath> path);
    // Stops and puts the object on the start waypoint.
    void ResetToStart();

    // State
    bool isMoving() const { return walk_->moving && !walk_->paused; }
    bool isPaused() const { return walk_->paused; }
    // The waypoint index last reached; -1 before the first.
    int currentPoint() const { return walk_->currentPoint; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Reached(int index);
    // The index after `index` in the direction of travel, or -1 at the end of a LoopType::None walk.
    int NextIndex(int index);
    int StartIndex() const;

    struct Walk {
        std::vector<Vector3> points;
        bool moving = false;
        bool paused = false;
        bool startPending = false;
        int step = 1;     // +1 towards the last waypoint, -1 towards the first
        int target = -1;  // the waypoint walked to
        int currentPoint = -1;
    };
    Fresh<Walk> walk_;
};

}  // namespace engine
