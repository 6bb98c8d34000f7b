// A team's chat: messages, the notes of joins and leaves, asks for lives with their gifts, the sale gifts and the
// chest notes, and the storage in which the lives given to a player wait until the game acknowledges them. Only
// members read and post; an ask takes at most its desired lives, one from each mate and none from the asker; a gift
// or key is claimed once a player, and a repeated give or key claim is answered as taken; a member posts each sale
// offer's gift once in a sale period, and of one period a week, and a repeated post is answered as taken.
#include "engine/values/Strings.h"
#include "server/areas/teams/TeamArea.h"

#include <algorithm>

namespace rummage::server::teams {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS team_chat (
    req_id INTEGER PRIMARY KEY,
    team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
    owner INTEGER NOT NULL,
    nick TEXT NOT NULL,
    msg_type TEXT NOT NULL,
    text TEXT NOT NULL,
    desired INTEGER NOT NULL,
    received INTEGER NOT NULL DEFAULT 0,
    metadata TEXT NOT NULL,
    created INTEGER NOT NULL,
    last_updated INTEGER NOT NULL,
    closes INTEGER);
CREATE INDEX IF NOT EXISTS team_chat_by_team ON team_chat (team, created);
CREATE TABLE IF NOT EXISTS team_chat_answers (
    req_id INTEGER NOT NULL REFERENCES team_chat ON DELETE CASCADE,
    member INTEGER NOT NULL,
    PRIMARY KEY (req_id, member));
CREATE TABLE IF NOT EXISTS team_storage (
    resp_id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    nick TEXT NOT NULL,
    kind TEXT NOT NULL,
    created INTEGER NOT NULL,
    accepted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS team_sale_posts (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    offer INTEGER NOT NULL,
    period INTEGER NOT NULL,
    PRIMARY KEY (account, offer, period));
CREATE TABLE IF NOT EXISTS team_abuse_reports (
    req_id INTEGER NOT NULL,
    reporter INTEGER NOT NULL,
    PRIMARY KEY (req_id, reporter));
)";

constexpr int MAX_MESSAGE_CHARACTERS = 200;
constexpr int MAX_READ = 100;
constexpr int MAX_DESIRED = 10;
/// How long an ask for lives stays open, and how long a sale gift may be claimed.
constexpr double ASK_HOURS = 24;
constexpr double SALE_GIFT_HOURS = 48;
/// Minutes of unlimited lives that a sale gift gives each mate, by offer.
constexpr int64_t SALE_GIFT_MINUTES[] = {15, 30, 60};
/// The hour (UTC) at which every period of the weekly sale begins, and the week that holds one period.
constexpr int SALE_START_HOUR = 11;
constexpr double SALE_PERIOD_DAYS = 7;
/// The least time between two asks of one player, which the game keeps too.
constexpr double HOURS_BETWEEN_ASKS = 4;

/// The columns of an entry, in the order in which the functions below read a row.
constexpr const char* ENTRY = "SELECT req_id, owner, nick, msg_type, text, desired, received, metadata, created, "
                              "last_updated, closes, team FROM team_chat";

bool IsTextEntry(std::string_view type)
{
    return type == "text" || type == "chat_text";
}

bool IsAsk(std::string_view type)
{
    return type == "askfor" || type == "askforpack";
}

/// A gift or a note holds one share for each mate that the team had when it was posted, so a later member has none.
bool WasMateWhenPosted(Database& db, const Database::Row& row, int64_t caller)
{
    return db.Number("SELECT count(*) FROM team_members WHERE member = ? AND team = ? AND joined <= ?",
               {caller, row.Int(11), row.Int(8)})
        > 0;
}

/// Whether the caller may still answer an entry: give to an ask, claim a gift or a key.
bool CanRespond(Database& db, const Database::Row& row, int64_t caller, int64_t nowMillis)
{
    const int64_t reqId = row.Int(0), owner = row.Int(1), desired = row.Int(5), received = row.Int(6);
    const bool isOpen = row.IsNull(10) || row.Int(10) > nowMillis;
    if (owner == caller || !isOpen || received >= desired)
        return false;
    if (!IsAsk(row.Text(3)) && !WasMateWhenPosted(db, row, caller))
        return false;
    return !db.Number("SELECT count(*) FROM team_chat_answers WHERE req_id = ? AND member = ?", {reqId, caller});
}

Json EntryOf(Database& db, const Database::Row& row, int64_t caller, int64_t nowMillis)
{
    std::string type = row.Text(3);
    Json content = IsTextEntry(type)
        ? Json(row.Text(4))
        : Json::Object({{"req_id", row.Int(0)}, {"desired", row.Int(5)}, {"received", row.Int(6)},
            {"metadata", Json::Parse(row.Text(7))}, {"can_response", CanRespond(db, row, caller, nowMillis)}});
    auto person = db.First("SELECT avatar, frame FROM team_people WHERE id = ?", {row.Int(1)});
    return Json::Object({{"nick", row.Text(2)}, {"msg_type", type}, {"msg_content", std::move(content)},
        {"last_updated", row.Int(9)}, {"created", row.Int(8)}, {"avatar", person ? person->Int(0) : 1},
        {"frame", person ? person->Int(1) : 1}, {"owner_light_id", row.Int(1)}, {"req_id", row.Int(0)},
        {"weekly_pass", false}, {"season_pass", HasSeasonPass(db, row.Int(1))}, {"avatar_url", ""}});
}

/// Newest first. An ask that takes no more lives is left out, which is how the game learns that it has closed.
Json ReadChat(Call& call)
{
    Membership membership = RequireTeam(call);
    int64_t nowMillis = Millis(call.now);
    auto rows = call.db.Run(fmt::format(R"({} WHERE team = ? AND last_updated > ?
            AND NOT (msg_type IN ('askfor', 'askforpack') AND (received >= desired OR closes <= ?))
        ORDER BY created DESC, req_id DESC LIMIT ?)",
                                ENTRY)
                                .c_str(),
        {membership.team, call.body["last_updated_greater"].asLong(), nowMillis,
            std::min<int64_t>(call.Int("limit"), MAX_READ)});
    return Json::ArrayOf(
        rows, [&](const Database::Row& row) { return EntryOf(call.db, row, call.account, nowMillis); });
}

