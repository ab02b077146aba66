#pragma once
// PanelSizeFitter: keeps a UI panel inside the screen's safe area and clear of the banner ad. One
// frame after it starts, the panel is made to fill its parent, then fitted at once and again each
// time the facade's banner height (SDKManager::OnLoadBannerView) changes: its anchors become the
// safe area, shrunk on the banner's side (SDKSettings::BannerViewPosition) by the banner's height
// when that is the larger reserve. Children listed in `fulls` are stretched back out to every
// screen edge, those in `views` to the edge away from a Top or Bottom banner; both are expected to
// be stretched over the panel. A child with a preserved-aspect image grows by a screen width (a
// sprite wider than the screen) or height on each side, so it still covers the screen.
//
// Data flows one way: screen, canvas and banner height in, anchors and offsets of the panel and
// its listed children out. A rotation or safe-area change alone is not followed.
//
// The panel must sit under a canvas. The banner listener is bound to this component: it runs on
// the main thread, where the ads adapter writes its values (sdk/ads/i_ads_adapter.h), and it is silent
// once the component is gone; the registration is also dropped with the object.

#include <vector>

#include "platform/core/math/vector2.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace SDK::Runtime {

class PanelSizeFitter : public engine::MonoBehaviour {
  public:
    PanelSizeFitter() = default;
    PanelSizeFitter(const PanelSizeFitter&) = default;

    // Scene data
    engine::Ref<engine::Canvas> _canvas;  // found among the parents when not set
    std::vector<engine::Ref<engine::RectTransform>> views;
    std::vector<engine::Ref<engine::RectTransform>> fulls;

    // Reserves for the banner in canvas units: bottom (y of _addPixel) and top (y of _subPixel)
    engine::Vector2 _addPixel;
    engine::Vector2 _subPixel;
    // The last fit: the panel's anchors, and the offsets from its corners to the screen's
    engine::Vector2 _anchorMin;
    engine::Vector2 _anchorMax;
    engine::Vector2 _offsetMin;
    engine::Vector2 _offsetMax;
    engine::Ref<engine::RectTransform> _canvasRectTransform;
    engine::Ref<engine::RectTransform> _panelsRectTransform;

    // Fitting steps
    void Initialize();
    void ApplySafeArea();
    void RectInit();
    void RectSafe(engine::RectTransform& rectTransform) const;
    void RectFull(engine::RectTransform& rectTransform, bool ad) const;

  protected:
    void Start() override;

  private:
    engine::Routine StartFitting();
    // The banner's height as a fraction of the screen height (0: no banner).
    void OnBannerView(float value);
};

}  // namespace SDK::Runtime
