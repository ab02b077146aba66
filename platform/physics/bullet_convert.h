#pragma once
// Conversions between the engine's maths and Bullet's. The engine's space is left-handed, y up; we
// hand its coordinates to Bullet unchanged. That is sound because handedness is only a reading of
// the axes: Bullet's cross products, quaternion products and rotations use the same formulas as
// Vector3::Cross and Quaternion's operators, so torque = r x F, v = w x r and every rotation mean the
// same numbers on both sides (a positive angle turns clockwise looking along its axis, as the engine
// documents). No axis is flipped anywhere, and gravity is (0, -9.81, 0) in both.

#include <btBulletDynamicsCommon.h>

#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine::detail