Json PostText(Call& call)
{
    Membership membership = RequireTeam(call);
    std::string text = CheckedText(call, "msg_content", 1, MAX_MESSAGE_CHARACTERS, Code::TEXT_REFUSED);
    PostEntry(call.db, membership.team, call.account, "chat_text", text, 0, "{}", call.now);
    return Json::Object();
}

Json AskFor(Call& call)
{
    Membership membership = RequireTeam(call);
    int64_t desired = call.Int("desired", 1);
    if (desired > MAX_DESIRED)
        throw Refusal{Status::BAD_REQUEST, "too many lives asked for"};
    int64_t lastAsk
        = call.db.Number("SELECT max(created) FROM team_chat WHERE owner = ? AND msg_type = 'askfor'", {call.account});
    if (lastAsk != 0 && Millis(call.now) - lastAsk < int64_t(HOURS_BETWEEN_ASKS * 3600 * 1000))
        throw Refusal{Status::FORBIDDEN, "asked too recently"};
    PostEntry(call.db, membership.team, call.account, "askfor", "", desired, R"({"id":"gift"})", call.now,
        call.now.AddHours(ASK_HOURS));
    return Json::Object();
}

/// The entry of the caller's team that the body's req_id names, of that type.
Database::Row EntryInMyTeam(Call& call, const Membership& membership, std::string_view type)
{
    auto row = call.db.First(fmt::format("{} WHERE req_id = ? AND team = ? AND msg_type = ?", ENTRY).c_str(),
        {call.Int("req_id", 1), membership.team, std::string(type)});
    if (!row)
        throw Refusal{Status::NOT_FOUND, "no such entry"};
    return *row;
}

/// Whether the caller has answered the entry that the body's req_id names, of that type. A game sends each answer
/// until it hears that it was taken, so a repeat is answered as taken, whatever became of the entry or the team since.
bool IsRepeat(Call& call, std::string_view type)
{
    return call.db.Number(R"(SELECT count(*) FROM team_chat_answers JOIN team_chat USING (req_id)
            WHERE req_id = ? AND member = ? AND msg_type = ?)",
               {call.Int("req_id", 1), call.account, std::string(type)})
        > 0;
}

