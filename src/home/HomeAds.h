// What the home screen has to do with ads: the banner under it, and standing still behind a full-screen ad.
#pragma once

namespace rummage::HomeAds {

void Install();
bool isBannerShowing();
void ShowBanner(bool show);

} // namespace rummage::HomeAds
