#include "tests/support/route_driver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace testing_support {
namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Steering: the gain on the lateral offset (per metre, as in a Stanley controller), the speed added
// below it so that it stays gentle when crawling, and how far ahead (seconds of travel) the bend
// is fed forward to cover the hands' and the controller's smoothing.
constexpr float kLateralGain = 1.0f;
constexpr float kSoftSpeed = 1.5f;
constexpr float kBendPreview = 0.35f;
// Share of the controller's steering range a bend may need.
constexpr float kSteerMargin = 0.85f;
// Pace through a bend too sharp for the steering at any speed.
constexpr float kCrawlSpeed = 2.0f;

// Speed: the gain from speed error to acceleration (per second), and how far ahead (seconds of
// travel) the plan is read to cover the pedals' lag.
constexpr float kSpeedGain = 1.2f;
constexpr float kSpeedPreview = 0.3f;
constexpr float kSpeedIntegralGain = 0.3f;   // per second squared
constexpr float kSpeedIntegralLimit = 1.0f;  // m/s^2
constexpr float kSpeedIntegralBand = 0.5f;   // m/s
// Below this speed (m/s) the brake pedal is not used: under 1 m/s it would drive backwards, and the
// pedal takes a moment to come up.
constexpr float kPedalBrakeFloor = 2.0f;
// Deceleration asked (m/s^2) at which the handbrake is pulled below the pedal brake's floor.
constexpr float kHandbrakeBand = 0.5f;
// Metres short of a stop's mark at which the handbrake is pulled, besides its stopping distance.
constexpr float kStopMargin = 0.3f;
// Speeds (m/s) under which the bus counts as standing.
constexpr float kStanding = 0.2f;

// How far back and ahead of its last place the bus is looked for along the route, in metres; how
// far along the route, and how near it, it must first stand to join it.
constexpr float kSearchBack = 5.0f;
constexpr float kSearchAhead = 25.0f;
constexpr float kStartSearch = 50.0f;
constexpr float kJoinDistance = 10.0f;

Vector3 Midpoint(const engine::Ref<engine::WheelCollider>& a, const engine::Ref<engine::WheelCollider>& b) {
    return (a->transform().position() + b->transform().position()) * 0.5f;
}

std::vector<Vector3> Positions(const Route& route) {
    std::vector<Vector3> points;
    points.reserve(route.size());
    for (const Waypoint& waypoint : route) points.push_back(waypoint.position);
    return points;
}

}  // namespace

RouteStop RouteStop::UntilReleased(float tolerance) {
    return {tolerance, [](const StopWait& wait) { return wait.wasHeld && !wait.held; }};
}

RouteStop RouteStop::ForSeconds(float seconds, float tolerance) {
    return {tolerance, [seconds](const StopWait& wait) { return wait.seconds >= seconds; }};
}

// Where the bus is and how it moves, on the ground plane.
struct RouteDriver::Pose {
    Vector2 position;
    float heading = 0.0f;  // radians, as RoutePath's
    float speed = 0.0f;    // m/s along the bus's forward axis
    bool held = false;     // kinematic: the game holds it
    float up = 1.0f;
};

// What follows from the bus's make, fixed for the drive.
struct RouteDriver::Plan {
    float topSpeed = 0.0f;
    float steerAtRest = 0.0f;   // degrees of wheel angle the controller allows standing...
    float steerAtSpeed = 0.0f;  // ...and from `fullSpeed` (m/s) on, linearly between
    float fullSpeed = 1.0f;
    float driveAcceleration = 1.0f;  // m/s^2 at full gas in the lowest gear
    float brakeAcceleration = 1.0f;  // m/s^2 at full brake
    float handbrakeAcceleration = 1.0f;
    float wheelbase = 1.0f;  // metres between the axles
    float ahead = 0.0f;      // metres from the rear axle forward to the bus's position
    std::optional<SpeedProfile> profile;
};

