#pragma once
// Internal: the height field a TerrainCollider hands to Bullet, with an exact ray test of its own.
// Bullet casts a ray at a height field by walking the cells and testing each triangle through
// generic callbacks, which costs a wheel's short ray several times what the geometry needs; here
// the walk and the two triangles of a cell are done directly on the samples.
//
// The surface is Bullet's: samples `resolution` x `resolution`, row by row along z, heights raw
// (the shape's local y runs from the middle of [0, maxHeight]), each cell split along the diagonal
// from (x, z + 1) to (x + 1, z), triangles facing up. The samples are not copied and must outlive
// the shape.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <optional>

namespace engine::detail {

class TerrainShape final : public btHeightfieldTerrainShape {
  public:
    TerrainShape(int resolution, const float* heights, float maxHeight);

    struct Hit {
        btScalar fraction;
        btVector3 normal;  // in the shape's frame, not normalised
    };
    // Where from -> to (in the shape's frame, scaling applied) first crosses the surface below
    // `maxFraction`: downwards through the top, or also upwards from beneath unless `frontOnly`.
    std::optional<Hit> Raycast(const btVector3& from, const btVector3& to, btScalar maxFraction,
                               bool frontOnly) const;

  private:
    float Height(int x, int z) const { return heights_[z * resolution_ + x]; }
    std::optional<Hit> CrossCell(int x, int z, const btVector3& from, const btVector3& along,
                                 btScalar maxFraction, bool frontOnly) const;

    int resolution_;
    const float* heights_;
};

}  // namespace engine::detail
