// Where a team stands in its weekly league: how full the bar is, what the objective says, and which leagues the marks
// under the bar show. Pure arithmetic on the thresholds that the server gives.
#pragma once

#include <string_view>

namespace rummage {

struct ReadTeamResponse;

struct LeagueProgress {
    /// Where the stay-in-league mark sits on the bar.
    static constexpr float THRESHOLD_POSITION = 0.27f;

    float fill = 0;                 ///< 0 to 1.
    bool showsThreshold = false;    ///< The stay-in-league mark.
    std::string_view objective;     ///< A string id, or empty for none.
    int objectiveCount = 0;         ///< The levels that the objective names.
    bool isPromotionActive = false; ///< The mark of the league above is lit.
    int downgradeLeague = 1;
    int thresholdLeague = 1;
    int upgradeLeague = 2;

    /// A threshold of 0 counts as reached, so that no bar divides by it.
    static LeagueProgress Of(const ReadTeamResponse& team);
};

} // namespace rummage
