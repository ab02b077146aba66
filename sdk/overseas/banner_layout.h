#pragma once
// Where the banner goes in the activity and how big it is, from the settings: its gravity by
// SDKSettings::BannerViewPosition, its width and height by OverseasAdSizeWidth/Height (the platform's
// wrap-content or match-parent, a fixed number of pixels, or a share of the screen truncated toward
// zero). The platform's constants are read from Android (BannerConstants); these are the tables
// that combine them. Also the banner's height as a share of the activity's, which the adapter
// publishes: 0 when the activity measured no height.

#include "sdk/core/sdk_enums.h"

namespace SDK::Core {
class SDKSettings;
}

namespace SDK::QOverseas {

// android.view.Gravity and android.view.ViewGroup$LayoutParams
struct BannerConstants {
    int TOP = 0;
    int BOTTOM = 0;
    int LEFT = 0;
    int RIGHT = 0;
    int CENTER_VERTICAL = 0;
    int CENTER_HORIZONTAL = 0;
    int WRAP_CONTENT = 0;
    int MATCH_PARENT = 0;
};

// The frame-layout parameters of the banner's view.
struct BannerLayout {
    int width = 0;
    int height = 0;
    int gravity = 0;

    friend bool operator==(const BannerLayout&, const BannerLayout&) = default;
};

// Any other position is Bottom's.
int BannerGravity(Core::AdPosition position, const BannerConstants& constants);
// Any other size is WRAP_CONTENT's. A share beyond the int range stops at its end; NaN is 0.
int BannerSize(Core::OverseasAdSize size, int fixedPixels, float screenShare, int screenPixels,
               const BannerConstants& constants);
BannerLayout BannerLayoutFor(const Core::SDKSettings& settings, int screenWidth, int screenHeight,
                             const BannerConstants& constants);

float BannerHeightShare(int bannerHeight, int activityHeight);

}  // namespace SDK::QOverseas
