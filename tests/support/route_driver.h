#pragma once
// RouteDriver: drives a bus along a route as a player would, through its controls only. Each frame
// it reads where the bus is and how fast it goes, decides the pedals and the steering, and puts
// them on the keys or the on-screen controls of a scripted input source (driver_hands.h) for the
// next frame; the bus's own controller and physics do the rest. It never moves the bus, touches
// its rigid body or writes the controller's inputs.
//
// A route is a list of waypoints in world coordinates (heights play no part), from where the bus
// stands to where it is to end. Describe a bend by points along it a few metres apart, as a road's
// centre line runs: the bus keeps to the polyline through them, and a corner sharper than it can
// turn (the shipped bus: about 10 m radius at walking pace) is cut; route_shapes.h lays bends out
// and rounds the corners of a route given by its corners. A waypoint may carry a speed, the most
// from it on until a later waypoint gives another, and a stop. The bus's position is its root
// object's.
//
// Driving: steering keeps the bus's position on the track (heading and lateral offset, with the
// bend ahead fed forward from the bus's wheelbase); the speed is planned along the route from the
// limits (the driver's top speed, each waypoint's speed, in bends the lateral acceleration and the
// steering angle the controller allows at that speed) and reached with gas and brake, slowing at
// most `deceleration` before bends and stops. Below walking pace the handbrake stops the bus (the
// brake pedal would drive it backwards there), and it stays pulled while the bus waits.
//
// Stops: the bus comes to rest within the stop's tolerance of its waypoint (measured along the
// route) and waits until the stop's `leaveWhen` says go. The game holds a bus at a stop by making
// its rigid body kinematic, possibly as soon as the bus touches the stop's zone: a hold that comes
// while the stop is less than `holdReach` ahead counts as arriving there. A hold anywhere else is
// waited out. The last waypoint is where the route ends: the bus stops there and `arrived()` turns
// true; it then stays braked. Until the bus has first stood within 10 m of the route's first 50 m
// (the game may place it only after the driver is made), the driver keeps it braked and waits.
//
// Use, on a test's engine (the driver installs a scripted input source of its own unless given
// one; main thread only):
//
//   using namespace testing_support;
//   Route route{{.position = {0, 0, 0}},
//               {.position = {0, 0, 80}, .speed = 8.0f},  // at most 8 m/s from here on
//               {.position = {0, 0, 120}, .stop = RouteStop::UntilReleased()},
//               {.position = {0, 0, 300}}};
//   RouteDriver driver(busObject, route);
//   ASSERT_TRUE(driver.Drive([&] { harness.RunFrames(1); }, 120.0f));  // arrived within 120 s
//   EXPECT_LT(driver.stats().worstCrossTrack, 2.0f);
//
// or frame by frame: `driver.Update(); harness.RunFrames(1);` and read the progress between.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math/vector3.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/driver_hands.h"
#include "tests/support/route_path.h"
#include "tests/support/speed_profile.h"

namespace testing_support {

// What a waiting bus knows: seconds waited (game time), whether the game holds it now and whether
// it has held it since the bus arrived.
struct StopWait {
    float seconds = 0.0f;
    bool held = false;
    bool wasHeld = false;
};

struct RouteStop {
    float tolerance = 3.0f;                          // metres either side of the waypoint, along the route
    std::function<bool(const StopWait&)> leaveWhen;  // empty: drive on at once