Json Give(Call& call)
{
    if (IsRepeat(call, "askfor"))
        return Json::Object();
    Membership membership = RequireTeam(call);
    int64_t reqId = EntryInMyTeam(call, membership, "askfor").Int(0);
    if (!GiveToAsk(call.db, reqId, call.account, call.now))
        throw Refusal{Status::FORBIDDEN, "that ask takes nothing from the caller"};
    return Json::Object();
}

Json ClaimSale(Call& call)
{
    Claim(call, "team_sale");
    return Json::Object();
}

/// A mate's chest note gives the claimer one key, for the claimer's own team.
Json ClaimAction(Call& call)
{
    if (Claim(call, "claimed_object"))
        AddChestKeys(call.db, TeamOf(call.db, call.account), call.account, 1, call.now);
    return Json::Object();
}

/// The members of the team but `member`, who may have left it.
int64_t OtherMembers(Database& db, int64_t team, int64_t member)
{
    return db.Number("SELECT count(*) FROM team_members WHERE team = ? AND member != ?", {team, member});
}

/// The start of the sale period that the body names, refused unless it is one that may still be running: a start
/// at the sale's hour within the last week. The server does not know the sale's weekday or length, which the game's
/// configuration holds.
DateTime CurrentSalePeriod(const Call& call)
{
    std::optional<DateTime> start = DateTime::ParseExact(call.Text("period_start"), "yyyy-MM-dd HH:mm:ss");
    if (!start)
        throw Refusal{Status::BAD_REQUEST, "period_start must be a time"};
    const bool isPeriodStart = start->timeOfDay() == TimeSpan::FromHours(SALE_START_HOUR);
    if (!isPeriodStart || *start > call.now || call.now >= start->AddDays(SALE_PERIOD_DAYS))
        throw Refusal{Status::FORBIDDEN, "not a sale period that runs now"};
    return *start;
}

/// Whether the caller's gift of that offer and period was posted: a game sends a gift until it hears that it was
/// taken, so a repeat is answered as taken, whatever became of the team since.
bool IsPostedSale(Database& db, int64_t account, int64_t offer, DateTime period)
{
    return db.Number("SELECT count(*) FROM team_sale_posts WHERE account = ? AND offer = ? AND period = ?",
               {account, offer, Millis(period)})
        > 0;
}

/// A member pays for each offer once in a period, and the periods of one member lie a week apart; a gift of another
/// period of the same week would hand the team lives that nobody paid for.
void RecordSalePost(Database& db, int64_t account, int64_t offer, DateTime period)
{
    const int64_t start = Millis(period), week = int64_t(SALE_PERIOD_DAYS * 24 * 3600 * 1000);
    if (db.Number("SELECT count(*) FROM team_sale_posts WHERE account = ? AND period != ? AND abs(period - ?) < ?",
            {account, start, start, week}))
        throw Refusal{Status::FORBIDDEN, "gifts of another period of that week were posted"};
    db.Run("INSERT INTO team_sale_posts VALUES (?, ?, ?)", {account, offer, start});
}

/// The gift goes to the team of the purchase, which the body may name when the caller has left it this week.
Json PostSale(Call& call)
{
    const int64_t offer = Call::IntOf(call.body["metadata"]["offer_type"], "offer_type");
    const DateTime period = CurrentSalePeriod(call);
    if (IsPostedSale(call.db, call.account, offer, period))
        return Json::Object();
    const int64_t team = TeamOfKeys(call);
    if (team == 0)
        throw Refusal{Code::NOT_IN_TEAM, "not in a team"};
    PostSaleGift(call.db, team, call.account, offer, call.now);
    RecordSalePost(call.db, call.account, offer, period);
    return Json::Object();
}

/// The chest note lives until the missions reset, which the game sends as "ttl": the next midnight UTC at the latest.
/// A member finishes the day's missions once, and each note hands every mate a key, so a second note of the day is
/// refused.
Json PostAction(Call& call)
{
    Membership membership = RequireTeam(call);
    std::optional<DateTime> ttl = DateTime::ParseExact(call.Text("ttl"), "yyyy-MM-dd HH:mm:ss");
    if (!ttl || *ttl <= call.now || *ttl > call.now.AddDays(1))
        throw Refusal{Status::BAD_REQUEST, "ttl must be a time to come within a day"};
    if (call.db.Number(
            "SELECT count(*) FROM team_chat WHERE owner = ? AND msg_type = 'claimed_object' AND created >= ?",
            {call.account, Millis(call.now.date())}))
        throw Refusal{Status::FORBIDDEN, "the day's missions were already announced"};
    PostEntry(call.db, membership.team, call.account, "claimed_object", "",
        OtherMembers(call.db, membership.team, call.account), "{}", call.now, *ttl);
    return Json::Object();
}

