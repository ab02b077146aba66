#include "platform/render/camera_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace engine {

Matrix4x4 CameraView::View() const {
    return Matrix4x4::TRS(position, rotation, Vector3::one).inverse();
}

Matrix4x4 CameraView::Projection(float aspect) const {
    const float f = 1.0f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (farClip + nearClip) / (farClip - nearClip);
    m.m23 = -2.0f * farClip * nearClip / (farClip - nearClip);
    m.m32 = 1.0f;
    return m;
}

// The scene's cameras are the live objects tagged "MainCamera", each with the default lens, until
// the engine has a Camera component of its own.
std::vector<CameraView> CollectCameraViews() {
    std::vector<CameraView> views;
    for (const GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        if (!object->activeInHierarchy()) continue;
        CameraView view;
        view.position = object->transform().position();
        view.rotation = object->transform().rotation();
        views.push_back(view);
    }
    std::stable_sort(views.begin(), views.end(),
                     [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; });
    return views;
}

}  // namespace engine
