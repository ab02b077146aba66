/*
 * Finds the renderer that gives a framed object its size, searching direct children only.
 */
#include "vehicle/props_scene_object.h"

#include "platform/core/transform.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {
const auto registration = engine::RegisterComponent<PropsSceneObject>("PropsSceneObject");
}  // namespace

engine::Ref<engine::Renderer> PropsSceneObject::renderer() const {
    // An empty result is searched for again on the next call, so a child or renderer added later
    // is still found.
    if (!*renderer_) {
        const engine::Transform& self = transform();
        for (int i = 0; i < self.childCount(); ++i) {
            const engine::Transform& child = self.GetChild(i);
            if (child.name() == "JNT_Root") {
                *renderer_ = child.GetComponent<engine::Renderer>();
                break;
            }
        }
    }
    return *renderer_;
}

}  // namespace vehicle
