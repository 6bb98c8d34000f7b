// What the files of the team area share: the caller's membership, the checks of what players write, the chat's notes
// and the simulated world that lives beside the players.
#pragma once

#include "server/Routes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rummage::server::teams {

namespace Code {
/// The caller is in no team.
inline constexpr int NOT_IN_TEAM = 466;
/// A request to join that private team waits already.
inline constexpr int ALREADY_REQUESTED = 243;
/// The owner of a private team has taken the caller in, which the game learns by its own requests.
inline constexpr int REQUEST_ACCEPTED = 244;
/// A description or a message that may not be shown to others.
inline constexpr int TEXT_REFUSED = 230;
/// A team name that may not be shown to others.
inline constexpr int NAME_REFUSED = 231;
} // namespace Code

inline constexpr int MEMBERS_MAX = 50;
inline constexpr int MAX_LEAGUE = 6;
/// Light ids from here on are simulated players, which have no account.
inline constexpr int64_t FIRST_SIMULATED_ID = 1'000'000'000;

/// The caller's team and whether the caller owns it.
struct Membership {
    int64_t team = 0;
    int64_t owner = 0;
    bool isOwner() const { return owner != 0 && team != 0; }
};

/// The team of that light id; 0 for none.
int64_t TeamOf(Database& db, int64_t member);
/// The caller's team, or a refusal with NOT_IN_TEAM.
Membership RequireTeam(Call& call);
/// The same, and a refusal unless the caller owns it.
Membership RequireOwner(Call& call);

/// Milliseconds since 1970, as the chat stamps its entries.
int64_t Millis(DateTime time);

/// A text of at most `maxCharacters` with no control character and no offensive word, else a refusal with
/// `refusal`. It is stored as given.
std::string CheckedText(Call& call, const char* key, size_t minCharacters, size_t maxCharacters, int refusal);
/// The same test of a text that the server writes for a simulated player.
bool IsShowable(const SiteSettings& settings, std::string_view text);

/// A nickname from the "init_teams" object of a create or join, which also records the caller's level.
void RecordIdentity(Call& call);

/// Adds `member`, who must be in no team, and posts the note of the join.
void AddMember(Database& db, int64_t team, int64_t member, DateTime now);
/// Takes `member` out of its team, which passes to the longest member when the owner leaves and ends when empty.
void RemoveMember(Database& db, int64_t member, DateTime now);

/// A system note of the chat: "join" or "left", about that nickname.
void PostNote(Database& db, int64_t team, std::string_view nick, std::string_view what, DateTime now);
/// A chat entry, answered with its id. `text` is for "text" and "chat_text"; the others carry `desired` and metadata.
int64_t PostEntry(Database& db, int64_t team, int64_t owner, std::string_view type, std::string_view text,
    int64_t desired, std::string_view metadata, DateTime now, std::optional<DateTime> closes = {});
/// Claims an entry of the caller's team of that type once, as the body's req_id names it. What it pays is the
/// game's. A repeat of the caller's claim is taken without counting again, and answers false.
bool Claim(Call& call, std::string_view type);

/// Whether that light id owns the premium season pass.
bool HasSeasonPass(Database& db, int64_t member);

/// One life from `giver` to an open ask, once a giver. False when the ask takes no more from that giver.
bool GiveToAsk(Database& db, int64_t reqId, int64_t giver, DateTime now);
/// Posts the gift of a teams-sale offer (0 to 2) bought by `buyer`, for each of its mates to claim once; the minutes
/// are the offer's. Answers its req_id.
int64_t PostSaleGift(Database& db, int64_t team, int64_t buyer, int64_t offerType, DateTime now);

/// The nickname of a light id, player or simulated; empty when unknown.
std::string NickOf(Database& db, int64_t member);

/// The start of the league week that holds `now`: Monday, midnight UTC.
DateTime WeekStart(DateTime now);
/// The wins that move a team of `league` up, and those under which it moves down.
int ThresholdUp(int64_t league);
int ThresholdDown(int64_t league);

/// Brings the weekly leagues and the simulated players up to `call.now`. Every team endpoint calls it first.
void CatchUpWorld(Call& call);

/// A handler that first brings the world up to the time of the call.
template <Json (*HANDLER)(Call&)>
Json InWorld(Call& call)
{
    CatchUpWorld(call);
    return HANDLER(call);
}

/// The team that a request sent late counts for, as a result's chest keys or a purchase's gift: the team that the
/// body's "team_id" names when the caller left it this week, else the caller's team (0 for none).
int64_t TeamOfKeys(Call& call);
/// Adds keys that `member` found to its team's chest of the window that holds `now`.
void AddChestKeys(Database& db, int64_t team, int64_t member, int64_t keys, DateTime now);

void AddTeamMembership(Routes& routes);
void AddTeamChat(Routes& routes);
void AddTeamWorld(Routes& routes);
void AddTeamSeasonPass(Routes& routes);
void AddTeamChest(Routes& routes);

} // namespace rummage::server::teams
