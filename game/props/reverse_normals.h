#pragma once
// ReverseNormals: turns its object's mesh inside out when it starts, so the inside faces show (a
// sky dome, a tunnel). It works on the mesh filter's own copy of the mesh (MeshFilter::mesh), so
// other users of the shared mesh keep theirs: every normal is negated and every triangle's winding
// reversed, in each sub-mesh. The mesh collider then collides with the reversed mesh. Without a
// mesh (no filter, or a filter without one) nothing changes, the collider included; without a
// collider only the mesh is reversed.

#include "platform/core/mono_behaviour.h"

namespace game {

class ReverseNormals : public engine::MonoBehaviour {
  protected:
    void Start() override;
};

}  // namespace game
