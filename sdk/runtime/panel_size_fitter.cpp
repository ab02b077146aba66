#include "sdk/runtime/panel_size_fitter.h"

#include <algorithm>

#include "platform/core/math/rect.h"
#include "platform/scene/reflection.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "sdk/core/sdk_enums.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/unregister_triggers.h"
#include "sdk/runtime/sdk_manager.h"

namespace SDK::Runtime {
namespace {

using engine::RectTransform;
using engine::Vector2;

Core::AdPosition BannerPosition() {
    return Core::SDKSettings::Required().BannerViewPosition();
}

}  // namespace

void PanelSizeFitter::Start() {
    StartCoroutine(StartFitting());
}

engine::Routine PanelSizeFitter::StartFitting() {
    co_await engine::NextFrame{};
    Initialize();
    const Core::CustomUnRegister registration = SDKManager::OnLoadBannerView().RegisterWithInitValue(
        engine::Ref(this), &PanelSizeFitter::OnBannerView);
    Core::UnRegisterExtension::UnRegisterWhenObjectDestroyed(registration, gameObject());
}

void PanelSizeFitter::Initialize() {
    if (!_canvas) _canvas = GetComponentInParent<engine::Canvas>();
    if (!_canvasRectTransform && _canvas) _canvasRectTransform = _canvas->rectTransform();
    if (!_panelsRectTransform) _panelsRectTransform = engine::Ref(transform()).As<RectTransform>();
    if (!_panelsRectTransform) return;
    _panelsRectTransform->SetAnchorMin({0.0f, 0.0f});
    _panelsRectTransform->SetAnchorMax({1.0f, 1.0f});
    _panelsRectTransform->SetOffsetMin({0.0f, 0.0f});
    _panelsRectTransform->SetOffsetMax({0.0f, 0.0f});
}

void PanelSizeFitter::OnBannerView(float value) {
    const float height = _canvasRectTransform->rect().height * value;
    switch (BannerPosition()) {
        case Core::AdPosition::Top:
        case Core::AdPosition::TopLeft:
        case Core::AdPosition::TopRight:
            _subPixel.y = height;
            break;
        case Core::AdPosition::Bottom:
        case Core::AdPosition::BottomLeft:
        case Core::AdPosition::BottomRight:
            _addPixel.y = height;
            break;
        case Core::AdPosition::Center:
            break;
    }
    ApplySafeArea();
}

// A panel without a rectangle is left alone; its listed children are still fitted.
void PanelSizeFitter::ApplySafeArea() {
    RectInit();
    if (_panelsRectTransform) RectSafe(*_panelsRectTransform);
    for (const engine::Ref<RectTransform>& view : views) RectFull(*view, true);
    for (const engine::Ref<RectTransform>& full : fulls) RectFull(*full, false);
}

// The larger of the safe-area inset and the banner reserve wins on each side; they do not add up.
void PanelSizeFitter::RectInit() {
    const engine::Rect safe = engine::Screen::safeArea();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const float scale = _canvas->scaleFactor();
    const engine::Rect canvas = _canvasRectTransform->rect();

    _anchorMin = {std::max(safe.x, _addPixel.x * scale) / width,
                  std::max(safe.y, _addPixel.y * scale) / height};
    _anchorMax = {std::min(safe.xMax(), width - _subPixel.x * scale) / width,
                  std::min(safe.yMax(), height - _subPixel.y * scale) / height};
    _offsetMax = {(1.0f - _anchorMax.x) * canvas.width, (1.0f - _anchorMax.y) * canvas.height};
    _offsetMin = {-_anchorMin.x * canvas.width, -_anchorMin.y * canvas.height};
}

void PanelSizeFitter::RectSafe(RectTransform& rectTransform) const {
    rectTransform.SetAnchorMin(_anchorMin);
    rectTransform.SetAnchorMax(_anchorMax);
    rectTransform.SetOffsetMin({0.0f, 0.0f});
    rectTransform.SetOffsetMax({0.0f, 0.0f});
}

// A preserved-aspect image grows by a whole screen along the axis its sprite overhangs, so it still
// covers the screen edge to edge. Screen pixels serve as canvas units here.
void PanelSizeFitter::RectFull(RectTransform& rectTransform, bool ad) const {
    Vector2 extension;
    const engine::Ref<engine::Image> image = rectTransform.GetComponent<engine::Image>();
    if (image && image->preserveAspect() && image->sprite()) {
        const engine::Rect sprite = image->sprite()->rect();
        const auto width = static_cast<float>(engine::Screen::width());
        const auto height = static_cast<float>(engine::Screen::height());
        if (sprite.width * height > sprite.height * width) {
            extension.x = width;
        } else {
            extension.y = height;
        }
    }
    if (!ad) {
        rectTransform.SetOffsetMin(_offsetMin - extension);
        rectTransform.SetOffsetMax(_offsetMax + extension);
        return;
    }
    switch (BannerPosition()) {
        case Core::AdPosition::Bottom:
            rectTransform.SetOffsetMax(_offsetMax + extension);
            break;
        case Core::AdPosition::Top:
            rectTransform.SetOffsetMin(_offsetMin - extension);
            break;
        default:
            break;
    }
}

namespace {
const auto registration = engine::RegisterComponent<PanelSizeFitter>("PanelSizeFitter")
                              .Field("_canvas", &PanelSizeFitter::_canvas)
                              .Field("views", &PanelSizeFitter::views)
                              .Field("fulls", &PanelSizeFitter::fulls);
}  // namespace

}  // namespace SDK::Runtime
