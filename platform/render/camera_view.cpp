/*
 * Copies each camera's pose and combined matrix into plain values, in the order allCameras gives;
 * the projection multiplies from the left, so the view matrix applies first.
 */
#include "platform/render/camera_view.h"

#include "platform/camera/camera.h"
#include "platform/core/transform.h"

namespace engine {

std::vector<CameraView> CollectCameraViews() {
    std::vector<CameraView> views;
    for (const Camera* camera : Camera::allCameras()) {
        CameraView view;
        view.position = camera->transform().position();
        view.rotation = camera->transform().rotation();
        view.viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        views.push_back(view);
    }
    return views;
}

}  // namespace engine
