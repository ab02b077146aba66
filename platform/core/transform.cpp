/*
 * Stores each node's pose relative to its parent and derives the world pose on demand. Setters
 * convert world values into the parent's space, write the local fields and call WorldPoseChanged,
 * which marks the whole subtree dirty. The next read of a matrix or rotation runs UpdateWorld,
 * which pulls fresh values from the ancestors first. Code that writes a local field or a parent
 * link must therefore call WorldPoseChanged afterwards, or readers keep the old cached pose. Moves
 * between parents go through Lifecycle, which hands over ownership of the GameObject.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"

namespace engine {
namespace {

// A parent flattened to zero on an axis has no inverse there, so the local scale becomes 0 instead
// of infinity or NaN.
float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

}  // namespace

Transform::Transform() = default;
Transform::Transform(const Transform& other) = default;

Transform::~Transform() = default;

// Hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == hierarchy_->parent) return;
    GameObject& object = gameObject();
    // IsChildOf also holds for the node itself, so this covers self-parenting. A cycle would make
    // the upward walks in root and IsChildOf endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Debug::LogError("Cannot make '" + object.name() + "' a child of itself or of one of its descendants");
        return;
    }
    // World values and the active state must be read before the detach, while the old parent still
    // defines them.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = object.activeInHierarchy();

    // Ownership passes through this local, which keeps the object alive while it is in neither
    // list.
    auto owned = detail::Lifecycle::Detach(object);
    if (parent != nullptr) {
        detail::Lifecycle::AttachToParent(std::move(owned), *parent);
    } else {
        detail::Lifecycle::AttachToScene(std::move(owned), object.scene());
    }

    if (worldPositionStays && parent != nullptr) {
        const Vector3 parentScale = parent->lossyScale();
        localPosition_ = parent->InverseTransformPoint(worldPosition);
        localRotation_ = Quaternion::Inverse(parent->rotation()) * worldRotation;
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally, and lossyScale
        // multiplies it back to 2.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    } else if (worldPositionStays) {
        localPosition_ = worldPosition;
        localRotation_ = worldRotation;
        localScale_ = worldScale;
    }
    // Needed even when the local values were kept, since the new parent alone changes the world
    // pose. It comes before the activation change so that code run from there reads the new pose.
    WorldPoseChanged();

    const bool nowActive =
        object.activeSelf() && (parent == nullptr || parent->gameObject().activeInHierarchy());
    // At most one of these two runs; a move that leaves the active state as it was triggers
    // neither.
    if (wasActive && !nowActive) detail::Lifecycle::Deactivate(object);
    if (!wasActive && nowActive) detail::Lifecycle::Activate(object);
}

Transform& Transform::root() const {
    const Transform* at = this;
    while (at->hierarchy_->parent != nullptr) at = at->hierarchy_->parent;
    return const_cast<Transform&>(*at);
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return hierarchy_->children[static_cast<std::size_t>(index)]->transform();
}

// Walks one path segment per pass. Empty segments are skipped, so "a//b" equals "a/b" and an empty
// path returns this node. Only the first child with a matching name is followed: if two children
// are called "a" and only the second holds "b", "a/b" is not found.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const auto child = std::find_if(at->hierarchy_->children.begin(), at->hierarchy_->children.end(),
                                        [&](const auto& object) { return object->name() == name; });
        at = child != at->hierarchy_->children.end() ? &(*child)->transform() : nullptr;
    }
    return Ref<Transform>(const_cast<Transform*>(at));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->hierarchy_->parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = detail::Lifecycle::Siblings(gameObject());
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& object) { return object.get() == &gameObject(); });
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = detail::Lifecycle::Siblings(gameObject());
    const auto from = static_cast<std::size_t>(GetSiblingIndex());
    // The list holds at least this object, so the upper bound is never negative. Out-of-range
    // indices land on the nearest end.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (from < to) {
        // Moving A from 0 to 2 in A B C D rotates the first three entries and gives B C A D; the
        // others keep their order.
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        // Moving D from 3 to 1 in A B C D gives A D B C.
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void Transform::SetAsLastSibling() {
    // The size is one past the last index and relies on the clamp in SetSiblingIndex.
    SetSiblingIndex(static_cast<int>(detail::Lifecycle::Siblings(gameObject()).size()));
}

// Local values

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    WorldPoseChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    WorldPoseChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    WorldPoseChanged();
}

// World values

Vector3 Transform::position() const {
    return localToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ =
        hierarchy_->parent != nullptr ? hierarchy_->parent->InverseTransformPoint(position) : position;
    WorldPoseChanged();
}

Quaternion Transform::rotation() const {
    if (world_->dirty) UpdateWorld();
    return world_->rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    localRotation_ = hierarchy_->parent != nullptr
                         ? Quaternion::Inverse(hierarchy_->parent->rotation()) * rotation
                         : rotation;
    WorldPoseChanged();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (hierarchy_->parent != nullptr) {
        localPosition_ = hierarchy_->parent->InverseTransformPoint(position);
        localRotation_ = Quaternion::Inverse(hierarchy_->parent->rotation()) * rotation;
    } else {
        localPosition_ = position;
        localRotation_ = rotation;
    }
    WorldPoseChanged();
}

Vector3 Transform::lossyScale() const {
    // Recomputed up to the root on every call, as the world cache holds no scale.
    return hierarchy_->parent != nullptr ? Vector3::Scale(hierarchy_->parent->lossyScale(), localScale_)
                                         : localScale_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (world_->dirty) UpdateWorld();
    // The reference points into the cache, so a later update changes what it shows; copy the
    // matrix to keep a pose.
    return world_->localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes translation, rotation and scale, and inverts the matrix on each call.
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Undoes the rotation only, so the length is kept whatever the scale.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // Undoes rotation and scale but ignores translation, so the length can change.
    return worldToLocalMatrix().MultiplyVector(vector);
}

// Motion

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection ignores scale, so a Self translation covers the same world distance on a
    // scaled object.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world branch multiplies on
        // the left to turn about the world's axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Both arguments are worked out from the old pose before either is written. Half a turn about
    // y around (1,0,0) takes (3,0,0) to (-1,0,0): the offset (2,0,0) becomes (-2,0,0).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

// Caches and change detection

void Transform::WorldPoseChanged() {
    world_->dirty = true;
    changes_->hasChanged = true;
    ++changes_->version;
    // The walk does not stop at nodes that are already dirty, because every change must also bump
    // each descendant's version.
    for (const auto& child : hierarchy_->children) child->transform().WorldPoseChanged();
}

void Transform::UpdateWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (hierarchy_->parent != nullptr) {
        // The parent's getters refresh its own cache first, so a dirty chain is resolved from the
        // root down. The parent goes on the left so that local values apply first.
        world_->localToWorld = hierarchy_->parent->localToWorldMatrix() * local;
        world_->rotation = hierarchy_->parent->rotation() * localRotation_;
    } else {
        world_->localToWorld = local;
        world_->rotation = localRotation_;
    }
    world_->dirty = false;
}

void Transform::TakePlaceOf(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    hierarchy_->parent = old.hierarchy_->parent;
    hierarchy_->children = std::move(old.hierarchy_->children);
    // The children still point at the old Transform and must be redirected here. The parent's own
    // list needs no edit, as it holds GameObjects rather than Transforms.
    for (const auto& child : hierarchy_->children) child->transform().hierarchy_->parent = this;
    WorldPoseChanged();
}

}  // namespace engine
