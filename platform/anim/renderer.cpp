/*
 * Keeps a renderer's material slots and computes its world-space box. The slots are plain
 * references, to shared assets or to copies held in instances_; the setters change only the slots,
 * and MakeOwnCopies brings the two lists into step when a script asks for its own materials.
 */
#include "platform/anim/renderer.h"

#include <algorithm>

#include "platform/anim/mesh_filter.h"
#include "platform/core/transform.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto rendererType = RegisterComponent<Renderer>("Renderer")
                                     .Field("sharedMaterial", &Renderer::SetSharedMaterial)
                                     .Field("sharedMaterials", &Renderer::SetSharedMaterials);
static const auto meshRendererType = RegisterComponent<MeshRenderer>("MeshRenderer").Base<Renderer>();

// Replaces the first slot only; further slots keep their materials.
void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(material);
    } else {
        materials_.front() = material;
    }
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
}

// Compares addresses, not contents: a material that merely looks like an instance is still copied.
bool Renderer::Owns(const Ref<Material>& material) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const Owned<Material>& instance) { return instance.get() == material.get(); });
}

void Renderer::MakeOwnCopies() {
    // Instances no slot holds any more (their slot got another material) are dropped first.
    std::erase_if(instances_, [&](const Owned<Material>& instance) {
        return std::none_of(materials_.begin(), materials_.end(),
                            [&](const Ref<Material>& slot) { return slot.get() == instance.get(); });
    });
    for (Ref<Material>& slot : materials_) {
        if (!slot || Owns(slot)) continue;
        // Each slot gets its own copy, so an asset in two slots becomes two instances. Another
        // renderer's "Red (Instance)" is copied as well, as "Red (Instance) (Instance)".
        auto copy = std::make_unique<Material>(*slot);
        copy->SetName(slot->name() + " (Instance)");
        // The slot must take the pointer before the move below leaves `copy` null.
        slot = Ref<Material>(copy.get());
        instances_.emplace_back(std::move(copy));
    }
}

Ref<Material> Renderer::material() {
    MakeOwnCopies();
    return sharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::materials() {
    MakeOwnCopies();
    return materials_;
}

Bounds Renderer::bounds() const {
    const Transform& pose = transform();
    const auto filter = GetComponent<MeshFilter>();
    const Ref<Mesh> mesh = filter ? filter->sharedMesh() : Ref<Mesh>();
    if (!mesh) return Bounds(pose.position(), Vector3::zero);
    const Bounds& local = mesh->bounds();
    const Matrix4x4& toWorld = pose.localToWorldMatrix();
    // Starts from a real corner, since an empty box at the origin would stretch the result to
    // include the origin.
    Bounds world(toWorld.MultiplyPoint3x4(local.min()), Vector3::zero);
    // The bits of `corner` choose max or min per axis: 5 is max x, min y, max z. All eight are
    // needed because a rotation can make any of them the outermost.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? local.max().x : local.min().x,
                            corner & 2 ? local.max().y : local.min().y,
                            corner & 4 ? local.max().z : local.min().z};
        world.Encapsulate(toWorld.MultiplyPoint3x4(point));
    }
    return world;
}

}  // namespace engine
