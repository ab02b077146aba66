#pragma once
// The primitive colliders: box, sphere and capsule, each around `center` in its object's frame,
// scaled by the object's world scale (a sphere and a capsule's radius by the largest of the
// relevant axes, as the original engine does).

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value);

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

class SphereCollider final : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    Vector3 center_;
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    // End to end, caps included; never less than two radii.
    float height() const { return height_; }
    void SetHeight(float value);
    // The axis the capsule lies along: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int value);

  private:
    detail::ShapeBuild BuildShape(Vector3 scale) const override;
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
