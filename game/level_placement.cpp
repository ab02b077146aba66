/*
 * Keeps the placements of all twenty levels in one constexpr table and hands out references into
 * it. Spots and whole layouts that several levels share are named constants first, so a change to
 * one of them moves every level built from it. LayoutOf checks the level number and then indexes
 * the table. Nothing here touches a scene: levelmanger turns the entries into positions and
 * rotations.
 */
#include "game/level_placement.h"

#include <stdexcept>

namespace game::LevelPlacement {
namespace {

// Shorthand for the table rows. A passenger given `_` yields no pose, so it stays where the scene
// has it.
constexpr Unmoved _{};
// Seat patterns, in the order of Layout::seated. Only `true` has an effect in levelmanger::Place,
// so kNone means that no seated passenger is added, not that one is hidden.
constexpr std::array<bool, 4> kNone{false, false, false, false};
constexpr std::array<bool, 4> kFirstPair{true, true, false, false};
constexpr std::array<bool, 4> kSecondPair{false, false, true, true};
constexpr std::array<bool, 4> kAll{true, true, true, true};

// Spots that several levels share.
constexpr Spot kBusLevels4_7_9{{985.24f, -28.77f, 553.22f}, 59.596f};
// Yaws are kept as written and not brought into 0-360: -359.929 faces the same way as 0.071.
constexpr Spot kBusLevels8_10{{1481.46f, -28.67f, 957.48f}, -359.929f};
// The bus start of levels 11, 13, 14 and 16-20; levels 12 and 15 have spots of their own.
constexpr Spot kBusCity{{901.12f, -29.44f, 2165.05f}, -0.199f};
constexpr Spot kThird4_7_9{{1067.0f, -28.94212f, 724.86f}, 56.978f};
constexpr Spot kFourth4_7_9{{1066.53f, -28.94211f, 726.0f}, 63.045f};
// The third and fourth passengers of levels 13, 14, 17 and 19.
constexpr Spot kThirdCity{{811.22f, -29.553f, 2131.396f}, 0.0f};
constexpr Spot kFourthCity{{809.163f, -29.543f, 2131.495f}, 0.0f};

// Levels 7 and 9, 8 and 10, 17 and 19, 18 and 20 are placed alike.
constexpr Layout kLevel7{kBusLevels4_7_9,
                         {Spot{{1388.45f, -28.93f, 838.772f}, 233.005f},
                          Spot{{1386.884f, -28.93f, 840.135f}, 225.166f}, kThird4_7_9, kFourth4_7_9},
                         kNone};
constexpr Layout kLevel8{
    kBusLevels8_10,
    {Spot{{1349.79f, -28.951f, 1069.66f}, 0.0f}, Spot{{1347.387f, -28.9489f, 1069.64f}, 0.0f},
     Spot{{1348.61f, -28.955f, 1069.74f}, 0.0f}, Spot{{1346.263f, -28.941f, 1069.839f}, 0.0f}},
    kNone};
constexpr Layout kLevel17{kBusCity,
                          {Spot{{769.25f, -29.561f, 2338.781f}, 90.0f},
                           Spot{{769.255f, -29.564f, 2336.34f}, 90.0f}, kThirdCity, kFourthCity},
                          kNone};
constexpr Layout kLevel18{
    kBusCity,
    {Spot{{933.76f, -29.572f, 2280.51f}, 180.0f}, Spot{{932.952f, -29.571f, 2280.527f}, 180.0f},
     Spot{{931.38f, -29.572f, 2280.48f}, 180.0f}, Spot{{930.51f, -29.567f, 2280.51f}, 180.0f}},
    kNone};

// Index N-1 for level N.
constexpr std::array<Layout, 20> kLayouts{{
    {CopyLevelPos{0}, {Marker::level01_p1, Marker::level01_p2, _, _}, kFirstPair},
    {CopyLevelPos{1},
     {Spot{{1054.29f, -28.94212f, 741.116f}, 56.978f}, Spot{{1053.815f, -28.94211f, 742.251f}, 63.045f}, _,
      _},
     kFirstPair},
    {CopyLevelPos{2}, {_, _, _, _}, kNone},
    {kBusLevels4_7_9,
     {Spot{{1386.68f, -28.945f, 839.61f}, 230.016f}, Spot{{1387.7f, -28.95f, 838.51f}, -134.673f},
      kThird4_7_9, kFourth4_7_9},
     kNone},
    {CopyLevelPos{4}, {_, _, Marker::level05_p1, Marker::level05_p2}, kSecondPair},
    {Spot{{616.86f, -28.8f, 157.7f}, -270.064f},
     {_, _, Spot{{759.88f, -29.01f, 164.5f}, 174.883f}, Spot{{761.39f, -29.01f, 164.11f}, 173.115f}},
     kNone},
    kLevel7,
    kLevel8,
    kLevel7,
    kLevel8,
    {kBusCity,
     {Spot{{933.318f, -29.562f, 2280.42f}, 180.0f}, Spot{{930.918f, -29.562f, 2280.4f}, 180.0f}, _, _},
     kNone},
    {Spot{{1476.61f, -29.57f, 2257.59f}, -90.0f}, {_, _, _, _}, kFirstPair},
    {kBusCity, {_, _, kThirdCity, kFourthCity}, kNone},
    {kBusCity,
     {Spot{{769.252f, -29.479f, 2611.93f}, 90.0f}, Spot{{769.26f, -29.49f, 2614.41f}, 90.0f}, kThirdCity,
      kFourthCity},
     kNone},
    {Spot{{774.0867f, -29.58f, 2327.91f}, 0.0f}, {_, _, _, _}, kAll},
    {kBusCity,
     {_, _, Spot{{930.85f, -29.49f, 2280.444f}, 180.0f}, Spot{{933.338f, -29.49f, 2280.444f}, 180.0f}},
     kNone},
    kLevel17,
    kLevel18,
    kLevel17,
    kLevel18,
}};

}  // namespace

const Layout& LayoutOf(int level) {
    // Has to come before the subtraction: level 0 would give -1, which turns into a huge index
    // when cast to std::size_t, and operator[] does not check it.
    if (level < kFirstLevel || level > kLastLevel) throw std::out_of_range("no layout for that level");
    // Level 7 reads index 6, which is kLevel7. The table has static storage, so the reference
    // stays valid while the process runs.
    return kLayouts[static_cast<std::size_t>(level - 1)];
}

}  // namespace game::LevelPlacement
