/*
 * Registers Image on top of Graphic's fields and limits the fill amount. The fields are bound to
 * setters, so a fill amount set through reflection is limited too.
 */
#include "platform/ui/image.h"

#include "platform/scene/reflection.h"

namespace engine {

static const auto imageType = RegisterComponent<Image>("Image")
                                  .Base<Graphic>()
                                  .Field("sprite", &Image::SetSprite)
                                  .Field("type", &Image::SetType)
                                  .Field("fillMethod", &Image::SetFillMethod)
                                  .Field("fillAmount", &Image::SetFillAmount)
                                  .Field("preserveAspect", &Image::SetPreserveAspect);

void Image::SetFillAmount(float amount) {
    // For example, 1.3 is stored as 1 and -0.2 as 0.
    fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

}  // namespace engine
