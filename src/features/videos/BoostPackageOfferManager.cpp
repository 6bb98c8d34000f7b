/*
 * Decides from saved levels whether the booster offer is due. The dismissal of a rewarded video
 * and the making of an offer each store the current level, and IsGoingToShowPopup measures the
 * distance from both.
 */
#include "features/videos/BoostPackageOfferManager.h"

#include "ads/AdvertisingManager.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/sales/ProfileStoreOffers.h"

#include <algorithm>

namespace rummage {

void BoostPackageOfferManager::Init()
{
    AdvertisingManager::OnRewardedVideoDismissedEvent.Subscribe(this, [] {
        Profile::instance().boostPackageOffer().lastRewardedVideoWatchedLevel
            = Profile::instance().progress().savedLevel;
        Profile::Save();
    });
    m_initialized = true;
}

bool BoostPackageOfferManager::IsGoingToShowPopup() const
{
    const Config& config = Config::instance();
    const ProfileBoostPackageOffer& entry = Profile::instance().boostPackageOffer();
    const int64_t level = Profile::instance().progress().savedLevel;
    // Saved levels count from 0, so a configured minimum of 20 gives 19 here.
    const int64_t firstLevel = int64_t{config.GetValue("boostPackageOffer.minimumLevel", 0)} - 1;
    const int interval = config.GetValue("boostPackageOffer.levelInterval", 0);
    // With no interval the offer would open again the moment it closes.
    const int offerInterval = std::max(interval, 1);

    // With a minimum of 20 and an interval of 5, saved level 19 needs no distance from the last
    // video, while a later level must be at least 5 past it. The distance from the last offer
    // counts in both cases: one shown at 19 allows the next at 24.
    return config.GetValue("boostPackageOffer.enabled", false) && level >= firstLevel
        && (level == firstLevel || level - entry.lastRewardedVideoWatchedLevel >= interval)
        && level - entry.lastOfferShownLevel >= offerInterval && AdvertisingManager::instance().CanShowRewardedVideo();
}

bool BoostPackageOfferManager::HandleOffer()
{
    if (!IsGoingToShowPopup())
        return false;
    Profile::instance().boostPackageOffer().lastOfferShownLevel = Profile::instance().progress().savedLevel;
    Profile::Save();
    return true;
}

} // namespace rummage
