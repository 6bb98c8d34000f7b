// A simulated opponent: a final score, and a curve along which it seems to play towards it.
#pragma once

#include "features/events/common/WeeklySchedule.h"
#include "features/events/tournaments/TournamentRules.h"

#include <string>
#include <vector>

namespace rummage {

struct TournamentBot {
    /// The same field for the same window and player. A middling bot scores `leagueStars` a day.
    static std::vector<TournamentBot> Generate(const BotRules& rules, TimingData window, int count, int leagueStars);
    /// 3, 2 or 1 for a player who joined in the first, second or last third: the thirds of their scores that bots
    /// reach.
    static int JoinTimeGroup(TimingData window, DateTime join);

    /// 0 until it has started.
    int GetScore(TimingData window, DateTime current, DateTime join) const;

    bool operator==(const TournamentBot&) const = default;

    std::string name;
    int finalScore = 1;
    /// How long after the start it first scores, and how long before the end it has finished.
    TimeSpan startInterval;
    TimeSpan endInterval;
    float alpha = 1;
    float beta = 1;
    int minStartScore = 0;
    int avatarId = 0;
};

} // namespace rummage
