/*
 * Moves the two league tournaments between their objects and the saved profile. The base class
 * lists what they share in two parts, ListTimes and ListResult, and each List calls both with its
 * own running score between them.
 */
#include "profile/events/ProfileTournaments.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileTournament::ListTimes(Fields& fields)
{
    fields.Add("playerJoinTime", playerJoinTime);
    fields.Add("startTime", startTime);
    fields.Add("endTime", endTime);
    fields.Add("xHoursBeforeEndTime", xHoursBeforeEndTime);
}

// The two names let one member serve both tournaments: finalScore is saved as "finalStars" in one
// and "finalCurrency" in the other.
void ProfileTournament::ListResult(Fields& fields, std::string_view finalScoreName, std::string_view botScoreName)
{
    // Ranks count from 0, so a starting value of 0 would read as first place.
    fields.Add("finalRank", finalRank, -1);
    fields.Amount(finalScoreName, finalScore);
    fields.Add("readyToClaim", readyToClaim);
    // Starts in the middle of the leagues 0 to 4.
    fields.Add("league", league, 2);
    fields.Amount(botScoreName, firstRankBotFinalScore);
    fields.Add("userJoinTimeGroup", userJoinTimeGroup);
    fields.Add("showedPopupForFirstUnlocked", showedPopupForFirstUnlocked);
    fields.Add("showedPopupForFirstWin", showedPopupForFirstWin);
    fields.Add("showedTutorial", showedTutorial);
}

void ProfileStarTournament::List(Fields& fields)
{
    fields.Add("nickname", nickname);
    ListTimes(fields);
    fields.Amount("starsCollected", score);
    fields.Amount("lastStarsCollected", lastStarsCollected);
    ListResult(fields, "finalStars", "firstRankBotFinalStars");
}

void ProfileWinStreak::List(Fields& fields)
{
    ListTimes(fields);
    fields.Amount("currencyCollected", score);
    ListResult(fields, "finalCurrency", "firstRankBotFinalCurrency");
    fields.Add("showedPreGamePopupTutorial", showedPreGamePopupTutorial);
}

} // namespace rummage
