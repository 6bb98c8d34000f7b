// The world around the players: seeded teams, open and private, of simulated players, who act by the server's clock
// in steps of ten minutes (they chat, win levels, ask for lives, give to asks, come, go, ask to join a player's
// private team and answer the players' requests to theirs), and the weekly roll that moves each team's league by its
// wins. The world only moves when a team endpoint is called, and one seed gives one world, so that a test run repeats.
#include "engine/values/Random.h"
#include "server/areas/teams/TeamArea.h"

#include <algorithm>
#include <array>

namespace rummage::server::teams {

namespace {

// The check on id allows one row only. It keeps the time in unix seconds up to which the steps
// have been taken.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS team_world (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    simulated_until INTEGER NOT NULL);
)";

// The chances below are drawn per step, so another length changes how lively the teams are as well
// as the seed of every step.
constexpr int64_t STEP_SECONDS = 600;
/// The most steps that one call catches up; a longer absence is skipped over.
constexpr int64_t MAX_STEPS = 36;
// Both tables are indexed by league minus one. In league 3 a week of 35 wins or more moves a team
// up, 10 to 34 keep it there and fewer than 10 move it down. The 0 means that league 1 has no way
// down.
constexpr std::array UP = {10, 20, 35, 50, 70, 999'999'999};
constexpr std::array DOWN = {0, 5, 10, 18, 25, 35};

// The members include the owner, and requiredLevel is also the floor for the levels that the
// seeded members draw.
struct SeedTeam {
    const char* name;
    const char* description;
    bool isPrivate;
    int requiredLevel;
    int members;
    int league;
};

constexpr SeedTeam SEED_TEAMS[] = {
    {"Toy Box Crew", "We dig every day. Ask for lives, we give!", false, 0, 18, 3},
    {"Heap Diggers", "Casual and friendly.", false, 0, 9, 1},
    {"Tray Savers", "Three alike, every time.", false, 5, 24, 4},
    {"Secret Attic", "Tell us your best level when you ask.", true, 10, 12, 2},
    {"Marble Rollers", "Active players only, please.", false, 15, 30, 5},
    {"Teddy Rescue", "Helping each other since day one.", false, 0, 6, 1},
    {"Golden Keys", "Top league or bust.", true, 30, 40, 6},
    {"Puzzle Pals", "New players welcome.", false, 0, 3, 1},
    {"Clockwork", "Quick thinkers, quick fingers.", false, 8, 15, 2},
    {"Night Owls", "We play late.", true, 0, 7, 2},
    {"Dice and Ducks", "Silly names, serious players.", false, 3, 21, 3},
    {"Lucky Sevens", "Seven slots, zero worries.", false, 0, 11, 2},
};

constexpr const char* FIRST_NAMES[] = {"Maple", "Otto", "Juno", "Pip", "Nora", "Felix", "Ivy", "Bruno", "Luz", "Teo",
    "Mika", "Rosa", "Kai", "Wren", "Lola", "Hugo", "Zoe", "Remy", "Ada", "Finn"};

constexpr const char* LINES[] = {"Hi team!", "Anyone need lives?", "Level 40 was tough.", "Almost at the next league!",
    "Thanks for the lives :)", "Good luck everyone", "That teapot level...", "Back again!", "gg", "Who's online?"};

bool IsSimulated(const SiteSettings& settings)
{
    return Json::Parse(settings.Value("teamSimulation")).asBool(true);
}

// Ids count up from FIRST_SIMULATED_ID, because the queries here tell a simulated member from a
// player by comparing the id with it.
int64_t NewPlayer(Database& db, Random& random, int level)
{
    int64_t id = std::max(db.Number("SELECT max(id) + 1 FROM simulated_players"), FIRST_SIMULATED_ID);
    std::string nick = fmt::format("{}{}", FIRST_NAMES[random.Next(int(std::size(FIRST_NAMES)))], random.Range(1, 100));
    db.Run("INSERT INTO simulated_players VALUES (?, ?, ?, ?, ?)",
        {id, nick, int64_t{level}, int64_t{random.Range(1, 9)}, int64_t{random.Range(1, 5)}});
    return id;
}

// The fixed seed gives each new world the same draws; only the dates follow the clock.
// League_update is set to the current week, so that the first roll leaves these teams alone until
// that week has ended.
void Seed(Database& db, DateTime now)
{
    Random random(1);
    int badge = 0;
    for (const SeedTeam& seed : SEED_TEAMS) {
        int64_t owner = NewPlayer(db, random, seed.requiredLevel + random.Range(5, 60));
        int64_t team = db.Number(R"(INSERT INTO teams
            (name, description, badge, team_type, required_level, owner, created, league, league_update)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
            {seed.name, seed.description, int64_t{badge++ % 12 + 1}, seed.isPrivate ? "closed" : "open",
                int64_t{seed.requiredLevel}, owner, now.AddDays(-random.Range(30, 400)).unixSeconds(),
                int64_t{seed.league}, WeekStart(now).unixSeconds()});
        AddMember(db, team, owner, now);
        // Counts from 1 because the owner is already in: a team of 3 gets two more.
        for (int i = 1; i < seed.members; ++i)
            AddMember(db, team, NewPlayer(db, random, seed.requiredLevel + random.Range(0, 80)), now);
    }
}

// Copies out the first column of all rows before the caller goes on, so that a caller can change
// the same tables while it walks the list.
std::vector<int64_t> Numbers(Database& db, const char* sql, Database::Parameters parameters = {})
{
    std::vector<int64_t> numbers;
    for (const Database::Row& row : db.Run(sql, parameters))
        numbers.push_back(row.Int(0));
    return numbers;
}

// Takes one draw. The list must not be empty, which callers check before they pick from a query's
// result.
template <class List>
auto Pick(Random& random, const List& list)
{
    return list[size_t(random.Next(int(std::size(list))))];
}

// Adds to three counts: the weekly ones of member and team, which Roll sets back to 0, and the
// team's score, which it leaves alone.
void WinLevels(Database& db, int64_t member, int64_t team, int64_t levels)
{
    db.Run("UPDATE team_members SET weekly_levels = weekly_levels + ? WHERE member = ?", {levels, member});
    db.Run("UPDATE teams SET weekly_levels = weekly_levels + ?1, score = score + ?1 WHERE id = ?2", {levels, team});
}

/// What the simulated members of one team do in a step.
void ActInTeam(Database& db, Random& random, int64_t team, DateTime now)
{
    // The order matters: a draw picks by position, so the same seed finds the same member only in
    // a sorted list.
    std::vector<int64_t> simulated = Numbers(db,
        "SELECT member FROM team_members WHERE team = ? AND member >= ? ORDER BY member", {team, FIRST_SIMULATED_ID});
    if (simulated.empty())
        return;
    // With 144 steps a day, 0.06 comes to eight or nine chat lines per team a day, and the 0.01
    // below to one or two asks.
    if (random.Value() < 0.06f)
        PostEntry(db, team, Pick(random, simulated), "chat_text", Pick(random, LINES), 0, "{}", now);
    if (random.Value() < 0.3f)
        WinLevels(db, Pick(random, simulated), team, random.Range(1, 3));
    if (random.Value() < 0.01f)
        PostEntry(db, team, Pick(random, simulated), "askfor", "", 5, R"({"id":"gift"})", now, now.AddHours(24));
    // The sale draws apart, so that the rest of a step stays as its seed makes it.
    Random sales(team * 1'000'003 + now.unixSeconds() / STEP_SECONDS);
    // About one step in 200 per team, or one in 33 hours. The team's id is part of the seed, so
    // that teams draw differently in the same step.
    if (sales.Value() < 0.005f)
        PostSaleGift(db, team, Pick(sales, simulated), sales.Range(0, 3), now);
    // Only asks of players are answered. Each simulated member draws for each ask in every step:
    // 18 members at 0.15 make between two and three tries a step.
    for (int64_t ask : Numbers(db, "SELECT req_id FROM team_chat WHERE team = ? AND msg_type = 'askfor' AND owner < ?",
             {team, FIRST_SIMULATED_ID})) {
        for (int64_t member : simulated) {
            if (random.Value() < 0.15f)
                GiveToAsk(db, ask, member, now);
        }
    }
}

/// A simulated owner answers the requests to its private team, most often by letting the player in.
void AnswerRequests(Database& db, Random& random, int64_t team, DateTime now)
{
    for (const Database::Row& request : db.Run(R"(SELECT req_id, member FROM team_join_requests
            WHERE team = ? AND status = 'pending' AND (SELECT owner FROM teams WHERE id = team) >= ? ORDER BY req_id)",
             {team, FIRST_SIMULATED_ID})) {
        // One draw decides. Below 0.2 lets the player in, above 0.97 declines, and anything
        // between leaves the request pending for the next step. So does a low draw when the team
        // is full or the player has found another team.
        const float answer = random.Value();
        // Counted again for each request, since one accepted earlier in this loop may have taken
        // the last place.
        const bool hasRoom = db.Number("SELECT count(*) FROM team_members WHERE team = ?", {team}) < MEMBERS_MAX;
        if (answer < 0.2f && hasRoom && TeamOf(db, request.Int(1)) == 0) {
            AddMember(db, team, request.Int(1), now);
            db.Run("UPDATE team_join_requests SET status = 'accepted', last_updated = ? WHERE req_id = ?",
                {now.unixSeconds(), request.Int(0)});
        } else if (answer > 0.97f) {
            db.Run("UPDATE team_join_requests SET status = 'declined', last_updated = ? WHERE req_id = ?",
                {now.unixSeconds(), request.Int(0)});
        }
    }
}

