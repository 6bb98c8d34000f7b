// The monthly medal seasons: each player reports the medals of the season that runs, and everyone may read the best
// hundred players and teams of it. A season is a UTC month, named "yyyyMM"; the medals of another one count for none.
#include "server/Routes.h"
#include "server/areas/teams/TeamArea.h"

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS season_medals (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    season TEXT NOT NULL,
    medals INTEGER NOT NULL);
)";

constexpr int TOP = 100;
/// No level is won faster, from its start to its victory; a win earns one medal.
constexpr int64_t LEAST_SECONDS_A_WIN = 10;

std::string SeasonOf(DateTime now)
{
    return now.ToString("yyyyMM");
}

/// The most medals that could have been won in the season so far, one win after the other.
int64_t MostMedalsBy(DateTime now)
{
    return (now.unixSeconds() - DateTime(now.year(), now.month(), 1).unixSeconds()) / LEAST_SECONDS_A_WIN;
}

Json UpdateTrophies(Call& call)
{
    const std::string season = call.Text("season", 6);
    if (season != SeasonOf(call.now))
        throw Refusal{Status::BAD_REQUEST, "medals are kept for the season that runs"};
    const int64_t medals = call.Int("medals");
    if (medals > MostMedalsBy(call.now))
        throw Refusal{Status::BAD_REQUEST, "more medals than the season so far could hold"};
    call.db.Run(R"(INSERT INTO season_medals VALUES (?, ?, ?)
                   ON CONFLICT DO UPDATE SET season = excluded.season, medals = excluded.medals)",
        {call.account, season, medals});
    return Json::Object();
}

Json Players(Call& call)
{
    Json board = Json::Array();
    const auto rows = call.db.Run(R"(
        SELECT players.account, nick, avatar, frame, medals, coalesce(teams.id, 0), coalesce(teams.name, ''),
               coalesce(teams.badge, 0)
        FROM season_medals JOIN players USING (account)
        LEFT JOIN team_members ON member = players.account LEFT JOIN teams ON teams.id = team
        WHERE has_identity AND season = ? AND medals > 0
        ORDER BY medals DESC, players.account LIMIT ?)",
        {SeasonOf(call.now), TOP});
    for (const auto& row : rows) {
        board.Add(Json::Object({{"user_light_id", row.Int(0)}, {"nick", row.Text(1)}, {"avatar", row.Int(2)},
            {"frame", row.Int(3)}, {"avatar_url", ""}, {"season_pass", teams::HasSeasonPass(call.db, row.Int(0))},
            {"team_id", row.Int(5)}, {"team_name", row.Text(6)}, {"team_badge", row.Int(7)}, {"score", row.Int(4)}}));
    }
    return board;
}

Json Teams(Call& call)
{
    Json board = Json::Array();
    const auto rows = call.db.Run(R"(
        SELECT teams.id, name, badge, league, sum(medals) AS score
        FROM season_medals JOIN team_members ON member = account JOIN teams ON teams.id = team
        WHERE season = ? AND medals > 0
        GROUP BY teams.id ORDER BY score DESC, teams.id LIMIT ?)",
        {SeasonOf(call.now), TOP});
    for (const auto& row : rows) {
        board.Add(Json::Object({{"team_id", row.Int(0)}, {"team_name", row.Text(1)}, {"team_badge", row.Int(2)},
            {"team_league", row.Int(3)}, {"score", row.Int(4)}}));
    }
    return board;
}

} // namespace

int64_t SeasonMedals(Call& call, int64_t account)
{
    return call.db.Number(
        "SELECT medals FROM season_medals WHERE account = ? AND season = ?", {account, SeasonOf(call.now)});
}

void AddLeaderboards(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["update/trophy_monthly"] = {UpdateTrophies};
    routes.endpoints["game/leaderboards_v6"] = {Players};
    routes.endpoints["game/leaderboard_teams_v5"] = {Teams};
}

} // namespace rummage::server
