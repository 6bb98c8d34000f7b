/*
 * Ties the three queues owed to the server, and the running totals beside them, to their saved
 * keys. Each queue is keyed by what makes its entries unique, and of entries with the same key the
 * last is kept.
 */
#include "profile/account/ProfileTeamResults.h"

#include "profile/Fields.h"

#include <fmt/core.h>

namespace rummage {

void TeamResult::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("gameMode", gameMode);
    fields.Add("level", level);
    fields.Amount("score", score);
    fields.Amount("amount", amount);
    fields.Add("team", team);
}

void TeamAnswer::List(Fields& fields)
{
    fields.Add("reqId", reqId);
    fields.Add("kind", kind);
}

// Offer 2 of a teams sale with period 1000 gives "0:2:1000". The kind goes in as its number, so
// reordering the enum would change the keys. Team, mates and minutes are left out, so they don't
// tell two gifts apart.
std::string TeamGift::key() const
{
    return fmt::format("{}:{}:{}", static_cast<int>(kind), offerType, period);
}

void TeamGift::List(Fields& fields)
{
    fields.Add("kind", kind);
    fields.Add("offerType", offerType);
    fields.Add("period", period);
    fields.Amount("livesMinutes", livesMinutes);
    fields.Add("team", team);
    fields.Amount("mates", mates);
}

void ProfileTeamResults::List(Fields& fields)
{
    fields.Keyed("pending", pending, &TeamResult::id, Fields::Repeat::KEEP_LAST);
    fields.Keyed("answers", answers, &TeamAnswer::reqId, Fields::Repeat::KEEP_LAST);
    fields.Keyed("gifts", gifts, &TeamGift::key, Fields::Repeat::KEEP_LAST);
    fields.Amount("chestKeys", chestKeys);
    fields.Amount("livesGiven", livesGiven);
    fields.Amount("giftsClaimed", giftsClaimed);
    fields.Amount("giftsPosted", giftsPosted);
}

} // namespace rummage
