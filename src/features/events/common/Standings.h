// A board that ranks the user among others, best first: what a tournament, a race, a team or a leaderboard shows.
// A feature fills the rows by its own rules; the ranking, the user's place and the windows are shared.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// One place on a board.
struct StandingsRow {
    std::string name;
    int score = 0;
    /// The place, counted from 0.
    int rank = 0;
    bool isUser = false;
    int avatarId = 0;
    int frameId = 1;
    /// Whether another player's name shows golden; the user's follows the user's own pass.
    bool isGolden = false;
    /// The player's public id on a board of real players; 0 elsewhere.
    int userLightId = 0;
    /// A team's row shows its badge, from 1, on its league's shield in place of a picture; 0 for a player's row.
    int teamBadge = 0;
    int teamLeague = 1;
    /// What the place wins: its reward table, and the child of the row's "RewardContainer" that shows it. Both are
    /// empty for a place that wins nothing.
    std::string_view prizeTable;
    std::string_view prizePart;
    /// Whether a place that wins nothing keeps its "RewardContainer", with no picture lit; a tap on it plays no
    /// tooltip.
    bool keepsPrizeContainer = false;
};

/// What a board window asks of the feature that it shows.
class Standings {
public:
    /// Best first, each with its place; empty while there is nothing to rank.
    virtual std::vector<StandingsRow> GetPlayers() const = 0;

protected:
    ~Standings() = default;
};

/// Sorts them by higher score, the user first among equals and then by name, and numbers their places.
void RankRows(std::vector<StandingsRow>& rows);

/// The user's place among ranked rows; none when the user is not on the board.
std::optional<int> UserRankIn(const std::vector<StandingsRow>& rows);

} // namespace rummage
