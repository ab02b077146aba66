#pragma once
// CanvasScaler: keeps its canvas's scale factor fitting the screen, as the original engine's scaler
// does. ConstantPixelSize holds `scaleFactor`; ScaleWithScreenSize scales a layout made for
// `referenceResolution` to the screen, matching its width (matchWidthOrHeight 0), its height (1)
// or a blend between the two in logarithmic steps:
//   scale = 2 ^ lerp(log2(screen width / reference width), log2(screen height / reference height), match)
// The factor is set when the scaler is enabled and again in every Update where the screen changed,
// so a window's resize lays the UI out anew by the next frame. On the screen the layout was made
// for the factor is 1. Goes on the canvas's object, after the Canvas.

#include "platform/core/enum_names.h"
#include "platform/core/math/vector2.h"
#include "platform/core/mono_behaviour.h"

namespace engine {

ENGINE_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1);

class CanvasScaler final : public MonoBehaviour {
  public:
    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for the current screen.
    float FittingScale() const;

  protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();
};

}  // namespace engine
