#include "platform/anim/light.h"

#include "platform/scene/reflection.h"

namespace engine {

// Scene data names the kind "lightType": a component's "type" member is its type's name.
static const auto lightType = RegisterComponent<Light>("Light")
                                  .Field("type", &Light::SetType)
                                  .Field("lightType", &Light::SetType)
                                  .Field("intensity", &Light::SetIntensity)
                                  .Field("color", &Light::SetColor)
                                  .Field("range", &Light::SetRange)
                                  .Field("spotAngle", &Light::SetSpotAngle);

void Light::SetIntensity(float intensity) {
    intensity_ = intensity < 0.0f ? 0.0f : intensity;
}

}  // namespace engine
