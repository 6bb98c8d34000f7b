// Teams and who is in them: creating, editing, finding, reading, joining, requests to private teams, leaving and
// kicking. Only the owner edits a team, kicks and answers requests, and the owner is never kicked.
#include "engine/values/Strings.h"
#include "server/areas/teams/TeamArea.h"

#include <algorithm>

namespace rummage::server::teams {

namespace {

// Keeps the teams, their members and the requests to join, and serves the calls that read or
// change them. Handlers that need a member or owner pass through RequireTeam or RequireOwner. They
// then add through AddMember and take away through RemoveMember, which also settle requests,
// ownership, the leavers and the chat notes. JoinTeam either adds the caller at once or stores a
// pending request, which ApproveRequest or DeclineRequest settles and MyJoinRequests reports. A
// player is in one team at most, because member is the primary key of team_members, so a move
// removes before it adds.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS teams (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    badge INTEGER NOT NULL,
    team_type TEXT NOT NULL,
    required_level INTEGER NOT NULL,
    owner INTEGER NOT NULL,
    created INTEGER NOT NULL,
    league INTEGER NOT NULL DEFAULT 1,
    league_update INTEGER NOT NULL,
    weekly_levels INTEGER NOT NULL DEFAULT 0,
    weekly_helps INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS team_members (
    member INTEGER PRIMARY KEY,
    team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    joined INTEGER NOT NULL,
    helps INTEGER NOT NULL DEFAULT 0,
    weekly_levels INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members (team);
CREATE TABLE IF NOT EXISTS simulated_players (
    id INTEGER PRIMARY KEY,
    nick TEXT NOT NULL,
    level INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    frame INTEGER NOT NULL);
CREATE VIEW IF NOT EXISTS team_people (id, nick, level, avatar, frame) AS
    SELECT account, nick, level, avatar, frame FROM players
    UNION ALL SELECT id, nick, level, avatar, frame FROM simulated_players;
CREATE TABLE IF NOT EXISTS team_helps (
    member INTEGER PRIMARY KEY,
    sent INTEGER NOT NULL DEFAULT 0,
    received INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS team_join_requests (
    req_id INTEGER PRIMARY KEY,
    team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    member INTEGER NOT NULL,
    status TEXT NOT NULL,
    created INTEGER NOT NULL,
    last_updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS team_leavers (
    team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    member INTEGER NOT NULL,
    left_at INTEGER NOT NULL,
    PRIMARY KEY (team, member));
CREATE TRIGGER IF NOT EXISTS team_members_of_deleted_accounts AFTER DELETE ON accounts BEGIN
    DELETE FROM team_members WHERE member = old.id;
    DELETE FROM team_join_requests WHERE member = old.id;
END;
)";

// CheckedText measures these name and description limits with Utf8::Length, not in bytes, and both
// ends are allowed: names of 4 and of 16 characters pass.
constexpr int MAX_NAME_CHARACTERS = 16;
constexpr int MIN_NAME_CHARACTERS = 4;
constexpr int MAX_DESCRIPTION_CHARACTERS = 196;
// The highest badge allowed: 110 passes and 111 is refused.
constexpr int MAX_BADGE = 110;
constexpr int MAX_RESULTS = 50;

int64_t Badge(Call& call)
{
    int64_t badge = call.Int("badge");
    if (badge > MAX_BADGE)
        throw Refusal{Status::BAD_REQUEST, "no such badge"};
    return badge;
}

// The schema puts no constraint on team_type, so this check keeps other words out. JoinTeam
// compares with 'closed' alone and would treat any other stored word as open.
std::string TeamType(Call& call)
{
    std::string type = call.Text("team_type");
    if (type != "open" && type != "closed")
        throw Refusal{Status::BAD_REQUEST, "team_type must be open or closed"};
    return type;
}

// The founder becomes both the owner in the teams row and the first row in team_members. Both are
// needed: RequireTeam finds a caller through team_members and only then compares the owner.
Json CreateTeam(Call& call)
{
    if (TeamOf(call.db, call.account) != 0)
        throw Refusal{Status::FORBIDDEN, "a member of a team cannot found another"};
    std::string name = CheckedText(call, "team_name", MIN_NAME_CHARACTERS, MAX_NAME_CHARACTERS, Code::NAME_REFUSED);
    std::string description = CheckedText(call, "description", 0, MAX_DESCRIPTION_CHARACTERS, Code::TEXT_REFUSED);
    // Comes before AddMember, whose join note takes the nick from the stored player row that this
    // call updates.
    RecordIdentity(call);
    // The times here are Unix seconds, and league_update starts at the beginning of the current
    // week rather than at the moment of founding.
    int64_t team = call.db.Number(R"(INSERT INTO teams
        (name, description, badge, team_type, required_level, owner, created, league_update)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
        {name, description, Badge(call), TeamType(call), call.Int("required_level"), call.account,
            call.now.unixSeconds(), WeekStart(call.now).unixSeconds()});
    AddMember(call.db, team, call.account, call.now);
    return Json::Object({{"user_light_id", call.account}, {"team_id", team}});
}

// The name is not among the updated columns, so a team keeps the one it was founded with.
Json UpdateTeam(Call& call)
{
    Membership membership = RequireOwner(call);
    std::string description = CheckedText(call, "description", 0, MAX_DESCRIPTION_CHARACTERS, Code::TEXT_REFUSED);
    call.db.Run("UPDATE teams SET description = ?, badge = ?, team_type = ?, required_level = ? WHERE id = ?",
        {description, Badge(call), TeamType(call), call.Int("required_level"), membership.team});
    return Json::Object();
}

Json Kick(Call& call)
{
    Membership membership = RequireOwner(call);
    int64_t member = call.Int("uid");
    // Must come before RemoveMember, which would otherwise take the owner out and pass the team to
    // the longest-standing member.
    if (member == call.account)
        throw Refusal{Status::FORBIDDEN, "the owner cannot be kicked"};
    // Covers players of other teams and, as TeamOf then gives 0, players without a team.
    if (TeamOf(call.db, member) != membership.team)
        throw Refusal{Status::NOT_FOUND, "no such member"};
    RemoveMember(call.db, member, call.now);
    return Json::Object();
}

// An owner may leave too: RemoveMember then hands the team on, or deletes it when nobody remains.
Json LeaveTeam(Call& call)
{
    RequireTeam(call);
    RemoveMember(call.db, call.account, call.now);
    return Json::Object();
}

/// A private team takes a request, and the caller stays where it is.
Json RequestToJoin(Call& call, int64_t team)
{
    // Only a pending request to the same team blocks a new one. A player may wait on several teams
    // at once, and may ask again after being declined.
    if (call.db.Number("SELECT count(*) FROM team_join_requests WHERE team = ? AND member = ? AND status = 'pending'",
            {team, call.account}))
        throw Refusal{Code::ALREADY_REQUESTED, "a request waits already"};
    int64_t stamp = call.now.unixSeconds();
    int64_t request = call.db.Number(
        "INSERT INTO team_join_requests (team, member, status, created, last_updated) VALUES (?, ?, 'pending', ?, ?) "
        "RETURNING req_id",
        {team, call.account, stamp, stamp});
    // The team_id is the team the caller is in now, 0 for none, and not the one asked. The nonzero
    // req_id tells this answer from that of a direct join, which sends 0.
    return Json::Object(
        {{"user_light_id", call.account}, {"team_id", TeamOf(call.db, call.account)}, {"req_id", request}});
}

/// Refuses a join that the team has no room or too high a level for.
void CheckRoom(Database& db, int64_t team, int64_t level)
{
    // Reads the required level as column 0 and the present number of members as column 1. The
    // count is taken before the newcomer is added, so a team already holding MEMBERS_MAX is
    // refused.
    auto row = db.First(R"(SELECT required_level, (SELECT count(*) FROM team_members WHERE team = teams.id)
        FROM teams WHERE id = ?)",
        {team});
    if (!row)
        throw Refusal{Status::NOT_FOUND, "no such team"};
    if (row->Int(1) >= MEMBERS_MAX)
        throw Refusal{Status::FORBIDDEN, "the team is full"};
    if (level < row->Int(0))
        throw Refusal{Status::FORBIDDEN, "the team asks for a higher level"};
}

Json JoinTeam(Call& call)
{
    int64_t team = call.Int("team_id", 1);
    // Runs before CheckRoom because it may raise the stored level that the next line reads.
    RecordIdentity(call);
    CheckRoom(call.db, team, call.db.Number("SELECT level FROM players WHERE account = ?", {call.account}));
    if (TeamOf(call.db, call.account) == team)
        throw Refusal{Status::FORBIDDEN, "already a member"};
    // Reached only after CheckRoom, so a closed team that is full or asks for a higher level gets
    // no request.
    if (call.db.First("SELECT 1 FROM teams WHERE id = ? AND team_type = 'closed'", {team}))
        return RequestToJoin(call, team);
    // The old team is left only once every refusal is behind, so a refused join leaves the caller
    // where they were. If the caller was its last member, the old team is deleted here.
    if (TeamOf(call.db, call.account) != 0)
        RemoveMember(call.db, call.account, call.now);
    AddMember(call.db, team, call.account, call.now);
    return Json::Object({{"user_light_id", call.account}, {"team_id", team}, {"req_id", 0}});
}

// SearchEntries reads these columns by position, and ListTeams sorts by the ninth, the member
// count. A column added or moved here must be followed in both. The subquery names teams.id, so
// the fragment only works in a SELECT from teams.
constexpr const char* ENTRY_COLUMNS = R"(owner, id, name, badge, required_level, created, team_type, league,
    (SELECT count(*) FROM team_members WHERE team = teams.id))";

Json SearchEntries(const std::vector<Database::Row>& rows)
{
    return Json::ArrayOf(rows, [](const Database::Row& row) {
        return Json::Object(
            {{"owner_light_id", row.Int(0)}, {"team_id", row.Int(1)}, {"team_name", row.Text(2)}, {"badge", row.Int(3)},
                {"required_level", row.Int(4)}, {"created", DateTime::FromUnixSeconds(double(row.Int(5))).ToString()},
                {"members_max", MEMBERS_MAX}, {"members_total", row.Int(8)}, {"team_type", row.Text(6)},
                {"required_league", 0}, {"chest_level", 0}, {"team_league", row.Int(7)}});
    });
}

// Caps the page size: a limit of 80 gives 50, and a limit of 20 stays 20.
int64_t Limit(Call& call)
{
    return std::min<int64_t>(call.Int("limit"), MAX_RESULTS);
}

Json SearchTeam(Call& call)
{
    std::string pattern = "%";
    // Escapes the LIKE wildcards and the escape character itself, so that they match literally.
    // The term 5%_a becomes %5\%\_a%, which finds names holding exactly that text.
    for (char c : call.Text("search_term")) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return SearchEntries(call.db.Run(
        fmt::format("SELECT {} FROM teams WHERE name LIKE ? ESCAPE '\\' ORDER BY id LIMIT ? OFFSET ?", ENTRY_COLUMNS)
            .c_str(),
        {pattern, Limit(call), call.Int("offset")}));
}

/// The teams that the caller could join now, fullest first.
Json ListTeams(Call& call)
{
    // The level is the body's lvl, whereas JoinTeam checks the stored one. A caller without a team
    // passes id 0 and so excludes none. Closed teams are listed too; joining one of them leaves a
    // request. The id breaks ties between equal counts, which keeps pages in a steady order.
    return SearchEntries(call.db.Run(fmt::format(R"(SELECT {} FROM teams
            WHERE required_level <= ? AND id IS NOT ? AND
                (SELECT count(*) FROM team_members WHERE team = teams.id) < ?
            ORDER BY 9 DESC, id LIMIT ? OFFSET ?)",
                                         ENTRY_COLUMNS)
                                         .c_str(),
        {call.Int("lvl"), TeamOf(call.db, call.account), int64_t{MEMBERS_MAX}, Limit(call), call.Int("offset")}));
}

// Sorted by the levels of the week, with the earlier joiner first among equals. The inner join
// drops a member who has no row in team_people.
Json Members(Database& db, int64_t team)
{
    auto rows = db.Run(R"(SELECT member, nick, level, helps, avatar, frame, weekly_levels
        FROM team_members JOIN team_people ON id = member WHERE team = ? ORDER BY weekly_levels DESC, joined)",
        {team});
    return Json::ArrayOf(rows, [&db](const Database::Row& row) {
        return Json::Object({{"uid", row.Int(0)}, {"nick", row.Text(1)}, {"lvl", row.Int(2)}, {"helps", row.Int(3)},
            {"avatar", row.Int(4)}, {"frame", row.Int(5)}, {"weekly_pass", false},
            {"season_pass", HasSeasonPass(db, row.Int(0))}, {"user_current_weekly_levels", row.Int(6)},
            {"avatar_url", ""}});
    });
}

