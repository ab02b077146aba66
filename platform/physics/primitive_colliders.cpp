/*
 * Registers the three primitive colliders with their settable fields and turns their settings into
 * Bullet shapes. Each setter stores its value, made non-negative or clamped where needed, and then
 * calls ShapeChanged. BuildShape reads the stored values with a scale and returns a new shape and
 * the offset of its centre.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/shape_build.h"
#include "platform/scene/reflection.h"

namespace engine {

// The fields are bound to setters, not to members, so a value given by field name gets the same
// clean-up as one set from code.
static const auto boxColliderType = RegisterComponent<BoxCollider>("BoxCollider")
                                        .Base<Collider>()
                                        .Field("center", &BoxCollider::SetCenter)
                                        .Field("size", &BoxCollider::SetSize);
static const auto sphereColliderType = RegisterComponent<SphereCollider>("SphereCollider")
                                           .Base<Collider>()
                                           .Field("center", &SphereCollider::SetCenter)
                                           .Field("radius", &SphereCollider::SetRadius);
static const auto capsuleColliderType = RegisterComponent<CapsuleCollider>("CapsuleCollider")
                                            .Base<Collider>()
                                            .Field("center", &CapsuleCollider::SetCenter)
                                            .Field("radius", &CapsuleCollider::SetRadius)
                                            .Field("height", &CapsuleCollider::SetHeight)
                                            .Field("direction", &CapsuleCollider::SetDirection);

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void BoxCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}
void BoxCollider::SetSize(Vector3 value) {
    // The sign is dropped on storing, so size() can differ from what was set: (-1, 2, 1) is kept
    // as (1, 2, 1).
    size_ = Abs(value);
    ShapeChanged();
}
detail::ShapeBuild BoxCollider::BuildShape(Vector3 scale) const {
    detail::ShapeBuild build;
    // btBoxShape takes half extents, which must not be negative. Size (2, 1, 1) at scale (-3, 1,
    // 1) gives (3, 0.5, 0.5).
    const Vector3 half = Vector3::Scale(size_, Abs(scale)) * 0.5f;
    build.shape = std::make_unique<btBoxShape>(detail::ToBt(half));
    // The offset keeps the sign of the scale, so a mirrored object has its centre on the other
    // side: centre (1, 0, 0) at scale (-3, 1, 1) gives (-3, 0, 0).
    build.offset = Vector3::Scale(center_, scale);
    return build;
}

void SphereCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}
void SphereCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    ShapeChanged();
}
detail::ShapeBuild SphereCollider::BuildShape(Vector3 scale) const {
    detail::ShapeBuild build;
    const Vector3 s = Abs(scale);
    // Bullet's sphere has a single radius, so uneven scale cannot squash it: radius 0.5 at scale
    // (1, -4, 2) gives 2.
    build.shape = std::make_unique<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
    build.offset = Vector3::Scale(center_, scale);
    return build;
}

void CapsuleCollider::SetCenter(Vector3 value) {
    center_ = value;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float value) {
    radius_ = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    height_ = std::fabs(value);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int value) {
    // BuildShape takes whatever is not 0 or 1 as z, so the clamp keeps direction() in line with
    // the shape: -1 is stored as 0 and 5 as 2.
    direction_ = std::clamp(value, 0, 2);
    ShapeChanged();
}
detail::ShapeBuild CapsuleCollider::BuildShape(Vector3 scale) const {
    detail::ShapeBuild build;
    const Vector3 s = Abs(scale);
    const float along = direction_ == 0 ? s.x : direction_ == 1 ? s.y : s.z;
    // The radius follows the two axes across the capsule only, so stretching it lengthwise does
    // not make it thicker.
    const float across = direction_ == 0   ? std::max(s.y, s.z)
                         : direction_ == 1 ? std::max(s.x, s.z)
                                           : std::max(s.x, s.y);
    const float radius = radius_ * across;
    // Bullet's capsule height runs between the centres of the caps, so both radii come off. Height
    // 2 and radius 0.5 at scale 1 leave 1. The floor at zero makes height 1 with radius 1 a plain
    // sphere of radius 1.
    const float cylinder = std::max(height_ * along - 2.0f * radius, 0.0f);
    if (direction_ == 0)
        build.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    else if (direction_ == 1)
        build.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    else
        build.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    build.offset = Vector3::Scale(center_, scale);
    return build;
}

}  // namespace engine
