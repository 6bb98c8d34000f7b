// The team chest: each team gathers keys in weekly windows from Monday, midnight UTC. A member's level results of the
// chest's game mode add their stars, which are keys, and so does a key claimed from a mate's note in the chat. A
// result that names the team that it was won for counts there even when it arrives after its player left that team
// this week, as a game sends a result until it is taken. The goal grows with the size of the team; only members read
// their team's chest.
#include "server/areas/teams/TeamArea.h"

namespace rummage::server::teams {
namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS team_chest_keys (
    team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    window INTEGER NOT NULL,
    member INTEGER NOT NULL,
    keys INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (team, window, member));
)";

/// No chest runs for the team, or none ended at the time asked for.
constexpr int NO_AVAILABLE_CHEST = 469;
/// The most keys that one result may bring.
constexpr int64_t MAX_KEYS_PER_RESULT = 100;

int64_t WindowStart(DateTime now)
{
    return Millis(WeekStart(now));
}

int64_t WindowEnd(int64_t start)
{
    return start + int64_t(7) * 24 * 3600 * 1000;
}

/// The goal of a team of that size: of the last pair [members, goal] of the setting whose members it reaches.
int64_t GoalFor(const SiteSettings& settings, int64_t members)
{
    int64_t goal = 0;
    const Json pairs = Json::Parse(settings.Value("teamChestGoals"));
    for (const Json& pair : pairs.items()) {
        if (pair.isArray() && pair.size() == 2 && members >= pair[0].asLong())
            goal = pair[1].asLong();
    }
    return goal;
}

Json MemberOf(Database& db, int64_t member, int64_t keys)
{
    auto person = db.First("SELECT nick, avatar, frame FROM team_people WHERE id = ?", {member});
    return Json::Object(
        {{"user_light_id", member}, {"nick", person ? person->Text(0) : ""}, {"avatar", person ? person->Int(1) : 0},
            {"frame", person ? person->Int(2) : 0}, {"season_pass", HasSeasonPass(db, member)}, {"keys", keys}});
}

/// The chest of one window: those who found keys in it and, for the window that runs, every member.
Json ChestOf(Call& call, int64_t team, int64_t start, bool withAllMembers)
{
    Json members = Json::Array();
    std::vector<int64_t> listed;
    int64_t collected = 0;
    for (const Database::Row& row :
        call.db.Run("SELECT member, keys FROM team_chest_keys WHERE team = ? AND window = ? ORDER BY keys DESC, member",
            {team, start})) {
        members.Add(MemberOf(call.db, row.Int(0), row.Int(1)));
        listed.push_back(row.Int(0));
        collected += row.Int(1);
    }
    if (withAllMembers) {
        for (const Database::Row& row :
            call.db.Run("SELECT member FROM team_members WHERE team = ? ORDER BY joined", {team})) {
            if (std::ranges::find(listed, row.Int(0)) == listed.end())
                members.Add(MemberOf(call.db, row.Int(0), 0));
        }
    }
    const int64_t size = call.db.Number("SELECT count(*) FROM team_members WHERE team = ?", {team});
    return Json::Object(
        {{"chest_goal", GoalFor(call.settings, std::max<int64_t>(size, 1))}, {"chest_collected", collected},
            {"start_time", start}, {"end_time", WindowEnd(start)}, {"members", std::move(members)}});
}

void RequireRunning(const SiteSettings& settings)
{
    if (!Json::Parse(settings.Value("teamChest")).asBool())
        throw Refusal{NO_AVAILABLE_CHEST, "no team chest runs"};
}

Json Status(Call& call)
{
    Membership membership = RequireTeam(call);
    RequireRunning(call.settings);
    return ChestOf(call, membership.team, WindowStart(call.now), true);
}

/// A window that has ended, named by its end: a Monday midnight before now.
Json History(Call& call)
{
    Membership membership = RequireTeam(call);
    const Json& endTime = call.body["end_time"];
    if (!endTime.isNumber())
        throw Refusal{Status::BAD_REQUEST, "end_time must be a number"};
    const int64_t end = endTime.asLong();
    const int64_t start = WindowEnd(0) > end ? -1 : end - WindowEnd(0);
    if (start < 0 || WindowStart(DateTime::FromUnixSeconds(double(start) / 1000)) != start || end > Millis(call.now))
        throw Refusal{NO_AVAILABLE_CHEST, "no team chest ended then"};
    if (!call.db.Number("SELECT count(*) FROM team_chest_keys WHERE team = ? AND window = ?", {membership.team, start}))
        throw Refusal{NO_AVAILABLE_CHEST, "the team found no keys then"};
    return ChestOf(call, membership.team, start, false);
}

} // namespace

int64_t TeamOfKeys(Call& call)
{
    const int64_t current = TeamOf(call.db, call.account);
    const Json& named = call.body["team_id"];
    if (!named.isNumber() || named.asLong() == current)
        return current;
    const bool leftThisWeek
        = call.db.Number("SELECT count(*) FROM team_leavers WHERE team = ? AND member = ? AND left_at >= ?",
              {named.asLong(), call.account, WindowStart(call.now)})
        > 0;
    return leftThisWeek ? named.asLong() : current;
}

void AddChestKeys(Database& db, int64_t team, int64_t member, int64_t keys, DateTime now)
{
    if (team == 0 || keys <= 0)
        return;
    db.Run(R"(INSERT INTO team_chest_keys VALUES (?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET keys = keys + excluded.keys)",
        {team, WindowStart(now), member, std::min(keys, MAX_KEYS_PER_RESULT)});
}

void AddTeamChest(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.values["teamChest"] = {"true", "whether the weekly team chest runs"};
    routes.values["teamChestGoals"] = {"[[1, 60], [5, 250], [10, 450], [20, 800], [35, 1200]]",
        "the keys that open a team's last chest, as [members, goal] pairs: the last whose members the team has"};
    routes.endpoints["team/chest/status_v6"] = {InWorld<Status>};
    routes.endpoints["team/chest/history_v6"] = {InWorld<History>};
}

} // namespace rummage::server::teams

namespace rummage::server {

void CountTeamChestKeys(Call& call, int64_t keys)
{
    teams::AddChestKeys(call.db, teams::TeamOfKeys(call), call.account, keys, call.now);
}

} // namespace rummage::server