RouteDriver::RouteDriver(engine::GameObject& bus, Route route,
                         std::shared_ptr<engine::ScriptedInputSource> input, DriverSettings settings)
    : bus_(bus),
      route_(std::move(route)),
      path_(Positions(route_)),
      settings_(settings),
      input_(input ? std::move(input) : std::make_shared<engine::ScriptedInputSource>()),
      hands_(input_) {
    if (!input) engine::InputSystem::SetSource(input_);
    for (std::size_t i = 0; i + 1 < route_.size(); ++i) {
        if (route_[i].stop) stops_.push_back(i);
    }
    stops_.push_back(route_.size() - 1);
}

RouteDriver::~RouteDriver() {
    hands_.LetGo();
}

const RouteStop& RouteDriver::StopAt(std::size_t waypoint) const {
    static const RouteStop kEnd{};
    const std::optional<RouteStop>& stop = route_[waypoint].stop;
    return stop ? *stop : kEnd;
}

void RouteDriver::Update() {
    engine::GameObject* bus = bus_.get();
    if (bus == nullptr) return;
    const auto car = bus->GetComponent<vehicle::VehCarController>();
    const auto body = bus->GetComponent<engine::Rigidbody>();
    if (!car || !body) return;
    if (!plan_) MakePlan(*car, *body);

    const Pose pose = Measure(*car, *body);
    // The bus joins the route near its start (where the game puts it, maybe after the driver first
    // saw it elsewhere); after that it is looked for near its last place.
    const RoutePath::Projection at =
        joined_ ? path_.Project(pose.position, along_ - kSearchBack, along_ + kSearchAhead)
                : path_.Project(pose.position, 0.0f, kStartSearch);
    along_ = at.distance;
    lateral_ = at.lateral;
    joined_ = joined_ || Vector2::Distance(pose.position, path_.PointAt(along_)) < kJoinDistance;
    if (!joined_) {
        hands_.Apply(*car, Hold(pose, *car));
        return;
    }
    const float frame = engine::Time::deltaTime();
    if (!arrived_) {
        stats_.worstCrossTrack = std::max(stats_.worstCrossTrack, std::fabs(lateral_));
        (waiting_ ? stats_.waitingSeconds : stats_.drivingSeconds) += frame;
    }
    stats_.lowestUp = std::min(stats_.lowestUp, pose.up);
    stats_.peakLateralAcceleration =
        std::max(stats_.peakLateralAcceleration, std::fabs(pose.speed * body->angularVelocity().y));
    hands_.Apply(*car, Decide(pose, *car, frame));
}

bool RouteDriver::Drive(const std::function<void()>& runFrame, float limitSeconds,
                        const std::function<bool()>& until) {
    const float start = engine::Time::unscaledTime();
    while (!(until ? until() : arrived_)) {
        if (engine::Time::unscaledTime() - start >= limitSeconds) return false;
        Update();
        runFrame();
    }
    return true;
}

std::size_t RouteDriver::nextWaypoint() const {
    if (arrived_) return route_.size();
    std::size_t next = 0;
    while (next < stops_[nextStop_] && path_.DistanceOf(next) <= along_) ++next;
    return next;
}

RouteDriver::Pose RouteDriver::Measure(const vehicle::VehCarController& car, const engine::Rigidbody& body) {
    const engine::Transform& transform = car.transform();
    Pose pose;
    pose.position = Ground(transform.position());
    pose.heading = HeadingOf(Ground(transform.forward()));
    pose.speed = Vector3::Dot(body.velocity(), transform.forward());
    pose.held = body.isKinematic();
    pose.up = transform.up().y;
    return pose;
}

