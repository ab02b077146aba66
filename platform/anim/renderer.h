#pragma once
// Renderer: draws its object with a list of materials (one per sub-mesh). `sharedMaterial(s)` are
// the assets; `material()`/`materials()` first give the renderer its own copies (named
// "<name> (Instance)", owned by the renderer) so a colour change touches this renderer only, as
// scripts expect. Headless nothing is drawn; `enabled` and the materials are the state the window
// back-end will read. `bounds` is the world-space box around what it draws: the box of its
// object's MeshFilter mesh (as last recalculated) through the object's transform, or an empty box
// at the object's position when there is no mesh.

#include <memory>
#include <vector>

#include "platform/anim/material.h"
#include "platform/core/behaviour.h"
#include "platform/core/math/rect.h"
#include "platform/core/ref.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    // Assets as assigned
    Ref<Material> sharedMaterial() const { return materials_.empty() ? Ref<Material>() : materials_.front(); }
    void SetSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // This renderer's own copies; material() is empty only when there is no material at all
    Ref<Material> material();
    const std::vector<Ref<Material>>& materials();

    Bounds bounds() const;

  protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;  // a copy has copies of the instances, in their slots

  private:
    void MakeOwnCopies();
    bool Owns(const Ref<Material>& material) const;

    std::vector<Ref<Material>> materials_;
    std::vector<Owned<Material>> instances_;
};

class MeshRenderer final : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

}  // namespace engine
