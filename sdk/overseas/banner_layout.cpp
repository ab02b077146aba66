/*
 * Turns the banner settings and a screen size into the numbers of a BannerLayout: BannerSize runs
 * once for each axis and BannerGravity once. The functions keep no state and make no Java call,
 * because the platform's constants come in as a parameter. BannerHeightShare stands apart and
 * works on heights measured later.
 */
#include "sdk/overseas/banner_layout.h"

#include <cmath>
#include <limits>

#include "sdk/core/sdk_settings.h"

namespace SDK::QOverseas {

using Core::AdPosition;
using Core::OverseasAdSize;

int BannerGravity(AdPosition position, const BannerConstants& c) {
    switch (position) {
        case AdPosition::Top:
            return c.TOP | c.CENTER_HORIZONTAL;
        case AdPosition::Bottom:
            return c.BOTTOM | c.CENTER_HORIZONTAL;
        case AdPosition::TopLeft:
            return c.TOP | c.LEFT;
        case AdPosition::TopRight:
            return c.TOP | c.RIGHT;
        case AdPosition::BottomLeft:
            return c.BOTTOM | c.LEFT;
        case AdPosition::BottomRight:
            return c.BOTTOM | c.RIGHT;
        case AdPosition::Center:
            return c.CENTER_VERTICAL | c.CENTER_HORIZONTAL;
    }
    // Reached by a value that matches no case, which a C++ enum can hold.
    return c.BOTTOM | c.CENTER_HORIZONTAL;
}

int BannerSize(OverseasAdSize size, int fixedPixels, float screenShare, int screenPixels,
               const BannerConstants& c) {
    switch (size) {
        case OverseasAdSize::WRAP_CONTENT:
            return c.WRAP_CONTENT;
        case OverseasAdSize::MATCH_PARENT:
            return c.MATCH_PARENT;
        case OverseasAdSize::FixedSize:
            return fixedPixels;
        case OverseasAdSize::FixedRate: {
            // Multiplied in double, then cut toward zero: a share of 0.5 on 1081 pixels gives
            // 540.5 and so 540.
            const double pixels = std::trunc(static_cast<double>(screenShare) * screenPixels);
            // Has to come before the clamp: NaN fails both comparisons there and would reach the
            // cast, which is undefined for it.
            if (std::isnan(pixels)) return 0;
            constexpr double lowest = std::numeric_limits<int>::min();
            constexpr double highest = std::numeric_limits<int>::max();
            // Clamped while still a double, as casting a value outside the int range is undefined.
            // A product of 3000000000 becomes 2147483647.
            return static_cast<int>(pixels < lowest ? lowest : (pixels > highest ? highest : pixels));
        }
    }
    return c.WRAP_CONTENT;
}

BannerLayout BannerLayoutFor(const Core::SDKSettings& s, int screenWidth, int screenHeight,
                             const BannerConstants& constants) {
    return {BannerSize(s.OverseasAdSizeWidth(), s.OverseasAdSizeWidthInt(), s.OverseasAdSizeWidthFloat(),
                       screenWidth, constants),
            BannerSize(s.OverseasAdSizeHeight(), s.OverseasAdSizeHeightInt(), s.OverseasAdSizeHeightFloat(),
                       screenHeight, constants),
            BannerGravity(s.BannerViewPosition(), constants)};
}

float BannerHeightShare(int bannerHeight, int activityHeight) {
    // Keeps the division from a zero or negative height. The result has no upper cap: 150 of 2000
    // gives 0.075, and a banner taller than the activity gives more than 1.
    if (activityHeight <= 0) return 0.0f;
    return static_cast<float>(bannerHeight) / static_cast<float>(activityHeight);
}

}  // namespace SDK::QOverseas
