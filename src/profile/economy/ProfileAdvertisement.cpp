/*
 * Keeps the ad dates and two allowances of revive videos, one for the day and one for the level.
 * The day's allowance is renewed lazily: nothing resets it when the day ends, but the getter
 * answers with the configured maximum until the next counted video stores a new count and date.
 * The level's allowance is refilled by an explicit reset.
 */
#include "profile/economy/ProfileAdvertisement.h"

#include "config/Config.h"
#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>

namespace rummage {

void ProfileAdvertisement::List(Fields& fields)
{
    fields.Add("lastStoreRVShown", lastStoreRVShown);
    fields.Add("firstRVInLastDay", firstRVInLastDay);
    fields.Add("ootRVCounter", ootRVCounter);
    fields.Add("ootRVCounterLeftPerLevel", ootRVCounterLeftPerLevel,
        Config::instance().GetValue<int>("game.revive.rewardedVideoMaxPerLevel"));
    fields.Add("firstOotRVInLastDay", firstOotRVInLastDay);
    fields.Add("dontShowAdsUntil", dontShowAdsUntil);
    fields.Add("overrideAdsCooldownUntil", overrideAdsCooldownUntil);
    fields.Add("cooldownOverrideSeconds", cooldownOverrideSeconds);
}

void ProfileAdvertisement::ResetsOotRVCounterLeftPerLevel()
{
    ootRVCounterLeftPerLevel = Config::instance().GetValue<int>("game.revive.rewardedVideoMaxPerLevel");
}

int ProfileAdvertisement::GetRVOotCounterPerDay() const
{
    return isReviveDayOver() ? Config::instance().GetValue<int>("game.revive.rewardedVideoMaxPerDay") : ootRVCounter;
}

void ProfileAdvertisement::HandleWatchedRVOot()
{
    // With a minimum level of 10, videos start to count at a savedLevel of 9.
    if (Profile::instance().progress().savedLevel
        < Config::instance().GetValue<int>("game.revive.rewardedVideoMinimumLevel") - 1)
        return;
    // The count comes before the date, because the getter reads the old date to see whether the
    // day is over. With a daily maximum of 5, the first video of a new day stores 4 and the second
    // stores 3.
    ootRVCounter = GetRVOotCounterPerDay() - 1;
    if (isReviveDayOver())
        firstOotRVInLastDay = DateTime::Now();
    ootRVCounterLeftPerLevel = std::max(ootRVCounterLeftPerLevel - 1, 0);
}

// The day is a span that starts at its first counted video, not a calendar day.
bool ProfileAdvertisement::isReviveDayOver() const
{
    return DateTime::Now() > firstOotRVInLastDay.AddDays(1);
}

} // namespace rummage
