#pragma once
// Where each level puts the bus (and the driving camera rig with it), the four passenger figures
// and which seated passengers it begins with: the layout of the play scenes, as world positions
// in scene units and yaw angles in degrees. A placement copies a reference object of the scene
// (its world position and rotation) or puts the object at a literal spot facing (0, yaw, 0).

#include <array>
#include <variant>

#include "platform/core/math/vector3.h"

namespace game::LevelPlacement {

struct Unmoved {};     // the object keeps its scene placement
struct CopyLevelPos {  // the entry of levelmanger's `levelPos`
    int index = 0;
};
enum class Marker { level01_p1, level01_p2, level05_p1, level05_p2 };  // levelmanger's spots
struct Spot {
    engine::Vector3 position;
    float yaw = 0.0f;
};
using Placement = std::variant<Unmoved, CopyLevelPos, Marker, Spot>;

struct Layout {
    Placement bus;
    std::array<Placement, 4> passengers;  // passenger1 ... passenger4
    std::array<bool, 4> seated{};         // sittingp1 ... sittingp4 shown
};

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 20;

// The layout of `level`, 1-20 (std::out_of_range for any other).
const Layout& LayoutOf(int level);

}  // namespace game::LevelPlacement
