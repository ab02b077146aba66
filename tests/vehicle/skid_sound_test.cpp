/*
 * Checks the three steps that turn wheel slip into a skid sound: choosing the clip for the ground,
 * finding the lowest volume that soft ground gives at a speed, and moving the volume on by one
 * frame. The functions are called directly with plain numbers, so no engine or scene is needed.
 * The floor is passed to the volume step as an argument, which lets the table vary it
 * independently of the speed.
 */
#include "vehicle/skid_sound.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/vehicle/case_name.h"

namespace vehicle_test {
namespace {

using vehicle_test::PrintTo;

using vehicle::GroundMaterial;
using vehicle::SkidSlips;

// Addresses are compared, not text: the function returns a reference to one of its arguments, so
// the strings passed in must outlive the result.
TEST(SkidSound, ClipFollowsTheGround) {
    const std::string asphalt = "asphalt", grass = "grass", sand = "sand";
    EXPECT_EQ(&vehicle::SkidClipFor(GroundMaterial::Asphalt, asphalt, grass, sand), &asphalt);
    EXPECT_EQ(&vehicle::SkidClipFor(GroundMaterial::Grass, asphalt, grass, sand), &grass);
    EXPECT_EQ(&vehicle::SkidClipFor(GroundMaterial::Sand, asphalt, grass, sand), &sand);
}

// On soft ground the floor is a hundredth of the speed, held between 0 and 0.35: 17.5 gives 0.175,
// 35 reaches the cap, 120 stays there and -10 gives 0.
TEST(SkidSound, FloorRisesWithSpeedOnSoftGroundOnly) {
    struct Case {
        GroundMaterial ground;
        float speed, floor;
    } const cases[] = {
        {GroundMaterial::Asphalt, 100, 0},      {GroundMaterial::Grass, 0, 0},
        {GroundMaterial::Grass, 17.5f, 0.175f}, {GroundMaterial::Grass, 35, 0.35f},
        {GroundMaterial::Sand, 120, 0.35f},     {GroundMaterial::Sand, -10, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(vehicle::SkidVolumeFloor(c.ground, c.speed), c.floor) << c.speed;
}

// One frame of the volume: the slips of the front and rear right wheels, |velocity| in m/s, the
// floor and the volume before; dt 0.1 s, so sinking takes 0.15 on asphalt and 0.125 on soft ground.
struct VolumeCase {
    const char* what;
    GroundMaterial ground;
    // In order: sideways front, sideways rear, forward front, forward rear.
    SkidSlips slips;
    float velocity, floor, before, after;
};

class SkidVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(SkidVolume, FollowsTheSlipsOrSinks) {
    const VolumeCase& c = GetParam();
    EXPECT_FLOAT_EQ(vehicle::NextSkidVolume(c.ground, c.slips, c.velocity, c.floor, c.before, 0.1f), c.after);
}

constexpr GroundMaterial kAsphalt = GroundMaterial::Asphalt, kGrass = GroundMaterial::Grass,
                         kSand = GroundMaterial::Sand;

// Thresholds are exclusive: 0.25 sideways and 0.7 forward on asphalt do not count, so the volume
// sinks from 0.5 to 0.35 instead of jumping to the cap. A counted slip replaces the old volume
// even when it is lower, as in 0.9 to 0.4. Sand spinning gives 0.75 + 0.5 / 2 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkidVolume,
    ::testing::Values(
        // sF + sR / 10 + fF + fR / 2 on asphalt
        VolumeCase{"asphalt front slides", kAsphalt, {0.3f, 0.0f, 0.0f, 0.0f}, 10, 0, 0, 0.3f},
        VolumeCase{
            "asphalt rear slides, weighted a tenth", kAsphalt, {0.0f, 0.5f, 0.0f, 0.0f}, 10, 0, 0, 0.05f},
        VolumeCase{
            "asphalt rear spins, weighted a half", kAsphalt, {0.0f, 0.0f, 0.0f, 0.8f}, 10, 0, 0.9f, 0.4f},
        VolumeCase{"asphalt everything, capped at 1", kAsphalt, {0.6f, 0.6f, 0.6f, 0.6f}, 10, 0, 0, 1.0f},
        VolumeCase{"asphalt slips just under every threshold",
                   kAsphalt,
                   {0.25f, 0.25f, 0.7f, 0.7f},
                   10,
                   0,
                   0.5f,
                   0.35f},
        VolumeCase{"asphalt slides while standing", kAsphalt, {0.9f, 0.9f, 0.0f, 0.0f}, 1.0f, 0, 0.5f, 0.35f},
        VolumeCase{"asphalt sinking stops at 0", kAsphalt, {}, 10, 0, 0.1f, 0.0f},
        VolumeCase{"asphalt fast without slip sinks", kAsphalt, {}, 30, 0.35f, 0.5f, 0.35f},
        // (sF + sR) / 10 + fF + fR / 2 on soft ground, at least the floor
        VolumeCase{"grass slides", kGrass, {0.3f, 0.5f, 0.0f, 0.0f}, 3, 0, 0, 0.08f},
        VolumeCase{"grass slide kept at the floor", kGrass, {0.3f, 0.0f, 0.0f, 0.0f}, 3, 0.1f, 0, 0.1f},
        VolumeCase{"sand rumbles above 5 m/s without slip", kSand, {}, 5.1f, 0.2f, 0, 0.2f},
        VolumeCase{"sand spins", kSand, {0.0f, 0.0f, 0.75f, 0.5f}, 3, 0, 0, 1.0f},
        VolumeCase{"sand at 5 m/s without slip sinks", kSand, {}, 5.0f, 0.2f, 0.5f, 0.375f},
        VolumeCase{"grass slides while standing", kGrass, {0.9f, 0.0f, 0.0f, 0.0f}, 0.5f, 0, 0.5f, 0.375f},
        VolumeCase{"grass 0.2 sideways is not a slide", kGrass, {0.2f, 0.2f, 0.0f, 0.0f}, 3, 0, 0.1f, 0.0f}),
    CaseName{});

}  // namespace
}  // namespace vehicle_test
