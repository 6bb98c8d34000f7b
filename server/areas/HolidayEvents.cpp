// The community collection of the holiday events: each player reports the community items of won levels, everyone
// may read the best hundred players and teams by them, and the sum over all players is handed to every game.
// A lone device could never climb the collection's tiers, so whoever runs the server sets a base under the sum.
#include "server/Routes.h"
#include "server/areas/teams/TeamArea.h"

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS holiday_items (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    items INTEGER NOT NULL);
)";

constexpr const char* ITEMS_BASE = "holidayItemsBase";
constexpr int TOP = 100;
/// More than one level's board ever holds.
constexpr int64_t MAX_ITEMS_PER_RESULT = 100;
/// A player is ranked locally among those of its own country, and this server places every player in one.
constexpr int64_t GLOBAL = 0;
constexpr int64_t LOCAL = 1;

Json Players(Call& call)
{
    if (const int64_t geo = call.Int("geo"); geo != GLOBAL && geo != LOCAL)
        throw Refusal{Status::BAD_REQUEST, "geo must be 0 or 1"};
    Json board = Json::Array();
    const auto rows = call.db.Run(R"(
        SELECT players.account, nick, avatar, items, coalesce(teams.id, 0), coalesce(teams.name, ''),
               coalesce(teams.badge, 0), coalesce(teams.league, 0)
        FROM holiday_items JOIN players USING (account)
        LEFT JOIN team_members ON member = players.account LEFT JOIN teams ON teams.id = team
        WHERE has_identity AND items > 0
        ORDER BY items DESC, players.account LIMIT ?)",
        {TOP});
    for (const auto& row : rows) {
        board.Add(Json::Object({{"user_light_id", row.Int(0)}, {"score", row.Int(3)}, {"nick", row.Text(1)},
            {"avatar", row.Int(2)}, {"weekly_pass", false}, {"season_pass", teams::HasSeasonPass(call.db, row.Int(0))},
            {"team_id", row.Int(4)}, {"team_name", row.Text(5)}, {"team_badge", row.Int(6)},
            {"team_league", row.Int(7)}, {"avatar_url", ""}}));
    }
    return board;
}

Json Teams(Call& call)
{
    Json board = Json::Array();
    const auto rows = call.db.Run(R"(
        SELECT teams.id, name, badge, league, sum(items) AS score
        FROM holiday_items JOIN team_members ON member = account JOIN teams ON teams.id = team
        WHERE items > 0
        GROUP BY teams.id ORDER BY score DESC, teams.id LIMIT ?)",
        {TOP});
    for (const auto& row : rows) {
        board.Add(Json::Object({{"team_score", row.Int(4)}, {"team_id", row.Int(0)}, {"team_name", row.Text(1)},
            {"team_badge", row.Int(2)}, {"team_league", row.Int(3)}}));
    }
    return board;
}

int64_t ItemsSum(Call& call)
{
    const int64_t base = Json::Parse(call.settings.Value(ITEMS_BASE)).asLong();
    return std::max<int64_t>(base, 0) + call.db.Number("SELECT coalesce(sum(items), 0) FROM holiday_items");
}

Json Sum(Call& call)
{
    return Json::Object({{"holiday_items_sum", ItemsSum(call)}});
}

} // namespace

void CountHolidayItems(Call& call, int64_t items)
{
    if (items <= 0)
        return;
    call.db.Run(R"(INSERT INTO holiday_items VALUES (?, ?) ON CONFLICT DO UPDATE SET items = items + excluded.items)",
        {call.account, std::min(items, MAX_ITEMS_PER_RESULT)});
}

void DescribeHolidayEvents(Call& call, Json& data)
{
    data.Set("holiday_items_sum", ItemsSum(call));
}

void AddHolidayEvents(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.values[ITEMS_BASE] = {"8999950",
        "community items counted in the holiday sum before any player's, so that a few devices reach its tiers"};
    routes.endpoints["game/leaderboards_holiday"] = {Players};
    routes.endpoints["game/leaderboards_holiday_teams"] = {Teams};
    routes.endpoints["game/leaderboards_holiday_sum"] = {Sum};
}

} // namespace rummage::server