Json ReadTeam(Call& call)
{
    // A team_id of 0 means the caller's own team and is refused when there is none. Any other id
    // is read without membership.
    int64_t team = call.Int("team_id");
    if (team == 0)
        team = RequireTeam(call).team;
    auto row = call.db.First(R"(SELECT id, name, badge, description, required_level, score, weekly_helps, created,
        owner, team_type, league, weekly_levels, league_update FROM teams WHERE id = ?)",
        {team});
    if (!row)
        throw Refusal{Status::NOT_FOUND, "no such team"};
    Json members = Members(call.db, team);
    int64_t league = row->Int(10);
    // The created time goes out as formatted text, but team_league_last_update as the stored
    // number of seconds. The members_total is the length of the list sent beside it.
    return Json::Object({{"team_id", row->Int(0)}, {"team_name", row->Text(1)}, {"badge", row->Int(2)},
        {"description", row->Text(3)}, {"required_level", row->Int(4)}, {"team_score", row->Int(5)},
        {"weekly_helps", row->Int(6)}, {"created", DateTime::FromUnixSeconds(double(row->Int(7))).ToString()},
        {"members_max", MEMBERS_MAX}, {"members_total", members.size()}, {"owner_light_id", row->Int(8)},
        {"team_type", row->Text(9)}, {"chest_level", 0}, {"required_league", 0}, {"team_league", league},
        {"team_league_thresholds", Json::Object({{"up", ThresholdUp(league)}, {"down", ThresholdDown(league)}})},
        {"team_current_weekly_levels", row->Int(11)}, {"team_league_last_update", row->Int(12)},
        {"members", std::move(members)}});
}