/// Comings and goings, which may reach the players' own teams.
void MoveAround(Database& db, Random& random, DateTime now)
{
    // Holds one placeholder, so MEMBERS_MAX has to be bound at the place where the text is put in,
    // which is last in both queries.
    const char* ROOM = "(SELECT count(*) FROM team_members WHERE team = teams.id) < ?";
    if (random.Value() < 0.05f) {
        std::vector<int64_t> open
            = Numbers(db, fmt::format("SELECT id FROM teams WHERE team_type = 'open' AND {} ORDER BY id", ROOM).c_str(),
                {int64_t{MEMBERS_MAX}});
        if (!open.empty()) {
            int64_t team = Pick(random, open);
            int64_t level = db.Number("SELECT required_level FROM teams WHERE id = ?", {team});
            // The level starts at the team's required one, so the newcomer always meets it.
            AddMember(db, team, NewPlayer(db, random, int(level) + random.Range(0, 50)), now);
        }
    }
    if (random.Value() < 0.04f) {
        // Owners are left out, so no team loses its simulated owner this way.
        std::vector<int64_t> leaving = Numbers(db,
            "SELECT member FROM team_members JOIN teams ON id = team WHERE member >= ? AND member != owner ORDER BY "
            "member",
            {FIRST_SIMULATED_ID});
        if (!leaving.empty())
            RemoveMember(db, Pick(random, leaving), now);
    }
    // Private teams of players get requests from newly made simulated players. They stay pending
    // here, as AnswerRequests only acts for simulated owners.
    for (int64_t team :
        Numbers(db, fmt::format("SELECT id FROM teams WHERE team_type = 'closed' AND owner < ? AND {}", ROOM).c_str(),
            {FIRST_SIMULATED_ID, int64_t{MEMBERS_MAX}})) {
        if (random.Value() < 0.04f) {
            int64_t level = db.Number("SELECT required_level FROM teams WHERE id = ?", {team});
            db.Run("INSERT INTO team_join_requests (team, member, status, created, last_updated) "
                   "VALUES (?, ?, 'pending', ?, ?)",
                {team, NewPlayer(db, random, int(level) + random.Range(0, 50)), now.unixSeconds(), now.unixSeconds()});
        }
    }
}

