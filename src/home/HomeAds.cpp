/*
 * Connects the home screen to the ads: full-screen ads block its automatic chain, clicks and bars,
 * and the banner can be queried and switched.
 */
#include "home/HomeAds.h"

#include "ads/AdvertisingManager.h"
#include "home/HomeHooks.h"

namespace rummage::HomeAds {
namespace {

bool IsFullScreenAdShowing()
{
    // With no manager yet, nothing is blocked.
    const AdvertisingManager* ads = AdvertisingManager::existing();
    return ads && ads->fullScreenAdShowing();
}

} // namespace

void Install()
{
    for (auto* blockers : {&HomeHooks::chainBlockers, &HomeHooks::clickBlockers, &HomeHooks::barBlockers})
        blockers->Fill("fullScreenAd", IsFullScreenAdShowing);
}

bool isBannerShowing()
{
    const AdvertisingManager* ads = AdvertisingManager::existing();
    return ads && ads->bannerShowing();
}

void ShowBanner(bool show)
{
    // Without a manager the request is dropped, not remembered for later.
    if (AdvertisingManager* ads = AdvertisingManager::existing())
        show ? ads->ShowBanner() : ads->HideBanner();
}

} // namespace rummage::HomeAds
