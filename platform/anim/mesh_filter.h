#pragma once
// MeshFilter: the mesh an object shows. `sharedMesh` is the asset, shared with every filter that
// uses it; `mesh()` is this filter's own mesh: the first call copies the shared one (named
// "<name> Instance"), which the filter then owns, and later calls return that copy, so bending it
// leaves the asset alone. A filter copied by Instantiate gets its own copy of an owned mesh.

#include <memory>

#include "platform/anim/mesh.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class MeshFilter final : public Component {
  public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;  // a copy of an own mesh has its own copy

    Ref<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(Ref<Mesh> mesh);
    // Empty only while there is no mesh at all.
    Ref<Mesh> mesh();
    // Hands the filter a mesh of its own (built by a script).
    void SetMesh(std::unique_ptr<Mesh> mesh);

  private:
    Ref<Mesh> mesh_;
    Owned<Mesh> own_;
};

}  // namespace engine
