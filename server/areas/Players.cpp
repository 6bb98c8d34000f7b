// What other players may see of an account: nickname, avatar, frame, badges, level results, the login streak, and
// the public profile, which simulated team mates have too.
// A player's public id is the account's number, given out once the game has set up its team identity.
#include "server/Routes.h"
#include "server/areas/teams/TeamArea.h"

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS players (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    has_identity INTEGER NOT NULL DEFAULT 0,
    nick TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 0,
    avatar INTEGER NOT NULL DEFAULT 0,
    frame INTEGER NOT NULL DEFAULT 0,
    badges TEXT NOT NULL DEFAULT '{}',
    streak INTEGER,
    highest_streak INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS level_results (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    first_try INTEGER NOT NULL,
    PRIMARY KEY (account, level));
CREATE TABLE IF NOT EXISTS taken_results (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    id TEXT NOT NULL,
    PRIMARY KEY (account, id));
)";

constexpr size_t MAX_NICKNAME_BYTES = 96;
constexpr int64_t TEAM_CHEST_GAME_MODE = 900;
constexpr int64_t COMMUNITY_COLLECTION_GAME_MODE = 901;
constexpr size_t MAX_BADGES_BYTES = 16 << 10;

/// A nickname shows in mates' member lists, chat notes and the leaderboards, so it passes the same word check as the
/// nickname of a team identity, and is refused as that one is.
std::string Nickname(const Call& call)
{
    std::string nick = call.Text("nick", MAX_NICKNAME_BYTES);
    if (nick.empty() || !teams::IsShowable(call.settings, nick))
        throw Refusal{Status::BAD_REQUEST, "nick must be a showable name"};
    return nick;
}

/// Whether the result is new: a game retries a result until it hears it was taken, naming it by an id of its own
/// making, and a repeat of a taken one is answered as taken. A result without an id is always new.
bool IsNewResult(Call& call)
{
    if (call.body["result_id"].isNull())
        return true;
    call.db.Run("INSERT OR IGNORE INTO taken_results VALUES (?, ?)", {call.account, call.Text("result_id")});
    return call.db.Number("SELECT changes()") == 1;
}

int64_t FirstTryWins(Database& db, int64_t account)
{
    return db.Number("SELECT sum(first_try) FROM level_results WHERE account = ?", {account});
}

Json InitTeam(Call& call)
{
    call.db.Run("UPDATE players SET has_identity = 1, nick = ?, level = max(level, ?) WHERE account = ?",
        {Nickname(call), call.Int("level"), call.account});
    return Json::Object({{"user_light_id", call.account}});
}

Json SendData(Call& call)
{
    const Json& levels = call.body["levels"];
    if (!levels.isObject() || levels.size() != 1)
        throw Refusal{Status::BAD_REQUEST, "levels must hold one result"};
    // A result of the chest's game mode carries keys in its stars, and one of the community collection's carries
    // community items; the other modes' are points of events that this server does not run.
    const int64_t mode = call.Int("gamemode");
    if (!IsNewResult(call))
        return Json::Object();
    for (const auto& [savedLevel, result] : levels.members()) {
        if (mode == TEAM_CHEST_GAME_MODE)
            CountTeamChestKeys(call, Call::IntOf(result["stars"], "stars"));
        else if (mode == COMMUNITY_COLLECTION_GAME_MODE)
            CountHolidayItems(call, Call::IntOf(result["stars"], "stars"));
    }
    if (mode != 0)
        return Json::Object();

    for (const auto& [savedLevel, result] : levels.members()) {
        auto field = [&](const char* key) { return Call::IntOf(result[key], key); };
        call.db.Run(R"(INSERT INTO level_results VALUES (?, ?, ?, ?, ? > 0) ON CONFLICT DO UPDATE
                       SET score = max(score, excluded.score), stars = max(stars, excluded.stars))",
            {call.account, field("level"), field("score"), field("stars"), field("first_try")});
        call.db.Run("UPDATE players SET level = max(level, ?) WHERE account = ?", {field("level"), call.account});
    }
    CountTeamWin(call, 1);
    return Json::Object();
}