/// No part of the game posts keys by hand; the owner's call is accepted and changes nothing.
Json AdminPost(Call& call)
{
    RequireOwner(call);
    return Json::Object();
}

Json ReportAbuse(Call& call)
{
    Membership membership = RequireTeam(call);
    int64_t reqId = EntryInMyTeam(call, membership, "chat_text").Int(0);
    call.db.Run("INSERT OR IGNORE INTO team_abuse_reports VALUES (?, ?)", {reqId, call.account});
    return Json::Object();
}

/// The caller's lives not yet acknowledged, in or out of a team: they were given while the caller was in one.
Json ReadStorage(Call& call)
{
    auto rows = call.db.Run(
        "SELECT resp_id, nick, kind, created FROM team_storage WHERE account = ? AND NOT accepted ORDER BY resp_id",
        {call.account});
    return Json::ArrayOf(rows, [](const Database::Row& row) {
        return Json::Object(
            {{"resp_id", row.Int(0)}, {"nick", row.Text(1)}, {"metadata", Json::Object({{"id", row.Text(2)}})},
                {"created", DateTime::FromUnixSeconds(double(row.Int(3))).ToString()}});
    });
}

/// Only the caller's own entries are acknowledged; other ids are passed over.
Json AcceptStorage(Call& call)
{
    Json accepted = Json::Array();
    for (const std::string& id : SplitTrimmed(call.Text("resp_id", 64 << 10), ',')) {
        int64_t respId = ParseInt(id).value_or(0);
        if (call.db.Number("UPDATE team_storage SET accepted = 1 WHERE resp_id = ? AND account = ? RETURNING resp_id",
                {respId, call.account}))
            accepted.Add(respId);
    }
    return accepted;
}

} // namespace

bool Claim(Call& call, std::string_view type)
{
    if (IsRepeat(call, type))
        return false;
    Membership membership = RequireTeam(call);
    Database::Row row = EntryInMyTeam(call, membership, type);
    if (!CanRespond(call.db, row, call.account, Millis(call.now)))
        throw Refusal{Status::FORBIDDEN, "that cannot be claimed by the caller"};
    call.db.Run("INSERT INTO team_chat_answers VALUES (?, ?)", {row.Int(0), call.account});
    call.db.Run("UPDATE team_chat SET received = received + 1, last_updated = ? WHERE req_id = ?",
        {Millis(call.now), row.Int(0)});
    return true;
}

int64_t Millis(DateTime time)
{
    return time.unixMilliseconds();
}

bool IsShowable(const SiteSettings& settings, std::string_view text)
{
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        return false;
    std::string lower = ToLower(text);
    Json words = Json::Parse(settings.Value("offensiveWords"));
    return std::ranges::none_of(words.items(), [&](const Json& word) {
        return word.isString() && !word.asString().empty() && lower.find(ToLower(word.asString())) != lower.npos;
    });
}

std::string CheckedText(Call& call, const char* key, size_t minCharacters, size_t maxCharacters, int refusal)
{
    const Json& value = call.body[key];
    if (!value.isString())
        throw Refusal{Status::BAD_REQUEST, fmt::format("{} must be a text", key)};
    std::string text = value.asString();
    size_t length = Utf8::Length(text);
    if (length < minCharacters || length > maxCharacters || (minCharacters > 0 && Trim(text).empty())
        || !IsShowable(call.settings, text))
        throw Refusal{refusal, fmt::format("{} may not be shown to other players", key)};
    return text;
}

void PostNote(Database& db, int64_t team, std::string_view nick, std::string_view what, DateTime now)
{
    db.Run(R"(INSERT INTO team_chat (team, owner, nick, msg_type, text, desired, metadata, created, last_updated)
        VALUES (?, 0, ?, 'text', ?, 0, '{}', ?, ?))",
        {team, std::string(nick), std::string(what), Millis(now), Millis(now)});
}

