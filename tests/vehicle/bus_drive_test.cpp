// The shipped bus prefab on the shipped test ground, driven by the keyboard: it pulls away, goes
// through its gears, holds its top speed on the flat, stops, and turns without tipping over.

#include <algorithm>
#include <cmath>

#include "tests/vehicle/shipped_bus_fixture.h"

namespace vehicle_test {
namespace {

using engine::KeyCode;
using engine::Vector3;

class BusDriveTest : public ShippedBusTest {
  protected:
    void SetUp() override {
        ShippedBusTest::SetUp();
        if (!IsSkipped()) StartOnTestGround();
    }
};

TEST_F(BusDriveTest, PullsAwayShiftsReachesTopSpeedStopsAndTurns) {
    const float maxspeed = car_->maxspeed;
    input_->SetKey(KeyCode::UpArrow, true);
    int highestGear = 0;
    float smoothest = 0.0f;  // the largest speed jump of one frame while pulling away
    float last = 0.0f;
    const float toFifty = RunUntil(
        [&] {
            highestGear = std::max(highestGear, car_->currentGear);
            smoothest = std::max(smoothest, std::fabs(car_->speed - last));
            last = car_->speed;
            return car_->speed >= 50.0f;
        },
        60.0f);
    EXPECT_LT(toFifty, 30.0f);
    EXPECT_GT(toFifty, 5.0f);  // a bus, not a sports car
    EXPECT_GE(highestGear, 3);
    EXPECT_LT(smoothest, 1.0f);

    // Brake from 50: the pedal is let go once the bus stands, or it would reverse.
    input_->SetKey(KeyCode::UpArrow, false);
    const Vector3 from = bus_->transform().position();
    input_->SetKey(KeyCode::DownArrow, true);
    RunUntil([&] { return car_->speed < 0.5f; }, 20.0f);
    input_->SetKey(KeyCode::DownArrow, false);
    const float stopping = (bus_->transform().position() - from).magnitude();
    EXPECT_LT(stopping, 80.0f);
    EXPECT_GT(stopping, 10.0f);

    input_->SetKey(KeyCode::UpArrow, true);
    RunUntil([] { return false; }, 60.0f);
    EXPECT_GT(car_->speed, maxspeed * 0.9f);
    EXPECT_LT(car_->speed, maxspeed * 1.05f);
    EXPECT_NEAR(Heading(), 0.0f, 3.0f);  // straight down the road
    input_->SetKey(KeyCode::UpArrow, false);
    input_->SetKey(KeyCode::DownArrow, true);
    RunUntil([&] { return car_->speed < 40.0f; }, 20.0f);
    input_->SetKey(KeyCode::DownArrow, false);

    // A turn at 40 under power: a quarter turn and more in a few seconds, on all four wheels.
    input_->SetKey(KeyCode::UpArrow, true);
    const float before = Heading();
    input_->SetKey(KeyCode::RightArrow, true);
    RunUntil([] { return false; }, 6.0f);
    float turned = Heading() - before;
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_GT(turned, 90.0f);
    EXPECT_GT(upright_, 0.9f);
    EXPECT_FALSE(stalled_);
}

}  // namespace
}  // namespace vehicle_test
