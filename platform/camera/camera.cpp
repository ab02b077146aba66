/*
 * Turns lens settings and the owner's transform into matrices, rays and screen points, and picks
 * cameras out of the scene's objects. Field of view and near plane are clamped on the way in;
 * matrices are computed from the stored values on each call, so no cache needs refreshing.
 * Projection and screen rays share one half-extent helper, which keeps picking in line with
 * drawing.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/math/mathf.h"
#include "platform/core/transform.h"
#include "platform/scene/reflection.h"
#include "platform/ui/screen.h"

namespace engine {
namespace {

// Fields go through the setters, so registered values meet the same clamps as calls from code.
const auto registration = RegisterComponent<Camera>("Camera")
                              .Field("fieldOfView", &Camera::SetFieldOfView)
                              .Field("nearClipPlane", &Camera::SetNearClipPlane)
                              .Field("farClipPlane", &Camera::SetFarClipPlane)
                              .Field("depth", &Camera::SetDepth);

// Above zero because the projection divides by the tangent of half the angle; below 180 because
// that tangent has no bound there.
constexpr float kMinFieldOfView = 1e-5f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinNearClipPlane = 0.01f;
constexpr float kMinDepthRange = 0.01f;

// Clamps, reading NaN as `lo`.
float ClampOrLow(float value, float lo, float hi) {
    return value >= lo ? std::min(value, hi) : lo;
}

// Half the view's height and width at one metre in front of the camera.
Vector2 HalfExtentsAtOneMetre(const Camera& camera) {
    // 60 degrees gives tan 30, about 0.577; at 16:9 the half width is then about 1.026.
    const float halfHeight = std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = ClampOrLow(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetNearClipPlane(float metres) {
    nearClipPlane_ = ClampOrLow(metres, kMinNearClipPlane, Mathf::Infinity);
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& pose = transform();
    // The flip is applied after the inverse, so points ahead get negative z; the unit scale keeps
    // the object's own scale out of the view.
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(pose.position(), pose.rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float nearPlane = nearClipPlane_;
    // With near at 0.3, a far plane of 0.1 counts as 0.31 here, while the stored value stays 0.1.
    const float farPlane = std::max(farClipPlane_, nearPlane + kMinDepthRange);
    const Vector2 half = HalfExtentsAtOneMetre(*this);
    Matrix4x4 m;
    m.m00 = 1.0f / half.x;
    m.m11 = 1.0f / half.y;
    m.m22 = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m.m23 = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    m.m32 = -1.0f;
    return m;
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const Vector2 half = HalfExtentsAtOneMetre(*this);
    const float x = 2.0f * screenPoint.x / static_cast<float>(Screen::width()) - 1.0f;
    const float y = 2.0f * screenPoint.y / static_cast<float>(Screen::height()) - 1.0f;
    const Vector3 local{x * half.x, y * half.y, 1.0f};
    const Transform& pose = transform();
    const Vector3 direction = pose.rotation() * local;
    // local.z is 1, so this origin lies on the near plane; a normalised direction would stop short
    // of it away from the centre.
    return Ray(pose.position() + direction * nearClipPlane_, direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(Screen::height()), -view.z};
}

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

}  // namespace engine