// An accepted request counts only while its player is still in the team that accepted it, so
// leaving that team ends the special status. The list itself holds pending requests alone.
Json MyJoinRequests(Call& call)
{
    // A game that asked to join waits for this answer to read the team that took it in.
    if (call.db.Number(R"(SELECT count(*) FROM team_join_requests AS request JOIN team_members AS member
            ON member.member = request.member AND member.team = request.team
            WHERE request.member = ? AND request.status = 'accepted')",
            {call.account}))
        call.status = Code::REQUEST_ACCEPTED;
    auto rows = call.db.Run(
        "SELECT req_id, team, status, last_updated, created FROM team_join_requests WHERE member = ? AND status = "
        "'pending' ORDER BY req_id",
        {call.account});
    return Json::ArrayOf(rows, [](const Database::Row& row) {
        return Json::Object({{"req_id", row.Int(0)}, {"team_id", row.Int(1)}, {"status", row.Text(2)},
            {"UNIX_TIMESTAMP(last_updated)", row.Int(3)}, {"UNIX_TIMESTAMP(created)", row.Int(4)}});
    });
}

Json TeamJoinRequests(Call& call)
{
    Membership membership = RequireOwner(call);
    auto rows = call.db.Run(R"(SELECT req_id, member, avatar, nick, created FROM team_join_requests
        JOIN team_people ON id = member WHERE team = ? AND status = 'pending' ORDER BY req_id)",
        {membership.team});
    return Json::ArrayOf(rows, [&call](const Database::Row& row) {
        return Json::Object({{"req_id", row.Int(0)}, {"user_light_id", row.Int(1)}, {"avatar", row.Int(2)},
            {"nick", row.Text(3)}, {"UNIX_TIMESTAMP(created)", row.Int(4)},
            {"season_pass", HasSeasonPass(call.db, row.Int(1))}, {"avatar_url", ""}});
    });
}

