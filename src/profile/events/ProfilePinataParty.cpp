/*
 * Moves the pinata party between the object and the saved profile. List pairs every member with
 * the key it is saved under, and the same calls serve loading and saving, so a new member has to
 * be added there or it is lost on restart.
 */
#include "profile/events/ProfilePinataParty.h"

#include "profile/Fields.h"

namespace rummage {

void ProfilePinataParty::List(Fields& fields)
{
    fields.Amount("batsCollected", batsCollected);
    fields.Amount("candiesCollected", candiesCollected);
    fields.Add("showedPinataPartyIntro", showedPinataPartyIntro);
    fields.Add("tutorialHandWasShowed", tutorialHandWasShowed);
    fields.Add("firstHitShowed", firstHitShowed);
    fields.Add("batRushLevel", batRushLevel);
    fields.Add("skipBreakPopupShowed", skipBreakPopupShowed);
    // The saved key differs from the member's name, as it does for cachedSkipButton,
    // candiesPercent and batsCost below; changing a key would orphan the values already saved.
    fields.Lasting("firstTimeBreakClicked", ftueBreakPinataEntered);
    fields.Add("mustVisitScreen", mustVisitScreen);
    fields.Add("freePinataUsed", freePinataUsed);
    fields.Add("cachedSkipButton", cachedSkipButtonActive);
    fields.Amount("claimedGiftsCount", claimedGiftsCount);
    fields.Amount("pinataSaleBought", pinataSaleBought);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    // Permanent exempts it from resets, so the finished event's start outlasts startTime.
    fields.Permanent("finishedEventStartTime", finishedEventStartTime);
    fields.Add("cachedCandyTargets", cachedCandyTargets);
    fields.Add("cachedPinataRewardsMin", cachedPinataRewardsMin);
    fields.Add("cachedPinataRewardsMax", cachedPinataRewardsMax);
    fields.Add("candiesPercent", cachedCandiesPercent);
    fields.Add("batsCost", cachedBatsCost);
}

} // namespace rummage
