#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy. Local
// values are stored; world values are derived through the parents (left-handed, y up, degrees,
// Euler order z-x-y) and cached until something above or at this node changes.
//
// Change detection: every change of a node's world pose (its own or an ancestor's local values,
// or a new parent) sets hasChanged on it and its descendants and bumps their version(). hasChanged
// is for scripts (they clear it); version() is for engine areas (physics compares it with the
// version it saw last to tell a teleport from its own writes), since nobody else resets it.
//
// The hierarchy owns the children: a Transform holds its children's GameObjects. SetParent moves
// an object (and its subtree) there, into the parent's scene, and activates or deactivates the
// subtree if the move changes whether it is active in the hierarchy.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  public:
    Transform();
    Transform(const Transform& other);  // copies local values, not the hierarchy
    ~Transform() override;

    // Hierarchy
    Ref<Transform> parent() const { return Ref<Transform>(hierarchy_->parent); }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root() const;
    int childCount() const { return static_cast<int>(hierarchy_->children.size()); }
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    // Descendant by relative path ("a/b"), inactive ones included.
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for the node itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local values
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    // World values
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    // Parents' scales times the local one, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Conversions between local and world space
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Motion
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate({x, y, z}, relativeTo);
    }
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Turns forward towards the target; nothing happens when the target is at the position.
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);

    // Change detection
    bool hasChanged() const { return changes_->hasChanged; }
    void SetHasChanged(bool value) { changes_->hasChanged = value; }
    std::uint64_t version() const { return changes_->version; }

  private:
    friend class GameObject;
    friend class detail::Lifecycle;

    void WorldPoseChanged();
    void UpdateWorld() const;
    // Takes over the hierarchy and local values of the Transform this one replaces.
    void TakePlaceOf(Transform& old);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;

    // A copy takes the local values only: it starts outside any hierarchy, with its world pose to
    // work out and changed.
    struct Hierarchy {
        Transform* parent = nullptr;
        std::vector<std::unique_ptr<GameObject>> children;
    };
    struct WorldCache {
        Matrix4x4 localToWorld = Matrix4x4::identity;
        Quaternion rotation;
        bool dirty = true;
    };
    struct Changes {
        bool hasChanged = true;
        std::uint64_t version = 0;
    };
    Fresh<Hierarchy> hierarchy_;
    mutable Fresh<WorldCache> world_;
    Fresh<Changes> changes_;
};

}  // namespace engine
