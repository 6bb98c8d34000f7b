// The premium season pass as team mates see it: the owner's rows say so, and the purchase leaves a gift in the
// team's chat that each mate claims once.
#include "server/areas/teams/TeamArea.h"

namespace rummage::server::teams {
namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS season_passes (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE);
)";

/// How long the gift of a purchase stays claimable.
constexpr int GIFT_HOURS = 72;

/// The first marking of an account posts the gift, in the team of the purchase, which the body may name when the
/// caller has left it this week; a repeat, as the game sends until it hears that the marking was taken, changes
/// nothing.
Json MarkSeasonPass(Call& call)
{
    const bool isNew
        = call.db.Number("INSERT OR IGNORE INTO season_passes VALUES (?) RETURNING 1", {call.account}) == 1;
    const int64_t team = TeamOfKeys(call);
    if (isNew && team != 0) {
        const int64_t mates
            = call.db.Number("SELECT count(*) FROM team_members WHERE team = ? AND member != ?", {team, call.account});
        PostEntry(call.db, team, call.account, "season_pass", "", mates, "{}", call.now, call.now.AddHours(GIFT_HOURS));
    }
    return Json::Object();
}

Json ClaimSeasonPassGift(Call& call)
{
    Claim(call, "season_pass");
    return Json::Object();
}

} // namespace

bool HasSeasonPass(Database& db, int64_t member)
{
    return db.Number("SELECT count(*) FROM season_passes WHERE account = ?", {member}) > 0;
}

void AddTeamSeasonPass(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["update/season_pass"] = {InWorld<MarkSeasonPass>, Status::ACCEPTED};
    routes.endpoints["update/season_pass_claim"] = {InWorld<ClaimSeasonPassGift>, Status::ACCEPTED};
}

} // namespace rummage::server::teams
