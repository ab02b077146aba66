#pragma once
// Image: a sprite drawn in its RectTransform. `fillAmount` (0..1) is how much of a Filled image
// shows; `preserveAspect` keeps the sprite's aspect ratio inside the rectangle (the safe-area
// fitter reads it). Colour, material and raycast target come from Graphic.

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace engine {

ENGINE_ENUM(ImageType, int, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3);
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4);

class Image final : public Graphic {
  public:
    Image() = default;
    Image(const Image&) = default;

    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  private:
    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
