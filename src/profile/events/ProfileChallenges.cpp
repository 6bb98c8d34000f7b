/*
 * Lists the state of four independent challenges, with no logic beyond choosing how a field is
 * stored. That choice matters: it decides what outlives an event's reset, so moving a field to
 * another kind of call changes the game's behaviour and not just the file.
 */
#include "profile/events/ProfileChallenges.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileStarRise::List(Fields& fields)
{
    fields.Amount("previousStars", previousStars);
    fields.Amount("currentStars", currentStars);
    fields.Add("levelWhenStarted", levelWhenStarted);
    // The dates and the tutorial flag are listed as Lasting because LightReset must leave them in
    // place while it clears the progress around them.
    fields.Lasting("startDate", startDate);
    fields.Lasting("endDate", endDate);
    fields.Lasting("tutorialShown", tutorialShown);
    fields.Amount("winsCounter", winsCounter);
    fields.Overlaid("rewardsClaimed", rewardsClaimed);
    // An unset target is not written, and a key that is absent on load leaves the optional alone.
    // "Not set up yet" thus stays distinct from an empty list of targets.
    if (fields.isSaving() ? tiersTarget.has_value() : !fields.isMissing("tiersTarget"))
        fields.Add("tiersTarget", tiersTarget);
}

void ProfilePearlChallengeRedesign::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Amount("pearlsCollected", pearlsCollected);
    fields.Add("reminderPopupShowed", reminderPopupShowed);
    fields.Add("startPopupShowed", startPopupShowed);
    fields.Add("isEventRunning", isEventRunning);
    fields.Permanent("isTutorialShown", isTutorialShown);
    fields.Permanent("isScrollTutorialShown", isScrollTutorialShown);
    // The position in the array is the item's identity: with three a row, row 2, column 1, both
    // counted from 0, is index 7. Reordering the items would hand old purchases to other ones.
    fields.Add("itemsPurchased", itemsPurchased);
}

void ProfileWarmUpChallenge::List(Fields& fields)
{
    fields.Amount("itemsCollected", itemsCollected);
    fields.Add("tiersRewarded", tiersRewarded);
    fields.Add("lastEventID", lastEventID);
    fields.Add("lastPopupShownEventID", lastPopupShownEventID);
    fields.Add("completedChallenges", completedChallenges);
}

void ProfileWeeklyChallenge::List(Fields& fields)
{
    fields.Add("claimedGifts", claimedGifts);
    fields.Amount("tierItemsCollected", tierItemsCollected);
    // The key differs from the member's name; files are read by the key, so renaming the member
    // must not change it.
    fields.Add("currentChallenge", currentChallengeId);
    fields.Add("endDate", endDate);
    fields.Add("currentTier", currentTier);
    fields.Add("didGenerateItemsOnNewChallenge", didGenerateItemsOnNewChallenge);
    fields.Add("userHasPurchasedTheSale", userHasPurchasedTheSale);
    fields.Add("doubleItemsEndDate", doubleItemsEndDate);
    fields.Permanent("showedFTUE", showedFTUE);
}

} // namespace rummage
