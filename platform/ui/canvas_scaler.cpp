/*
 * Fits the canvas on the same object to the screen: Apply asks FittingScale for a factor computed
 * afresh from the current screen size and hands it to the Canvas.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/reflection.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace engine {

static const auto canvasScalerType = RegisterComponent<CanvasScaler>("CanvasScaler")
                                         .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
                                         .Field("scaleFactor", &CanvasScaler::scaleFactor)
                                         .Field("referenceResolution", &CanvasScaler::referenceResolution)
                                         .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

float CanvasScaler::FittingScale() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // A ratio to a zero or negative size has no usable logarithm, so such a reference leaves the
    // layout unscaled.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a reference of 800x600, a 1600x600 screen and match 0.5, the logs are 1 and 0, and the
    // scale is 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void CanvasScaler::Apply() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const float scale = FittingScale();
    // Runs every frame, so the setter is called only when the factor differs.
    if (canvas->scaleFactor() != scale) canvas->SetScaleFactor(scale);
}

}  // namespace engine
