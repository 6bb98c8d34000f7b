/*
 * Saves and loads the star sale through a single List, which also makes sure that the claimed
 * rewards have a value for the tiers when the stored data holds none.
 */
#include "profile/sales/ProfileStarSale.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileStarSale::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("engagementTier", engagementTier);
    fields.Amount("previousStars", previousStars);
    fields.Amount("currentStars", currentStars);
    fields.Lasting("lastReportedTier", lastReportedTier);
    fields.Add("lastNotificationTier", lastNotificationTier);
    fields.Lasting("isEventRunning", isEventRunning);
    fields.Add("hasPopupBeenForceShown", hasPopupBeenForceShown);
    fields.Add("reminderPopupShowed", reminderPopupShowed);
    fields.Permanent("tutorialShown", tutorialShown);
    fields.Add("boughtPromotion", boughtPromotion);
    // Loading data without an array here, such as a missing or null value, gives ten unclaimed
    // tiers. Saving takes the other branch, as there is no source to look at.
    if (fields.isLoading() && !fields.source()["rewardsClaimed"].isArray())
        rewardsClaimed.assign(TIER_COUNT, false);
    else
        fields.Add("rewardsClaimed", rewardsClaimed, std::vector<bool>(TIER_COUNT));
}

} // namespace rummage