Json Update(Call& call, const char* sql, Database::Value value)
{
    call.db.Run(sql, {std::move(value), call.account});
    return Json::Object();
}

Json UpdateNickname(Call& call)
{
    return Update(call, "UPDATE players SET nick = ? WHERE account = ?", Nickname(call));
}

Json UpdateAvatar(Call& call)
{
    return Update(call, "UPDATE players SET avatar = ? WHERE account = ?", call.Int("avatar", INT32_MIN));
}

Json UpdateFrame(Call& call)
{
    return Update(call, "UPDATE players SET frame = ? WHERE account = ?", call.Int("frame", INT32_MIN));
}

Json UpdateBadges(Call& call)
{
    std::string badges = call.body["badges"].Dump();
    if (!call.body["badges"].isObject() || badges.size() > MAX_BADGES_BYTES)
        throw Refusal{Status::BAD_REQUEST, "badges must be a small object"};
    return Update(call, "UPDATE players SET badges = ? WHERE account = ?", badges);
}

Json UpdateStreak(Call& call)
{
    return Update(call, "UPDATE players SET streak = ?1, highest_streak = max(highest_streak, ?1) WHERE account = ?2",
        call.Int("streak"));
}

Json PublicProfile(Call& call)
{
    const int64_t account = call.Int("user_light_id");
    auto player = call.db.First(R"(SELECT nick, level, avatar, created, badges, frame
        FROM players JOIN accounts ON id = account WHERE has_identity AND account = ?
        UNION ALL SELECT nick, level, avatar, '', '{}', frame FROM simulated_players WHERE id = ?)",
        {account, account});
    if (!player)
        throw Refusal{Status::NOT_FOUND, "no such player"};
    auto team = call.db.First(
        "SELECT name, badge FROM team_members JOIN teams ON teams.id = team WHERE member = ?", {account});
    auto helps = call.db.First("SELECT sent, received FROM team_helps WHERE member = ?", {account});
    return Json::Object({{"nickname", player->Text(0)}, {"trophies", SeasonMedals(call, account)},
        {"level", player->Int(1)}, {"avatar_id", player->Int(2)}, {"frame", player->Int(5)},
        {"season_pass", teams::HasSeasonPass(call.db, account)}, {"team_name", team ? team->Text(0) : ""},
        {"team_badge", team ? team->Int(1) : 0}, {"user_created", player->Text(3)},
        {"help_sent", helps ? helps->Int(0) : 0}, {"help_received", helps ? helps->Int(1) : 0},
        {"first_time_wins", FirstTryWins(call.db, account)}, {"badges", player->Text(4)}, {"avatar_url", ""}});
}

} // namespace

void DescribePlayer(Call& call, Json& data)
{
    auto player
        = call.db.First("SELECT has_identity, streak, highest_streak FROM players WHERE account = ?", {call.account})
              .value();
    Json teams = Json::Object({{"user_light_id", player.Int(0) ? call.account : 0}, {"team_id", 0},
        {"first_try_wins", FirstTryWins(call.db, call.account)}});
    DescribeTeam(call, teams);
    // The game takes these over its own, so they are only sent once it has reported some.
    if (!player.IsNull(1)) {
        teams.Set("streak", player.Int(1));
        teams.Set("highest_streak", player.Int(2));
    }
    data.Set("teams", std::move(teams));
}

void AddPlayers(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["user/init_team_v6"] = {InitTeam};
    routes.endpoints["user/senddata_v6"] = {SendData};
    routes.endpoints["update/full_user"] = {UpdateNickname};
    routes.endpoints["update/set_avatar"] = {UpdateAvatar};
    routes.endpoints["update/set_frame"] = {UpdateFrame};
    routes.endpoints["update/badges"] = {UpdateBadges};
    routes.endpoints["update/streak"] = {UpdateStreak, Status::ACCEPTED};
    routes.endpoints["user/profile_v6"] = {PublicProfile};
}

} // namespace rummage::server
