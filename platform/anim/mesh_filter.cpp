/*
 * Tracks the mesh being shown and, separately, the one the filter owns; mesh() compares the two to
 * decide whether a copy is due.
 */
#include "platform/anim/mesh_filter.h"

#include "platform/scene/reflection.h"

namespace engine {

static const auto meshFilterType =
    RegisterComponent<MeshFilter>("MeshFilter").Field("sharedMesh", &MeshFilter::SetSharedMesh);

void MeshFilter::SetSharedMesh(Ref<Mesh> mesh) {
    mesh_ = mesh;
    // Passing the filter's own mesh back keeps it; a different mesh or none releases it.
    if (own_ && mesh.get() != own_.get()) own_.reset();
}

Ref<Mesh> MeshFilter::mesh() {
    if (mesh_ && mesh_.get() != own_.get()) {
        auto copy = std::make_unique<Mesh>(*mesh_);
        copy->SetName(mesh_->name() + " Instance");
        SetMesh(std::move(copy));
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::unique_ptr<Mesh> mesh) {
    own_ = Owned<Mesh>(std::move(mesh));
    mesh_ = Ref<Mesh>(own_.get());
}

}  // namespace engine
