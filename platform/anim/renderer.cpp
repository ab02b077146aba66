#include "platform/anim/renderer.h"

#include <algorithm>
#include "platform/scene/reflection.h"

namespace engine {

static const auto rendererType = RegisterComponent<Renderer>("Renderer")
                                     .Field("sharedMaterial", &Renderer::SetSharedMaterial)
                                     .Field("sharedMaterials", &Renderer::SetSharedMaterials);
static const auto meshRendererType = RegisterComponent<MeshRenderer>("MeshRenderer").Base<Renderer>();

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
        auto copy = std::make_unique<Material>(*slot);
        copy->SetName(slot->name() + " (Instance)");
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

}  // namespace engine
