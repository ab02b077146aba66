// The copy path of Object::Instantiate: a deep copy of a game object with its components and
// children, built detached and inactive, with references into the original hierarchy re-pointed
// at the copy, then placed and activated in one go (so the copy's Awake sees a complete copy).

#include <stdexcept>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/scene_registry.h"
#include "platform/core/type_name.h"

namespace engine::detail {

// Ties each original's id to its copy's, then rewrites the copied references. recorded.refs holds
// addresses of ids, so Repoint has to run while the copies that contain them are still in place.
struct CopyMap {
    std::unordered_map<std::uint64_t, ObjectId> copies;  // original's id -> copy's id
    CopyRecording recorded;

    void Remember(const Object& original, const Object& copy) {
        copies[original.objectId().Packed()] = copy.objectId();
    }
    void Repoint() {
        // Owned objects join the map first, so that references to them are re-pointed too. If the
        // map has 7 -> 20, a copied reference to 7 becomes 20; one to 9, outside the copied tree,
        // finds no entry and keeps its target.
        for (const auto& [original, copy] : recorded.owned) copies[original.Packed()] = copy;
        for (ObjectId* id : recorded.refs) {
            if (const auto it = copies.find(id->Packed()); it != copies.end()) *id = it->second;
        }
    }
};

namespace {

// Records the Refs and owned objects copied while it lives; released on every way out.
class Recording {
  public:
    explicit Recording(CopyRecording& into) { copyRecording = &into; }
    // Goes back to null and not to an earlier recording, so two of these must not overlap.
    ~Recording() { copyRecording = nullptr; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

}  // namespace

// Checks the whole tree, inactive objects included, before anything is copied. CopyTree depends on
// this, as it calls clone_ without testing for null.
void Lifecycle::CheckCopyable(const GameObject& original) {
    ForEachInHierarchy(original, [](GameObject& object) {
        for (const auto& component : object.components_) {
            if (component->clone_ != nullptr) continue;
            const Component& uncopyable = *component;
            throw std::logic_error("Instantiate: component type '" +
                                   std::string(TypeName(typeid(uncopyable))) + "' of '" + object.name() +
                                   "' cannot be copied");
        }
        return true;
    });
}

std::unique_ptr<GameObject> Lifecycle::CopyTree(const GameObject& original, CopyMap& copies) {
    const Component& sourceTransform = *original.components_.front();
    // The Transform is cloned ahead of the rest because the GameObject constructor needs one for
    // slot 0; hence the loop below starts at 1.
    std::unique_ptr<Component> transform = sourceTransform.clone_(sourceTransform);
    auto copy = std::make_unique<GameObject>(
        GameObject::Key{}, original.name(),
        std::unique_ptr<Transform>(static_cast<Transform*>(transform.release())));
    copy->transform_->clone_ = sourceTransform.clone_;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copies.Remember(original, *copy);
    copies.Remember(sourceTransform, *copy->transform_);
    // Keeps the original's order, so one index serves both trees: for the component at index 2,
    // CopyOf returns the copy's component at index 2.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        std::unique_ptr<Component> component = source.clone_(source);
        // Attach is given the clone function and per-frame mask by AddComponent, which knows the
        // concrete type. Here only the base type is known, so they are taken from the source.
        component->gameObject_ = copy.get();
        component->clone_ = source.clone_;
        component->isScript_ = source.isScript_;
        component->perFrame_ = source.perFrame_;
        copies.Remember(source, *component);
        copy->components_.push_back(std::move(component));
    }
    for (const auto& child : original.transform_->hierarchy_->children) {
        auto childCopy = CopyTree(*child, copies);
        // Linked by hand: AttachToParent would read the parent's scene, and a tree under
        // construction has none yet.
        childCopy->transform_->hierarchy_->parent = copy->transform_;
        copy->transform_->hierarchy_->children.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& Lifecycle::Instantiate(const GameObject& original, const Placement& placement) {
    CheckCopyable(original);
    CopyMap copies;
    std::unique_ptr<GameObject> owned;
    {
        // The inner scope ends the recording before Repoint and activation, so references copied
        // by an Awake are not recorded.
        const Recording recording(copies.recorded);
        owned = CopyTree(original, copies);
    }
    copies.Repoint();

    GameObject& copy = *owned;
    copy.SetName(original.name() + "(Clone)");
    const Transform& source = original.transform();
    Transform& transform = copy.transform();
    Transform* parent = placement.parent;
    // The copy is already complete here, so a parent inside the original's own tree does not lead
    // to endless copying.
    if (parent != nullptr) {
        AttachToParent(std::move(owned), *parent);
    } else {
        AttachToScene(std::move(owned), SceneRegistry::GetActiveScene());
    }
    // A given pose wins, with or without a parent. Without one, a root copy or worldSpace takes
    // the original's world pose, and a plain child keeps the cloned local pose. This follows
    // attachment because a world pose depends on the parent.
    if (placement.pose) {
        transform.SetPositionAndRotation(placement.pose->first, placement.pose->second);
    } else if (parent == nullptr || placement.worldSpace) {
        transform.SetPositionAndRotation(source.position(), source.rotation());
    }
    // Under an inactive parent the copy stays asleep until that parent is activated.
    if (copy.activeSelf_ && (parent == nullptr || parent->gameObject_->activeInHierarchy_)) Activate(copy);
    return copy;
}

GameObject& InstantiateObject(const GameObject& original, const Placement& placement) {
    return Lifecycle::Instantiate(original, placement);
}

std::size_t ComponentIndex(const Component& component) {
    const GameObject& object = component.gameObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (&object.GetComponentAt(i) == &component) return i;
    }
    throw std::logic_error("component not found on its own game object");
}

}  // namespace engine::detail