void RouteDriver::MakePlan(const vehicle::VehCarController& car, const engine::Rigidbody& body) {
    auto plan = std::make_unique<Plan>();
    // Geometry from the wheel colliders, in the bus's own frame.
    const engine::Transform& transform = car.transform();
    const Vector3 front =
        transform.InverseTransformPoint(Midpoint(car.FrontLeftWheelCollider, car.FrontRightWheelCollider));
    const Vector3 rear =
        transform.InverseTransformPoint(Midpoint(car.RearLeftWheelCollider, car.RearRightWheelCollider));
    plan->wheelbase = std::max(front.z - rear.z, 0.5f);
    plan->ahead = -rear.z;
    // The controller's steering range (it is only set from the tuning once the controller starts).
    plan->steerAtRest = car.orgSteerAngle > 0.0f ? car.orgSteerAngle : car.steerAngle;
    plan->steerAtSpeed = car.highspeedsteerAngle;
    plan->fullSpeed = std::max(car.highspeedsteerAngleAtspeed / 3.0f, 0.1f);  // speed units are 3 x m/s
    plan->topSpeed = std::min(settings_.topSpeed, 0.9f * car.maxspeed / 3.0f);
    // First principles: the torque at the tyres over the wheel radius, on the whole mass.
    const float mass = std::max(body.mass(), 1.0f);
    const float radius = std::max(car.RearLeftWheelCollider->radius(), 0.05f);
    plan->brakeAcceleration = 4.0f * car.brake / radius / mass;
    plan->handbrakeAcceleration = 2.0f * 1.25f * car.brake / radius / mass;  // the rear pair at 1.25 x brake
    plan->driveAcceleration = 2.0f * car.engineTorque / radius / mass;
    plan_ = std::move(plan);

    plan_->profile.emplace(
        path_.length(),
        [this](float s) {
            float bend = 0.0f;  // the sharpest bend within the bus's length ahead
            for (float ds = 0.0f; ds <= plan_->wheelbase; ds += 1.0f) {
                bend = std::max(bend, std::fabs(path_.CurvatureAt(s + ds)));
            }
            return std::min({plan_->topSpeed, SegmentSpeed(s), CornerSpeed(bend)});
        },
        settings_.deceleration);
}

float RouteDriver::SegmentSpeed(float s) const {
    float limit = kInfinity;
    for (std::size_t i = 0; i + 1 < route_.size() && path_.DistanceOf(i) <= s; ++i) {
        if (route_[i].speed) limit = *route_[i].speed;
    }
    return limit;
}

float RouteDriver::CornerSpeed(float curvature) const {
    if (curvature < 1e-4f) return kInfinity;
    const float lateral = std::sqrt(settings_.lateralAcceleration / curvature);
    // The rear axle runs on the inner circle; the wheel angle that circle needs must lie within the
    // controller's range at that speed, which narrows linearly with speed.
    const float ahead = std::min(plan_->ahead * curvature, 0.9f);
    const float rear = curvature / std::sqrt(1.0f - ahead * ahead);
    const float needed = std::atan(plan_->wheelbase * rear) * Mathf::Rad2Deg / kSteerMargin;
    float steering = kInfinity;
    if (needed >= plan_->steerAtRest) {
        steering = kCrawlSpeed;
    } else if (needed > plan_->steerAtSpeed) {
        steering =
            plan_->fullSpeed * (plan_->steerAtRest - needed) / (plan_->steerAtRest - plan_->steerAtSpeed);
    }
    return std::max(std::min(lateral, steering), kCrawlSpeed);
}

PedalCommand RouteDriver::Decide(const Pose& pose, const vehicle::VehCarController& car, float frame) {
    if (arrived_) return Hold(pose, car);
    const std::size_t stop = stops_[nextStop_];
    const float toStop = path_.DistanceOf(stop) - along_;
    if (waiting_) {
        wait_.seconds += frame;
        wait_.held = pose.held;
        wait_.wasHeld = wait_.wasHeld || pose.held;
        const RouteStop& kind = StopAt(stop);
        if (!kind.leaveWhen || kind.leaveWhen(wait_)) {
            stats_.stops.back().drift = Vector2::Distance(pose.position, waitedAt_);
            waiting_ = false;
            ++nextStop_;
            return Decide(pose, car, 0.0f);
        }
        return Hold(pose, car);
    }
    if (Arrives(pose, toStop, StopAt(stop))) {
        Serve(pose, toStop);
        return Hold(pose, car);
    }
    if (pose.held) return Hold(pose, car);  // held away from any stop: wait for the game to let go
    return Travel(pose, car, toStop, StopAt(stop).tolerance, frame);
}

bool RouteDriver::Arrives(const Pose& pose, float toStop, const RouteStop& stop) const {
    if (toStop < -stop.tolerance) return true;  // overshot: it stops here, off its mark
    if (pose.held) return toStop < settings_.holdReach;
    return std::fabs(pose.speed) < kStanding && std::fabs(toStop) <= stop.tolerance;
}

