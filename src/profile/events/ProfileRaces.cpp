/*
 * Moves the two races between their objects and the saved profile. The races share no listing
 * code: each List names its own members and keys, and runs for loading as well as saving. The
 * flags about a started level and shown popups are listed beside the scores, so they survive a
 * restart in the middle of a race.
 */
#include "profile/events/ProfileRaces.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileNoLossRace::List(Fields& fields)
{
    fields.Add("startTime", startTime);
    fields.Add("lastEventStartTime", lastEventStartTime);
    fields.Add("endTime", endTime);
    fields.Add("raceFinishedTime", raceFinishedTime);
    fields.Add("lastStartPopupShown", lastStartPopupShown);
    fields.Amount("consecutiveWins", consecutiveWins);
    fields.Add("tieridx", tieridx);
    fields.Add("target", target);
    fields.Add("finalRank", finalRank);
    fields.Add("isUserWin", isUserWin);
    fields.Add("popupEverShown", popupEverShown);
    // The key has the member's spelling; correcting only the key would make existing profiles lose
    // their count.
    fields.Amount("attempsInCurrentTier", attempsInCurrentTier);
    fields.Add("shouldShowStartPopup", shouldShowStartPopup);
    fields.Add("isLevelStarted", isLevelStarted);
    fields.Add("finalResults", finalResults);
    fields.Add("lastProgressShown", lastProgressShown);
}

// Its window is saved under challengeStartTime and challengeEndTime, not the startTime and endTime
// of the other race, so code that reads the raw keys can't treat both alike.
void ProfileFirstTryChallenge::List(Fields& fields)
{
    fields.Add("challengeStartTime", challengeStartTime);
    fields.Add("challengeEndTime", challengeEndTime);
    fields.Add("cooldownFinishTime", cooldownFinishTime);
    fields.Amount("consecutiveWins", consecutiveWins);
    fields.Amount("attemptsInEvent", attemptsInEvent);
    fields.Add("lastLevelAnimated", lastLevelAnimated);
    fields.Add("isTutorialShown", isTutorialShown);
    fields.Add("isChallengeLost", isChallengeLost);
    fields.Add("isChallengeStarted", isChallengeStarted);
    fields.Add("isLevelStarted", isLevelStarted);
    fields.Add("calcLosingCooldown", calcLosingCooldown);
    fields.Add("calcWinningCooldown", calcWinningCooldown);
    fields.Add("startPopupShown", startPopupShown);
    fields.Add("playersSearchShown", playersSearchShown);
    fields.Add("didVisitedScreenAfterOver", didVisitedScreenAfterOver);
    // The starting value is 1, which leaves a product unchanged; the 0 in the header would wipe it
    // out.
    fields.Add("hardeningMultiplier", hardeningMultiplier, 1);
    fields.Add("hardeningAssist", hardeningAssist);
    fields.Add("hardeningConsecutiveLevelNum", hardeningConsecutiveLevelNum);
    fields.Add("winnersAmountPerWeight", winnersAmountPerWeight);
}

} // namespace rummage
