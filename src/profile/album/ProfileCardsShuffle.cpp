/*
 * Ties the state of the cards shuffle to its saved keys, from the event's art and dates to the
 * current run's step and unclaimed rewards.
 */
#include "profile/album/ProfileCardsShuffle.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileCardsShuffle::List(Fields& fields)
{
    // Steps count from 1, so the default is 1 and not the member's initial 0.
    fields.Add("currentStep", currentStep, 1);
    // With the default of 1, isInTutorial() holds for a player who has no run recorded.
    fields.Add("runningCount", runningCount, 1);
    fields.Add("eventId", eventId);
    fields.Add("eventButtonPath", eventButtonPath);
    fields.Add("eventIllustrationPath", eventIllustrationPath);
    fields.Add("grandPrizeIllustrationPath", grandPrizeIllustrationPath);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("lastTimePlayed", lastTimePlayed);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("didGotPoison", didGotPoison);
    fields.Add("didBoughtContinue", didBoughtContinue);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("isHolidayType", isHolidayType);
    fields.Amount("coinsCollectedDuringEvent", coinsCollectedDuringEvent);
    fields.Add("rewardsCollected", rewardsCollected);
    fields.Add("cachedPoisonWeightsGeneric", cachedPoisonWeightsGeneric);
}

} // namespace rummage
