/*
 * Lists the state of the two holiday events. Both keep a balance beside the amount last shown, so
 * that a screen can tell what has changed since. The collection also corrects that shown amount
 * after a load, which ties it to the balance read before it.
 */
#include "profile/events/ProfileHolidayEvents.h"

#include "profile/Balance.h"
#include "profile/Fields.h"

#include <algorithm>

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
    // The correction at the end needs this balance, so it has to stay below this line. With 50
    // last shown and a balance of 30, the load ends with 30 shown. std::clamp requires the balance
    // to be at least 0.
    fields.Add("personalCurrency", personalCurrency);
    fields.Amount("globalCurrency", globalCurrency);
    fields.Add("tiersStatus", tiersStatus);
    // What the screen last showed never passes what the player has: else the home screen would keep moving there.
    if (fields.isLoading())
        lastPersonalCurrency = std::clamp(lastPersonalCurrency, 0, personalCurrency.value());
}

void ProfileHolidayChallenge::List(Fields& fields)
{
    // The key is shorter than the member's name, and files are found by the key.
    fields.Add("challengeID", currentChallengeID);
    fields.Add("levelsPath", levelsPath);
    fields.Add("currentStepNum", currentStepNum);
    fields.Add("savedChallengeStepNum", savedChallengeStepNum);
    fields.Amount("totalLevelsCount", totalLevelsCount);
    fields.Add("isEventRunning", isEventRunning);
    fields.Add("didFogReveal", didFogReveal);
    fields.Add("didConsumeLevelOption", didConsumeLevelOption);
    fields.Add("didConsumeSavedLevelOption", didConsumeSavedLevelOption);
    // The key's spelling is part of the save format: changed here alone, a flag already saved
    // under it would no longer be found.
    fields.Add("didRecieveObjectiveRewards", didRecieveObjectiveRewards);
    fields.Add("didWinChallengeLevel", didWinChallengeLevel);
    fields.Add("didShowTutorialOnScreen", didShowTutorialOnScreen);
    fields.Amount("lastCurrency", lastCurrency);
    fields.Add("selectedChallengeDifficulty", selectedChallengeDifficulty);
    fields.Add("showedStartPopup", showedStartPopup);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("savedExpirationTime", savedExpirationTime);
    // Assigning the balance raises OnCurrencyCountChanged. Listed last, it lets listeners see the
    // event's other fields already loaded.
    fields.Add("currency", currency);
}

} // namespace rummage
