/*
 * Moves the picture event between the object and the saved profile. Most members belong to the
 * running event; those listed as Lasting or Permanent, such as the leftover rewards and the
 * first-time help, are kept apart from its reset.
 */
#include "profile/pictures/ProfilePictureEvent.h"

#include "profile/Fields.h"

namespace rummage {

void ProfilePictureEvent::List(Fields& fields)
{
    // Steps count from 1, so a fresh event starts at 1, not at the header's 0.
    fields.Add("currentMainStep", currentMainStep, 1);
    fields.Lasting("currentEventId", currentEventId);
    fields.HoldCounts(currentMainStep, currentEventId);
    fields.Add("currency1", currency1);
    fields.Add("currency2", currency2);
    fields.Add("currency3", currency3);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("lastShowExtendPopup", lastShowExtendPopup);
    fields.Add("userExactStartTime", userExactStartTime);
    fields.Add("minutesToDoneTier2", minutesToDoneTier2);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("hasBoughtExtend", hasBoughtExtend);
    fields.Add("picID", picID);
    fields.Add("eventName", eventName);
    fields.Permanent("showedTutorial", showedTutorial);
    fields.Lasting("showedFTUE", showedFTUE);
    fields.Lasting("showedSeasonalFrameRewardFTUE", showedSeasonalFrameRewardFTUE);
    fields.Add("shouldShowRewardTooltip", shouldShowRewardTooltip);
    fields.Add("showedRewardTooltip", showedRewardTooltip);
    fields.Add("showedCompleteOverlay", showedCompleteOverlay);
    fields.Add("useSimpleAnimations", useSimpleAnimations);
    fields.Add("progressTierCurrencyCollected", progressTierCurrencyCollected);
    fields.Amount("lastProgressTierCurrencyCollected", lastProgressTierCurrencyCollected);
    fields.Add("currentProgressTier", currentProgressTier);
    fields.Amount("additionalTimesRepeatLastReward", additionalTimesRepeatLastReward);
    fields.Amount("totalItemsCollected", totalItemsCollected);
    fields.Add("currentDifficultyLevel", currentDifficultyLevel, 3);
    fields.Add("isUsingSegmentation", isUsingSegmentation);
    fields.Add("stepsDone", stepsDone);
    // With no such key the call is skipped and the list is left as it was, for the next step to
    // fill up.
    if (!fields.isMissing("rewardsClaimedArr"))
        fields.Add("rewardsClaimedArr", rewardsClaimedList);
    // Gives each of the 20 base goals a count, so 7 saved counts gain 13 zeros, while 25 stay 25.
    // Saving is left out because it should write the list, not change it.
    if (!fields.isSaving() && rewardsClaimedList.size() < MAX_PROGRESS_GOALS_BASE)
        rewardsClaimedList.resize(MAX_PROGRESS_GOALS_BASE);
    fields.Lasting("remainingRewards", remainingRewards);
    // Kept as long as remainingRewards, since it supplies their title after currentEventId may
    // have moved on.
    fields.Lasting("remainingEventId", remainingEventId);
    fields.HoldCounts(remainingEventId);
}

} // namespace rummage
