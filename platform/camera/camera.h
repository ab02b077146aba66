#pragma once
// Camera: a perspective view of the scene from its object's transform, looking along the object's
// forward axis. Headless it only keeps its settings; the window's renderer draws every live camera
// (enabled, object active) in order of `depth`, lowest first, each over the previous one.
//
// `main()` is the first live camera tagged "MainCamera" in the hierarchy order of the loaded scenes
// (the persistent one last), the camera that scripts mean by "the main camera"; it walks the scenes,
// so it is for events and start-up, not for every object every frame. Screen points are
// pixels from the bottom left of Screen's size; the aspect ratio is the screen's width over height.
//
// Settings are stored as given, within sane ranges: the field of view (vertical, degrees) within
// [1e-5, 179], the near plane at least 0.01 m. The far plane is kept as set; the projection uses at
// least the near plane plus 0.01 m, so setting the two in either order gives the same camera.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/vector3.h"
#include "platform/physics/ray.h"

namespace engine {

class Camera final : public Behaviour {
  public:
    Camera() = default;
    Camera(const Camera&) = default;

    // Lens
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float metres);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float metres) { farClipPlane_ = metres; }
    float aspect() const;

    // Drawing order among the live cameras: higher depths draw later, over lower ones.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Matrices for the renderer: camera space looks down -z (the usual OpenGL convention), clip
    // space depth runs from -1 at the near plane to 1 at the far one.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Screen points: x, y in pixels from the bottom left; z the distance in front of the camera.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // Live cameras
    static Camera* main();
    // Every live camera, lowest depth first (hierarchy order among equal depths).
    static std::vector<Camera*> allCameras();

  private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
};

}  // namespace engine
