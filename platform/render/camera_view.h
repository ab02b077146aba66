#pragma once
// What the renderer needs of each camera that draws this frame (platform/camera): where it is,
// which way it looks, its matrices and its background, in the order the cameras draw (lowest
// depth first, each over the ones before). CollectCameraViews is the one place that reads the
// scene's cameras.

#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"

namespace engine {

struct CameraView {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Matrix4x4 viewProjection;  // world to OpenGL's clip space
    Color background{0.53f, 0.70f, 0.88f, 1.0f};
};

std::vector<CameraView> CollectCameraViews();

}  // namespace engine
