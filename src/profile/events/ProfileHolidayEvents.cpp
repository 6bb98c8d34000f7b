#include "profile/events/ProfileHolidayEvents.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileCommunityCollection::List(Fields& fields)
{
    fields.Add("analyticsID", analyticsID);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("didShowTutorialOnScreen", didShowTutorialOnScreen);
    fields.Add("lastPersonalCurrency", lastPersonalCurrency);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("didFulfillReqToUnlock", didFulfillReqToUnlock);
    fields.Add("didEnterInGraceTime", didEnterInGraceTime);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("personalCurrency", personalCurrency);
    fields.Add("globalCurrency", globalCurrency);
    fields.Add("tiersStatus", tiersStatus);
}

void ProfileHolidayChallenge::List(Fields& fields)
{
    fields.Add("challengeID", currentChallengeID);
    fields.Add("levelsPath", levelsPath);
    fields.Add("currentStepNum", currentStepNum);
    fields.Add("savedChallengeStepNum", savedChallengeStepNum);
    fields.Add("totalLevelsCount", totalLevelsCount);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("didFogReveal", didFogReveal);
    fields.Add("didConsumeLevelOption", didConsumeLevelOption);
    fields.Add("didConsumeSavedLevelOption", didConsumeSavedLevelOption);
    fields.Add("didRecieveObjectiveRewards", didRecieveObjectiveRewards);
    fields.Add("didWinChallengeLevel", didWinChallengeLevel);
    fields.Add("didShowTutorialOnScreen", didShowTutorialOnScreen);
    fields.Add("lastCurrency", lastCurrency);
    fields.Add("selectedChallengeDifficulty", selectedChallengeDifficulty);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("savedExpirationTime", savedExpirationTime);
    fields.Add("currency", currency);
}

} // namespace rummage
