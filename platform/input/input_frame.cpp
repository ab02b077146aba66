/*
 * Compares touches and whole input frames exactly, field by field, with the float vectors going
 * through the local Same helpers.
 */
#include "platform/input/input_frame.h"

namespace engine {
namespace {

// Vector2/Vector3 compare approximately; a replay must match to the bit.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

bool operator==(const RawTouch& a, const RawTouch& b) {
    return a.fingerId == b.fingerId && Same(a.position, b.position) && a.canceled == b.canceled;
}

// Touches compare element by element, so the same fingers listed in a different order make the
// frames unequal.
bool operator==(const InputFrame& a, const InputFrame& b) {
    return a.keys == b.keys && a.mouseButtons == b.mouseButtons && Same(a.mousePosition, b.mousePosition) &&
           Same(a.scroll, b.scroll) && a.touches == b.touches && Same(a.acceleration, b.acceleration);
}

}  // namespace engine
