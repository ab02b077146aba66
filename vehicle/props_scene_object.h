#pragma once
// PropsSceneObject: marks an object the follow camera can frame (SmoothCameraAdvanced::FocusOn) by
// the size of what it shows: the renderer on its child named "JNT_Root", directly under it.

#include "platform/anim/renderer.h"
#include "platform/core/copy_rules.h"
#include "platform/core/mono_behaviour.h"

namespace vehicle {

class PropsSceneObject : public engine::MonoBehaviour {
  public:
    // The child's renderer, looked up until found and then kept; none without the child or its renderer.
    engine::Ref<engine::Renderer> renderer() const;

  private:
    mutable engine::Fresh<engine::Ref<engine::Renderer>> renderer_;
};

}  // namespace vehicle