void RouteDriver::Serve(const Pose& pose, float toStop) {
    const std::size_t stop = stops_[nextStop_];
    stats_.stops.push_back(
        {stop, Vector2::Distance(pose.position, Ground(route_[stop].position)), -toStop, pose.held});
    if (stop + 1 == route_.size()) {
        arrived_ = true;
        return;
    }
    waiting_ = true;
    wait_ = {0.0f, pose.held, pose.held};
    waitedAt_ = pose.position;
}

PedalCommand RouteDriver::Hold(const Pose& pose, const vehicle::VehCarController& car) const {
    PedalCommand command;
    command.handbrake = true;
    command.steer = Steer(pose, car);  // the wheels ready for the way on
    return command;
}

PedalCommand RouteDriver::Travel(const Pose& pose, const vehicle::VehCarController& car, float toStop,
                                 float tolerance, float frame) {
    PedalCommand command;
    command.steer = Steer(pose, car);
    const float speed = std::max(pose.speed, 0.0f);
    // Slow inside the stop's zone: the handbrake once it would stop the bus about on its mark.
    const float handbrakeStop = speed * speed / (2.0f * plan_->handbrakeAcceleration) + kStopMargin;
    if (toStop <= tolerance && speed < kPedalBrakeFloor && toStop <= handbrakeStop) {
        command.handbrake = true;
        speedIntegral_ = 0.0f;
        return command;
    }
    const float ahead = along_ + speed * kSpeedPreview;
    // The plan, or the braking curve into the next stop where that is lower: v^2 = 2 a d.
    float target = plan_->profile->At(ahead);
    float feed = target * plan_->profile->SlopeAt(ahead);
    const float stopping =
        std::sqrt(2.0f * settings_.deceleration * std::max(toStop - speed * kSpeedPreview, 0.0f));
    if (stopping < target) {
        target = stopping;
        feed = -settings_.deceleration;
    }
    // Proportional on the speed error, with the plan's own acceleration fed forward and a slow
    // integral for what the road asks on top (a grade, the drag of a crawl in first gear).
    // It learns only near the aim, not while the bus is still getting up to speed or slowing into a
    // bend, so that it does not overshoot when the aim is reached.
    const float error = target - pose.speed;
    if (std::fabs(error) < kSpeedIntegralBand) {
        speedIntegral_ = Mathf::Clamp(speedIntegral_ + kSpeedIntegralGain * error * frame,
                                      -kSpeedIntegralLimit, kSpeedIntegralLimit);
    }
    const float acceleration = kSpeedGain * error + feed + speedIntegral_;
    if (acceleration >= 0.0f) {
        command.gas = Mathf::Clamp01(acceleration / plan_->driveAcceleration);
    } else if (pose.speed > kPedalBrakeFloor) {
        command.brake = Mathf::Clamp01(-acceleration / plan_->brakeAcceleration);
    } else {
        command.handbrake = acceleration < -kHandbrakeBand;
    }
    return command;
}

float RouteDriver::Steer(const Pose& pose, const vehicle::VehCarController& car) const {
    const float speed = std::max(pose.speed, 0.0f);
    const float bend = path_.CurvatureAt(along_ + speed * kBendPreview);
    const float here = path_.CurvatureAt(along_);
    // The wheel angle the bend needs, from the rear axle's circle; on it the bus's position runs a
    // little outside the rear axle's heading, by the slip angle asin(ahead x curvature).
    const float ahead = Mathf::Clamp(plan_->ahead * bend, -0.9f, 0.9f);
    const float feed = std::atan(plan_->wheelbase * bend / std::sqrt(1.0f - ahead * ahead));
    const float slip = std::asin(Mathf::Clamp(plan_->ahead * here, -0.9f, 0.9f));
    const float heading = WrapRadians(path_.HeadingAt(along_) - pose.heading) - slip;
    const float offset = std::atan(-kLateralGain * lateral_ / (speed + kSoftSpeed));
    const float range = car.steerAngle > 0.0f ? car.steerAngle : plan_->steerAtRest;
    return Mathf::Clamp((feed + heading + offset) * Mathf::Rad2Deg / range, -1.0f, 1.0f);
}

}  // namespace testing_support
