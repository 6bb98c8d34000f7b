#include "platform/ads/AdPlugin.h"

#include "engine/ui/Display.h"

#include <algorithm>
#include <cmath>

namespace rummage {

float AdPlugin::bannerHeight()
{
    constexpr float POINTS_PER_INCH = 160;
    constexpr float NARROWEST_PHONE_IN_POINTS = 320;
    // A small desktop window stands for a whole phone, whatever its density says.
    const float most = Display::REFERENCE_SIZE.x / NARROWEST_PHONE_IN_POINTS;
    const float unitsPerPoint = Display::hardware().dpi / POINTS_PER_INCH / Display::scale();
    return std::ceil(BANNER_HEIGHT_IN_POINTS * (unitsPerPoint > 0 ? std::min(unitsPerPoint, most) : most));
}

} // namespace rummage