    // Waits while the game holds the bus, and drives on once it lets go.
    static RouteStop UntilReleased(float tolerance = 3.0f);
    static RouteStop ForSeconds(float seconds, float tolerance = 3.0f);
};

struct Waypoint {
    engine::Vector3 position;
    std::optional<float> speed;  // m/s, the most from this waypoint on, until a later one gives another
    std::optional<RouteStop> stop;
};

using Route = std::vector<Waypoint>;

struct DriverSettings {
    float topSpeed = 14.0f;            // m/s, and never above 90% of the bus's own top speed
    float lateralAcceleration = 2.0f;  // m/s^2 in bends
    float deceleration = 1.8f;         // m/s^2, planned braking before bends and stops
    float holdReach = 20.0f;           // metres before a stop within which the game's hold is arrival
};

struct StopRecord {
    std::size_t waypoint = 0;
    float miss = 0.0f;   // metres from the bus to the stop's waypoint when it came to rest or was held
    float along = 0.0f;  // the same along the route: negative short of the waypoint, positive past it
    bool held = false;   // the game held the bus before it stood by itself
    float drift = 0.0f;  // metres it moved while waiting there
};

struct DriveStats {
    float worstCrossTrack = 0.0f;  // metres, the largest lateral offset from the route until arrival
    float drivingSeconds = 0.0f;   // game time moving or on the way, not waiting at stops
    float waitingSeconds = 0.0f;
    float lowestUp = 1.0f;  // the least height of the bus's up axis (1 upright, below 0 on its side)
    float peakLateralAcceleration = 0.0f;  // m/s^2, speed x yaw rate at its highest
    std::vector<StopRecord> stops;
};

class RouteDriver {
  public:
    RouteDriver(engine::GameObject& bus, Route route, std::shared_ptr<engine::ScriptedInputSource> input = {},
                DriverSettings settings = {});
    ~RouteDriver();  // lets go of every control
    RouteDriver(const RouteDriver&) = delete;
    RouteDriver& operator=(const RouteDriver&) = delete;

    // Reads the bus and sets the controls for the next frame. Does nothing once the bus is gone.
    void Update();
    // Update then `runFrame`, until `until` holds (by default: arrived) or `limitSeconds` of
    // unscaled time have passed; whether it held.
    bool Drive(const std::function<void()>& runFrame, float limitSeconds,
               const std::function<bool()>& until = {});

    // Progress
    // The first waypoint not yet passed (a stop counts as passed once the bus drives on from it);
    // the route's size once arrived.
    std::size_t nextWaypoint() const;
    float distanceAlong() const { return along_; }
    float routeLength() const { return path_.length(); }
    bool waiting() const { return waiting_; }
    bool arrived() const { return arrived_; }
    const DriveStats& stats() const { return stats_; }

  private:
    struct Pose;
    struct Plan;

    static Pose Measure(const vehicle::VehCarController& car, const engine::Rigidbody& body);
    void MakePlan(const vehicle::VehCarController& car, const engine::Rigidbody& body);
    PedalCommand Decide(const Pose& pose, const vehicle::VehCarController& car, float frame);
    bool Arrives(const Pose& pose, float toStop, const RouteStop& stop) const;
    void Serve(const Pose& pose, float toStop);
    PedalCommand Hold(const Pose& pose, const vehicle::VehCarController& car) const;
    PedalCommand Travel(const Pose& pose, const vehicle::VehCarController& car, float toStop, float tolerance,
                        float frame);
    float Steer(const Pose& pose, const vehicle::VehCarController& car) const;
    float CornerSpeed(float curvature) const;
    float SegmentSpeed(float s) const;
    const RouteStop& StopAt(std::size_t waypoint) const;

    engine::Ref<engine::GameObject> bus_;
    Route route_;
    RoutePath path_;
    DriverSettings settings_;
    std::shared_ptr<engine::ScriptedInputSource> input_;
    DriverHands hands_;
    std::vector<std::size_t> stops_;  // waypoints with a stop, then the last one

    std::unique_ptr<Plan> plan_;  // made at the first update, once the controller has started
    std::size_t nextStop_ = 0;
    bool joined_ = false;         // the bus has stood on the route
    float speedIntegral_ = 0.0f;  // m/s^2 the speed control has learnt the road asks (grade, drag)
    float along_ = 0.0f;
    float lateral_ = 0.0f;
    bool waiting_ = false;
    bool arrived_ = false;
    StopWait wait_;
    engine::Vector2 waitedAt_;
    DriveStats stats_;
};

}  // namespace testing_support
