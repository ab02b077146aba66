// The route driver at the wheel of the shipped bus, headless at 60 frames a second: straight, a
// right-angle bend, an S-bend, a U-turn, stops where the test holds the bus as the game does, a
// slope on a terrain, and the on-screen controls as the game switches them.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/math/quaternion.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/terrain_data.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/engine_harness.h"
#include "tests/support/route_driver.h"
#include "tests/support/route_shapes.h"
#include "vehicle/veh_car_controller.h"

namespace testing_support {
namespace {

using engine::Vector3;

constexpr float kLateralTolerance = 2.0f;
constexpr float kStopTolerance = 3.0f;

class RouteDriverTest : public ::testing::Test {
  protected:
    // A fresh engine (the one before it shut down first).
    void Boot() {
        harness_.reset();
        harness_.emplace();
    }
    // A flat ground of 2 km square around the origin.
    static void FlatGround() {
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({2000, 1, 2000});
    }
    // The shipped bus standing at `at` facing `heading` (degrees clockwise from +z).
    engine::GameObject& PlaceBus(Vector3 at, float heading = 0.0f) {
        bus_ = &engine::SceneLoader::InstantiatePrefab("Bus");
        bus_->transform().SetPositionAndRotation(at + Vector3{0, 0.2f, 0},
                                                 engine::Quaternion::Euler(0, heading, 0));
        return *bus_;
    }
    vehicle::VehCarController& car() const { return *bus_->GetComponent<vehicle::VehCarController>(); }
    engine::Rigidbody& body() const { return *bus_->GetComponent<engine::Rigidbody>(); }
    std::function<void()> Frame() {
        return [this] { harness_->RunFrames(1); };
    }

    std::optional<EngineHarness> harness_;
    std::shared_ptr<engine::ScriptedInputSource> input_ = std::make_shared<engine::ScriptedInputSource>();
    engine::GameObject* bus_ = nullptr;
};

// Checks every route must pass, and prints the figures.
void ExpectDrivenWell(const RouteDriver& driver, const std::string& name) {
    const DriveStats& stats = driver.stats();
    EXPECT_TRUE(driver.arrived()) << name;
    EXPECT_LT(stats.worstCrossTrack, kLateralTolerance) << name;
    EXPECT_GT(stats.lowestUp, 0.9f) << name;  // upright all the way
    // Bends taken at the planned lateral acceleration: v^2 / r, from the speed and the yaw rate.
    EXPECT_LT(stats.peakLateralAcceleration, 1.25f * DriverSettings{}.lateralAcceleration) << name;
    for (const StopRecord& stop : stats.stops) {
        if (!stop.held) {
            EXPECT_LT(stop.miss, kStopTolerance) << name << " stop " << stop.waypoint;
        }
    }
    const float average = driver.routeLength() / stats.drivingSeconds;
    std::string misses;
    for (const StopRecord& stop : stats.stops) misses += " " + std::to_string(stop.miss);
    std::printf(
        "[ figures  ] %s: %.0f m in %.1f s driving (%.1f m/s), %.1f s waiting, worst cross-track %.2f m, "
        "peak lateral %.2f m/s2, stops at%s m\n",
        name.c_str(), driver.routeLength(), stats.drivingSeconds, average, stats.waitingSeconds,
        stats.worstCrossTrack, stats.peakLateralAcceleration, misses.c_str());
}

struct ShapeCase {
    const char* name;
    Route route;
    float plausibleSpeed;  // m/s on average over the route, from rest to rest
};

TEST_F(RouteDriverTest, EachShapeIsDrivenToItsEndOnTheRouteAndInTime) {
    const ShapeCase cases[] = {
        {"straight", Track({0, 0, 0}).Straight(400).route(), 8.0f},
        {"right-angle bend", Track({0, 0, 0}).Straight(60).Bend(20, 90).Straight(80).route(), 5.0f},
        {"S-bend", Track({0, 0, 0}).Straight(40).Bend(25, -60).Bend(25, 60).Straight(60).route(), 5.0f},
        {"corners rounded",
         RoundCorners({{{0, 0, 0}}, {{0, 0, 100}}, {{100, 0, 100}}, {{100, 0, 40}}, {{160, 0, 0}}}, 15.0f),
         5.0f},
        {"U-turn", Track({0, 0, 0}).Straight(120).Bend(15, 180).Straight(120).route(), 4.5f},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        FlatGround();
        PlaceBus({0, 0, 0});
        RouteDriver driver(*bus_, c.route);
        const float length = driver.routeLength();
        const float limit = length / c.plausibleSpeed;
        EXPECT_TRUE(driver.Drive(Frame(), limit)) << "stuck at " << driver.distanceAlong() << " m";
        // Not faster than the driver's top speed allows either.
        EXPECT_GT(driver.stats().drivingSeconds, length / DriverSettings{}.topSpeed);
        ExpectDrivenWell(driver, c.name);
    }
}

// A level's set-up places the bus at its start spot in its first frame, after a test may have
// handed it to the driver.
TEST_F(RouteDriverTest, FindsTheBusWhereTheGamePlacesItAfterTheDriverFirstSawIt) {
    Boot();
    FlatGround();
    PlaceBus({60, 0, 40});  // where the scene keeps it, off to the side
    const Route route = Track({0, 0, 0}).Straight(24).Stop(RouteStop::ForSeconds(1.0f)).Straight(96).route();
    RouteDriver driver(*bus_, route, input_);
    engine::InputSystem::SetSource(input_);
    driver.Update();
    harness_->RunFrames(1);
    bus_->transform().SetPosition({0, 0.2f, 0});
    EXPECT_TRUE(driver.Drive(Frame(), 40.0f)) << "stuck at " << driver.distanceAlong() << " m";
    ExpectDrivenWell(driver, "placed after the start");
}

// Holds the bus as the game does at a stop: kinematic for `seconds` of game time, from when it
// stands at the stop (reach 0) or from when it first comes within `reach` metres of it.
class StopHolder {
  public:
    StopHolder(engine::Rigidbody& body, std::vector<Vector3> stops, float reach, float seconds = 5.0f)
        : body_(body), stops_(std::move(stops)), reach_(reach), seconds_(seconds) {}