/// The pending request to the caller's own team that the body names.
int64_t PendingRequestOf(Call& call, const Membership& membership)
{
    // Number gives 0 when no row matches, so an id of another team's request or of one already
    // settled ends in the same refusal as an unknown id.
    int64_t member
        = call.db.Number("SELECT member FROM team_join_requests WHERE req_id = ? AND team = ? AND status = 'pending'",
            {call.Int("req_id", 1), membership.team});
    if (member == 0)
        throw Refusal{Status::NOT_FOUND, "no such request"};
    return member;
}

// Does not look at the team or the old status, so PendingRequestOf must have run first for the
// same req_id.
void Answer(Call& call, const char* status)
{
    call.db.Run("UPDATE team_join_requests SET status = ?, last_updated = ? WHERE req_id = ?",
        {status, call.now.unixSeconds(), call.Int("req_id", 1)});
}

Json ApproveRequest(Call& call)
{
    Membership membership = RequireOwner(call);
    int64_t member = PendingRequestOf(call, membership);
    CheckRoom(call.db, membership.team, 0);
    // A player may ask while in another team and stays there until this approval moves them. The
    // old row must go first, as team_members takes only one per player.
    if (TeamOf(call.db, member) != 0)
        RemoveMember(call.db, member, call.now);
    AddMember(call.db, membership.team, member, call.now);
    // AddMember has just turned this request from pending to joined along with the player's
    // others. Writing accepted over it is what lets MyJoinRequests announce the approval.
    Answer(call, "accepted");
    return Json::Object();
}