/// Moves every team whose league week has ended by its wins, and stamps the start of the new week in seconds.
void Roll(Database& db, DateTime now)
{
    // Safe to repeat: once stamped with this week, a team is passed over until the next. A team
    // that missed several weeks still moves by one league only. In league 2, 20 wins lead to 3 and
    // 4 wins to 1.
    const int64_t week = WeekStart(now).unixSeconds();
    for (const Database::Row& row :
        db.Run("SELECT id, league, weekly_levels FROM teams WHERE league_update < ?", {week})) {
        int64_t league = row.Int(1), wins = row.Int(2);
        if (wins >= ThresholdUp(league))
            league = std::min<int64_t>(league + 1, MAX_LEAGUE);
        else if (wins < ThresholdDown(league))
            league = std::max<int64_t>(league - 1, 1);
        db.Run("UPDATE teams SET league = ?, weekly_levels = 0, weekly_helps = 0, league_update = ? WHERE id = ?",
            {league, week, row.Int(0)});
        db.Run("UPDATE team_members SET weekly_levels = 0 WHERE team = ?", {row.Int(0)});
    }
}

void Step(Database& db, DateTime now)
{
    // Seeded by the number of the step, and shared by all teams in the order of their ids. One
    // draw more or less in any team shifts everything drawn after it in that step.
    Random random(now.unixSeconds() / STEP_SECONDS);
    // Comes before the teams act, so that wins in the first step of a new week count for that
    // week.
    Roll(db, now);
    for (int64_t team : Numbers(db, "SELECT id FROM teams ORDER BY id")) {
        ActInTeam(db, random, team, now);
        AnswerRequests(db, random, team, now);
    }
    MoveAround(db, random, now);
}

} // namespace