    void AfterFrame(const RouteDriver& driver) {
        const float now = engine::Time::time();
        if (holding_) {
            if (now >= releaseAt_) {
                body_.SetIsKinematic(false);
                holding_ = false;
                ++next_;
            }
            return;
        }
        if (next_ >= stops_.size()) return;
        const bool arrived = reach_ > 0.0f
                                 ? Vector3::Distance(body_.transform().position(), stops_[next_]) < reach_
                                 : driver.waiting();
        if (!arrived) return;
        body_.SetIsKinematic(true);
        holding_ = true;
        releaseAt_ = now + seconds_;
    }
    std::size_t held() const { return next_; }

  private:
    engine::Rigidbody& body_;
    std::vector<Vector3> stops_;
    float reach_;
    float seconds_;
    std::size_t next_ = 0;
    bool holding_ = false;
    float releaseAt_ = 0.0f;
};

TEST_F(RouteDriverTest, StopsAtEachStopWaitsWhileHeldAndDrivesOn) {
    struct Case {
        const char* name;
        float reach;  // 0: held once it stands; else held on coming this near, still moving
    } const cases[] = {{"held once standing", 0.0f}, {"held on entering the zone", 9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        FlatGround();
        PlaceBus({0, 0, 0});
        const Route route = Track({0, 0, 0})
                                .Straight(100)
                                .Stop(RouteStop::UntilReleased())
                                .Straight(40)
                                .Bend(20, 90)
                                .Straight(60)
                                .Stop(RouteStop::UntilReleased())
                                .Straight(60)
                                .route();
        std::vector<Vector3> stops;
        for (const Waypoint& waypoint : route) {
            if (waypoint.stop) stops.push_back(waypoint.position);
        }
        StopHolder holder(body(), stops, c.reach);
        RouteDriver driver(*bus_, route, input_);
        engine::InputSystem::SetSource(input_);
        const bool arrived = driver.Drive(
            [&] {
                harness_->RunFrames(1);
                holder.AfterFrame(driver);
            },
            120.0f);
        EXPECT_TRUE(arrived) << "stuck at " << driver.distanceAlong() << " m";
        EXPECT_EQ(holder.held(), 2u);
        const DriveStats& stats = driver.stats();
        ASSERT_EQ(stats.stops.size(), 3u);  // the two stops, then the end
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(stats.stops[i].held, c.reach > 0.0f) << i;
            if (c.reach > 0.0f) {
                EXPECT_LT(stats.stops[i].miss, c.reach) << i;  // where the game caught it
            }
        }
        EXPECT_GE(stats.waitingSeconds, 10.0f);
        EXPECT_LT(stats.waitingSeconds, 11.0f);  // it moves off as soon as it is let go
        ExpectDrivenWell(driver, c.name);
    }
}

// A terrain 200 m square with its corner at (-100, 0, 0): flat for 40 m, then rising at `grade`
// for 100 m, then flat again.
void SlopedTerrain(float grade) {
    constexpr int kResolution = 65;
    constexpr float kSide = 200.0f, kHeight = 20.0f;
    std::vector<float> heights;
    for (int z = 0; z < kResolution; ++z) {
        const float along = kSide * static_cast<float>(z) / (kResolution - 1);
        const float height = grade * std::clamp(along - 40.0f, 0.0f, 100.0f);
        heights.insert(heights.end(), kResolution, height / kHeight);
    }
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({kSide, kHeight, kSide});
    data->SetHeights(kResolution, std::move(heights));
    engine::GameObject& terrain = engine::GameObject::Create("Terrain");
    terrain.transform().SetPosition({-100, 0, 0});
    terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
}

TEST_F(RouteDriverTest, ClimbsASlopeOnATerrainStopsOnItAndPullsAwayUphill) {
    Boot();
    SlopedTerrain(0.08f);
    PlaceBus({0, 0, 10});
    const Route route = Track({0, 0, 10})
                            .Straight(75)
                            .Stop(RouteStop::ForSeconds(3.0f))  // half way up
                            .Straight(10)
                            .Bend(30, -40)
                            .Bend(30, 40)
                            .Straight(50)
                            .route();
    RouteDriver driver(*bus_, route);
    // A loaded bus climbs slowly: 3 m/s on average from rest to rest, with the wait.
    EXPECT_TRUE(driver.Drive(Frame(), driver.routeLength() / 3.0f))
        << "stuck at " << driver.distanceAlong() << " m";
    const DriveStats& stats = driver.stats();
    ASSERT_EQ(stats.stops.size(), 2u);
    EXPECT_LT(stats.stops[0].drift, 0.1f);            // the handbrake holds it on the slope
    EXPECT_GT(bus_->transform().position().y, 7.0f);  // on the top
    ExpectDrivenWell(driver, "slope");
}

// Each kind of control as the game switches it: steering off and (on a phone) the control panel
// hidden for the first 3 s, then the panel shown and the wheel switched on unless the player keeps
// the arrows. With the keyboard the wheel's switch changes nothing.
TEST_F(RouteDriverTest, DrivesWithTheKeysOrTheOnScreenPedalsAndArrowsOrWheel) {
    struct Case {
        const char* name;
        bool mobile;
        bool wheel;  // switched on after 3 s
    } const cases[] = {{"keyboard", false, true}, {"arrows", true, false}, {"wheel", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        harness_->LoadFixture("vehicle/driving_panel.json");
        FlatGround();
        PlaceBus({0, 0, 0});
        car().mobileController = c.mobile;
        car().runEngineAtAwake = c.mobile;  // at the keys the driver starts the engine itself
        car().disablesteering();
        const Route route =
            Track({0, 0, 0}).Straight(40).Bend(20, 90).Straight(30).Bend(20, -90).Straight(40).route();
        RouteDriver driver(*bus_, route, input_);
        engine::InputSystem::SetSource(input_);
        bool handedOver = false;
        float leftmost = 0.0f, rightmost = 0.0f;  // steering as the controller read it
        bool wheelHeld = false;
        const bool arrived = driver.Drive(
            [&] {
                harness_->RunFrames(1);
                leftmost = std::min(leftmost, car().steerInput);
                rightmost = std::max(rightmost, car().steerInput);
                wheelHeld = wheelHeld || car().steeringWheelTouching;
                if (handedOver || engine::Time::time() < 3.0f) return;
                harness_->Find("Canvas/Control").SetActive(true);
                if (c.wheel) car().enablesteering();
                handedOver = true;
            },
            driver.routeLength() / 4.0f);
        EXPECT_TRUE(arrived) << "stuck at " << driver.distanceAlong() << " m";
        EXPECT_EQ(car().steeringWheelControl, c.wheel);
        EXPECT_EQ(wheelHeld, c.mobile && c.wheel);
        EXPECT_LT(leftmost, -0.3f);  // it steered both ways
        EXPECT_GT(rightmost, 0.3f);
        ExpectDrivenWell(driver, c.name);
        EXPECT_EQ(harness_->log().Count(engine::LogType::Error), 0u);
    }
}

}  // namespace
}  // namespace testing_support