Json DeclineRequest(Call& call)
{
    // The member returned is not needed; the call is made for its refusals, and RequireOwner runs
    // before it as its argument.
    PendingRequestOf(call, RequireOwner(call));
    Answer(call, "declined");
    return Json::Object();
}

} // namespace

// Gives 0 for a player without a team, which callers test as "no team".
int64_t TeamOf(Database& db, int64_t member)
{
    return db.Number("SELECT team FROM team_members WHERE member = ?", {member});
}

// The second field holds the caller's id when they own the team and 0 otherwise, not the id of
// whoever owns it.
Membership RequireTeam(Call& call)
{
    auto row = call.db.First(
        "SELECT team, owner FROM team_members JOIN teams ON id = team WHERE member = ?", {call.account});
    if (!row)
        throw Refusal{Code::NOT_IN_TEAM, "not in a team"};
    return {row->Int(0), row->Int(1) == call.account ? call.account : 0};
}

Membership RequireOwner(Call& call)
{
    Membership membership = RequireTeam(call);
    if (!membership.isOwner())
        throw Refusal{Status::FORBIDDEN, "only the owner may"};
    return membership;
}

// Looks among real and simulated players alike, and gives an empty string for an id found in
// neither.
std::string NickOf(Database& db, int64_t member)
{
    auto row = db.First("SELECT nick FROM team_people WHERE id = ?", {member});
    return row ? row->Text(0) : std::string();
}

void RecordIdentity(Call& call)
{
    const Json& identity = call.body["init_teams"];
    if (!identity.isObject() || !identity["nick"].isString())
        throw Refusal{Status::BAD_REQUEST, "init_teams must hold a nick"};
    // A game that has no nickname yet keeps the one that its team identity was given.
    std::string nick = identity["nick"].asString();
    if (nick.size() > Call::MAX_TEXT_BYTES || !IsShowable(call.settings, nick))
        throw Refusal{Status::BAD_REQUEST, "init_teams.nick must be a showable name"};
    // The level only rises: with 12 stored, a sent 9 leaves 12 and a sent 15 makes it 15. The
    // numbered parameters let ?1 be used twice while being bound once.
    call.db.Run(R"(UPDATE players SET has_identity = 1, nick = iif(?1 = '', nick, ?1), level = max(level, ?2)
        WHERE account = ?3)",
        {nick, Call::IntOf(identity["level"], "init_teams.level"), call.account});
}

