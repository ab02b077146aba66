#pragma once
// Light: a lamp's switch and settings (head, brake and reverse lights). Headless it only keeps
// the values the window back-end will light the scene with.

#include "platform/core/behaviour.h"
#include "platform/core/enum_names.h"
#include "platform/core/math/color.h"

namespace engine {

ENGINE_ENUM(LightType, int, Spot = 0, Directional = 1, Point = 2, Area = 3);

class Light final : public Behaviour {
  public:
    Light() = default;
    Light(const Light&) = default;

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity);  // negative values become 0
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range < 0.0f ? 0.0f : range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }

  private:
    LightType type_ = LightType::Point;
    float intensity_ = 1.0f;
    Color color_ = Color::white;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
};

}  // namespace engine
