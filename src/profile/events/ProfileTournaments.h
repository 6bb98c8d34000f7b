// The two league tournaments, one for stars and one for wins in a row. They share all but their scores' names.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <string_view>

namespace rummage {

/// Dates are server universal time.
class ProfileTournament : public ProfileEntry {
public:
    DateTime playerJoinTime;
    DateTime startTime;
    DateTime endTime;             ///< Unset while no tournament has been set up.
    DateTime xHoursBeforeEndTime; ///< The start of the closing hours.
    int score = 0;                ///< Stars, or win-streak points.
    int finalRank = 0;            ///< From 0; -1 until the result is known.
    int finalScore = 0;
    bool readyToClaim = false;
    int league = 0; ///< 0 to 4.
    int firstRankBotFinalScore = 0;
    int userJoinTimeGroup = 0;
    bool showedPopupForFirstUnlocked = false; ///< Nothing is scored before it.
    bool showedPopupForFirstWin = false;
    bool showedTutorial = false;

protected:
    void ListTimes(Fields& fields);
    void ListResult(Fields& fields, std::string_view finalScoreName, std::string_view botScoreName);
};

class ProfileStarTournament final : public ProfileTournament {
public:
    std::string nickname;       ///< Stands in when the server account has none.
    int lastStarsCollected = 0; ///< As last shown; the chests between it and `score` are still to grant.

private:
    void List(Fields& fields) override;
};

class ProfileWinStreak final : public ProfileTournament {
public:
    bool showedPreGamePopupTutorial = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