void AddMember(Database& db, int64_t team, int64_t member, DateTime now)
{
    // The joined time is in milliseconds, unlike the seconds of the request below, because the
    // chat compares it with the creation time of its entries. The insert fails if the player still
    // has a row, so callers remove that first.
    db.Run("INSERT INTO team_members (member, team, joined) VALUES (?, ?, ?)", {member, team, Millis(now)});
    // Settles the player's pending requests to every team, so that no other owner can still
    // approve one and pull the player away.
    db.Run("UPDATE team_join_requests SET status = 'joined', last_updated = ? WHERE member = ? AND status = 'pending'",
        {now.unixSeconds(), member});
    PostNote(db, team, NickOf(db, member), "join", now);
}

void RemoveMember(Database& db, int64_t member, DateTime now)
{
    // Read before the delete, since the member's row is the only record of their team.
    int64_t team = TeamOf(db, member);
    db.Run("DELETE FROM team_members WHERE member = ?", {member});
    // Chosen after the delete, so the one leaving cannot be picked. The earliest joiner still in
    // the team is next in line.
    int64_t successor = db.Number("SELECT member FROM team_members WHERE team = ? ORDER BY joined LIMIT 1", {team});
    // Nobody is left, so the team goes too, and neither a leaver row nor a note is written for it.
    if (successor == 0) {
        db.Run("DELETE FROM teams WHERE id = ?", {team});
        return;
    }
    // Changes the owner only if the one leaving held the team; when a plain member leaves, no row
    // matches.
    db.Run("UPDATE teams SET owner = ? WHERE id = ? AND owner = ?", {successor, team, member});
    // Kicked players are recorded as well. TeamOfKeys compares this time, in milliseconds, with
    // the start of the week to credit late results to the old team. Leaving the same team again
    // replaces the earlier time.
    db.Run("INSERT OR REPLACE INTO team_leavers VALUES (?, ?, ?)", {team, member, Millis(now)});
    PostNote(db, team, NickOf(db, member), "left", now);
}

void AddTeamMembership(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["team/create_team_v6"] = {InWorld<CreateTeam>};
    routes.endpoints["team/update_team"] = {InWorld<UpdateTeam>};
    routes.endpoints["team/kick"] = {InWorld<Kick>};
    routes.endpoints["team/leave_team"] = {InWorld<LeaveTeam>};
    routes.endpoints["team/join_team_v5"] = {InWorld<JoinTeam>};
    routes.endpoints["team/search_v5"] = {InWorld<SearchTeam>};
    routes.endpoints["team/list_v3"] = {InWorld<ListTeams>};
    routes.endpoints["team/team_read_v6"] = {InWorld<ReadTeam>};
    routes.endpoints["user/join_pending_v5"] = {InWorld<MyJoinRequests>};
    routes.endpoints["team/join_pending_v6"] = {InWorld<TeamJoinRequests>};
    routes.endpoints["team/join_approve_v5"] = {InWorld<ApproveRequest>};
    routes.endpoints["team/join_decline_v5"] = {InWorld<DeclineRequest>};
}

} // namespace rummage::server::teams

namespace rummage::server {

void DescribeTeam(Call& call, Json& teams)
{
    // These totals belong to the player and outlast a change of team, unlike the helps in
    // team_members, which go with the membership. The row appears with the first gift sent or
    // received, so its absence reads as zeros.
    auto helps = call.db.First("SELECT sent, received FROM team_helps WHERE member = ?", {call.account});
    teams.Set("team_id", teams::TeamOf(call.db, call.account));
    teams.Set("helps_sent", helps ? helps->Int(0) : 0);
    teams.Set("helps_received", helps ? helps->Int(1) : 0);
    teams.Set("season_pass", teams::HasSeasonPass(call.db, call.account));
}

void AddTeams(Routes& routes)
{
    // Comes first so that the teams table's schema is listed before those of the chat and the
    // chest, whose tables refer to it.
    teams::AddTeamMembership(routes);
    teams::AddTeamChat(routes);
    teams::AddTeamWorld(routes);
    teams::AddTeamSeasonPass(routes);
    teams::AddTeamChest(routes);
}

} // namespace rummage::server