DateTime WeekStart(DateTime now)
{
    // Turns day 1 into 0 and day 0 into 6: counted from Sunday as 0, a Sunday goes back six days
    // to its Monday.
    int sinceMonday = (int(now.dayOfWeek()) + 6) % 7;
    return now.date().AddDays(-sinceMonday);
}

int ThresholdUp(int64_t league)
{
    // A league out of range is read as the nearest valid one, which keeps the index inside the
    // table.
    return UP[size_t(std::clamp<int64_t>(league, 1, MAX_LEAGUE) - 1)];
}

int ThresholdDown(int64_t league)
{
    return DOWN[size_t(std::clamp<int64_t>(league, 1, MAX_LEAGUE) - 1)];
}

void CatchUpWorld(Call& call)
{
    const int64_t now = call.now.unixSeconds();
    auto world = call.db.First("SELECT simulated_until FROM team_world");
    // The first call only seeds and starts the clock. Teams are seeded here or not at all:
    // switching the simulation on later brings steps but no seeded teams.
    if (!world) {
        if (IsSimulated(call.settings))
            Seed(call.db, call.now);
        call.db.Run("INSERT INTO team_world VALUES (1, ?)", {now});
        return;
    }
    // After ten hours away, only the last six are played, which is 36 steps.
    int64_t until = std::max(world->Int(0), now - MAX_STEPS * STEP_SECONDS);
    if (IsSimulated(call.settings)) {
        // From 1000 with now at 2500, steps run at 1600 and 2200. The loop ends on 2800, and
        // taking one step off stores 2200, so the 300 seconds left over count towards the next
        // call.
        for (until += STEP_SECONDS; until <= now; until += STEP_SECONDS)
            Step(call.db, DateTime::FromUnixSeconds(double(until)));
        until -= STEP_SECONDS;
    } else {
        // The clock moves on without steps, so that switching the simulation on does not make up
        // for the time it was off.
        until = now;
    }
    // Needed besides the roll in each step, as there may have been no step since the week ended,
    // or no simulation at all.
    Roll(call.db, call.now);
    // The larger value wins, so that a system clock set back does not play steps twice.
    call.db.Run("UPDATE team_world SET simulated_until = ?", {std::max(until, world->Int(0))});
}

void AddTeamWorld(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.values["teamSimulation"] = {"true", "whether seeded teams of simulated players live beside the players"};
}

} // namespace rummage::server::teams

namespace rummage::server {

// Players' wins go through the same counts as simulated ones. An account without a team has 0 here
// and changes nothing.
void CountTeamWin(Call& call, int64_t levels)
{
    if (int64_t team = teams::TeamOf(call.db, call.account))
        teams::WinLevels(call.db, call.account, team, levels);
}

} // namespace rummage::server