int64_t PostEntry(Database& db, int64_t team, int64_t owner, std::string_view type, std::string_view text,
    int64_t desired, std::string_view metadata, DateTime now, std::optional<DateTime> closes)
{
    Database::Value closing = closes ? Database::Value(Millis(*closes)) : Database::Value();
    return db.Number(R"(INSERT INTO team_chat
        (team, owner, nick, msg_type, text, desired, metadata, created, last_updated, closes)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING req_id)",
        {team, owner, NickOf(db, owner), std::string(type), std::string(text), desired, std::string(metadata),
            Millis(now), Millis(now), closing});
}

int64_t PostSaleGift(Database& db, int64_t team, int64_t buyer, int64_t offerType, DateTime now)
{
    // The gift is what the offer gives, whatever a caller claims it to be.
    if (offerType < 0 || offerType >= int64_t(std::size(SALE_GIFT_MINUTES)))
        throw Refusal{Status::BAD_REQUEST, "no such offer"};
    Json gift
        = Json::Object({{"unlimited_lives_amount", SALE_GIFT_MINUTES[size_t(offerType)]}, {"offer_type", offerType}});
    return PostEntry(db, team, buyer, "team_sale", "", OtherMembers(db, team, buyer), gift.Dump(), now,
        now.AddHours(SALE_GIFT_HOURS));
}

bool GiveToAsk(Database& db, int64_t reqId, int64_t giver, DateTime now)
{
    auto row = db.First(fmt::format("{} WHERE req_id = ? AND msg_type = 'askfor'", ENTRY).c_str(), {reqId});
    if (!row || TeamOf(db, giver) != row->Int(11) || !CanRespond(db, *row, giver, Millis(now)))
        return false;
    const int64_t asker = row->Int(1);
    db.Run("INSERT INTO team_chat_answers VALUES (?, ?)", {reqId, giver});
    db.Run("UPDATE team_chat SET received = received + 1, last_updated = ? WHERE req_id = ?", {Millis(now), reqId});
    if (asker < FIRST_SIMULATED_ID)
        db.Run("INSERT INTO team_storage (account, nick, kind, created) VALUES (?, ?, 'gift', ?)",
            {asker, NickOf(db, giver), now.unixSeconds()});
    db.Run("INSERT INTO team_helps (member, sent) VALUES (?, 1) ON CONFLICT DO UPDATE SET sent = sent + 1", {giver});
    db.Run("INSERT INTO team_helps (member, received) VALUES (?, 1) ON CONFLICT DO UPDATE SET received = received + 1",
        {asker});
    db.Run("UPDATE team_members SET helps = helps + 1 WHERE member = ?", {giver});
    db.Run("UPDATE teams SET weekly_helps = weekly_helps + 1 WHERE id = ?", {row->Int(11)});
    return true;
}

void AddTeamChat(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.values["offensiveWords"] = {R"(["fuck", "shit", "bitch", "cunt", "asshole", "whore", "mierda", "puta"])",
        "the words that no team name, description or message may hold, matched anywhere whatever the case"};
    routes.endpoints["team/chat/read_v6"] = {InWorld<ReadChat>};
    routes.endpoints["team/chat/post_text_v6"] = {InWorld<PostText>, Status::ACCEPTED};
    routes.endpoints["team/chat/askfor_v6"] = {InWorld<AskFor>, Status::ACCEPTED};
    routes.endpoints["team/chat/give"] = {InWorld<Give>, Status::ACCEPTED};
    routes.endpoints["team/chat/claim_sale"] = {InWorld<ClaimSale>, Status::ACCEPTED};
    routes.endpoints["team/chat/claim_action"] = {InWorld<ClaimAction>, Status::ACCEPTED};
    routes.endpoints["team/chat/post_sale_v6"] = {InWorld<PostSale>, Status::ACCEPTED};
    routes.endpoints["team/chat/post_action_v6"] = {InWorld<PostAction>, Status::ACCEPTED};
    routes.endpoints["team/chat/admin_post"] = {InWorld<AdminPost>, Status::ACCEPTED};
    routes.endpoints["team/chat/report_abuse"] = {InWorld<ReportAbuse>, Status::ACCEPTED};
    routes.endpoints["user/storage_read_only_corv"] = {InWorld<ReadStorage>};
    routes.endpoints["user/storage_accept"] = {AcceptStorage, Status::ACCEPTED};
}

} // namespace rummage::server::teams
