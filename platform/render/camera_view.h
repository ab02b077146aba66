#pragma once
// What the renderer needs of each camera that draws this frame: where it is, which way it looks,
// its lens and its part of the screen, in the order the cameras draw (lowest depth first, each
// over the ones before). CollectCameraViews is the one place that reads the scene's cameras.

#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector3.h"

namespace engine {

struct CameraView {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // fractions of the screen, from the bottom left
    Color background{0.53f, 0.70f, 0.88f, 1.0f};
    float depth = 0.0f;

    Matrix4x4 View() const;
    // OpenGL's clip space for a view `aspect` wide per unit of height; the camera looks along +z.
    Matrix4x4 Projection(float aspect) const;
};

std::vector<CameraView> CollectCameraViews();

}  // namespace engine
