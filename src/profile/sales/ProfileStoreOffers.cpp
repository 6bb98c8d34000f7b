/*
 * Saves and loads the store's side offers, and starts and checks the time of the beginner bundle.
 * The List methods tie members to their stored keys. The bundle's end is set on demand by the
 * getter, saved with the profile, and from then on compared with the clock.
 */
#include "profile/sales/ProfileStoreOffers.h"

#include "config/Config.h"
#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

void ProfileInactivePayersSale::List(Fields& fields)
{
    fields.Add("saleType", saleType);
    fields.Add("saleHabitSegment", saleHabitSegment);
    // The key differs from the member's name. The shared base class has no List of its own, so a
    // field added there must be listed in both recurring sales.
    fields.Add("saleEndTime", endTime);
    fields.Add("lastDatePopupShown", lastDatePopupShown);
    fields.Add("lastLevelPopupShown", lastLevelPopupShown, -1);
}

void ProfileRemoveAdsSale::List(Fields& fields)
{
    fields.Add("alreadyPurchased", alreadyPurchased);
    fields.Add("saleEndTime", endTime);
    fields.Add("lastDatePopupShown", lastDatePopupShown);
    fields.Add("lastLevelPopupShown", lastLevelPopupShown, -1);
}

void ProfileUnlimitedLivesSale::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("isBought", isBought);
}

void ProfileLimitedTimeOffers::List(Fields& fields)
{
    fields.Add("beginnerBundleEndTime", beginnerBundleEndTime);
}

DateTime ProfileLimitedTimeOffers::getsBeginnersBundleTime()
{
    // The level setting counts from 1 and savedLevel from 0: a minimumLevel of 10 lets the bundle
    // start at a savedLevel of 9.
    if (Profile::instance().progress().savedLevel
        < Config::instance().GetValue<int>("beginnersBundle.minimumLevel") - 1)
        return {};
    // A default DateTime means that the time has not begun. With a limitedTime of 48 the end is
    // set 48 hours ahead and the profile saved, so that later calls keep to the same end.
    if (beginnerBundleEndTime == DateTime()) {
        beginnerBundleEndTime
            = DateTime::Now().AddHours(Config::instance().GetValue<int>("beginnersBundle.limitedTime"));
        Profile::Save();
    }
    // The past end stays stored, which keeps an expired bundle from starting again.
    return DateTime::Now() < beginnerBundleEndTime ? beginnerBundleEndTime : DateTime();
}

void ProfileBoostPackageOffer::List(Fields& fields)
{
    fields.Add("lastRewardedVideoWatchedLevel", lastRewardedVideoWatchedLevel, -1);
    fields.Add("lastOfferShownLevel", lastOfferShownLevel, -1);
}

void ProfileSeasonalEvents::List(Fields& fields)
{
    fields.RejectNull("purchases");
    fields.Nullable("purchases", purchases);
    fields.Add("lastSalePrompt", lastSalePrompt);
}

} // namespace rummage
