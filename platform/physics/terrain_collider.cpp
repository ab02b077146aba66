#include "platform/physics/terrain_collider.h"

#include "platform/physics/shape_build.h"
#include "platform/physics/terrain_data_asset.h"
#include "platform/physics/terrain_shape.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto terrainColliderType = RegisterComponent<TerrainCollider>("TerrainCollider")
                                            .Base<Collider>()
                                            .Field("terrainData", &TerrainCollider::SetTerrainData);

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    data_ = std::move(data);
    ShapeChanged();
}

// Bullet centres a height field on the middle of its bounds; the offset puts its corner at the
// object's origin. The heights are copied, so later edits of the data need SetTerrainData again.
detail::ShapeBuild TerrainCollider::BuildShape(Vector3) const {
    detail::ShapeBuild build;
    if (!data_) return build;
    const int n = data_->heightmapResolution();
    const Vector3 size = data_->size();
    auto heights = std::make_shared<std::vector<float>>(data_->heightFractions());
    for (float& h : *heights) h *= size.y;
    auto shape = std::make_unique<detail::TerrainShape>(n, heights->data(), size.y);
    shape->setLocalScaling(btVector3(size.x / float(n - 1), 1.0f, size.z / float(n - 1)));
    build.shape = std::move(shape);
    build.data = std::move(heights);
    build.offset = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    return build;
}

}  // namespace engine
