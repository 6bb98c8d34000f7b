#include "profile/account/ProfileTeamResults.h"

#include "profile/Fields.h"

namespace rummage {

void TeamResult::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("gameMode", gameMode);
    fields.Add("level", level);
    fields.Add("score", score);
    fields.Add("amount", amount);
    fields.Add("team", team);
}

void TeamAnswer::List(Fields& fields)
{
    fields.Add("reqId", reqId);
    fields.Add("kind", kind);
}

void ProfileTeamResults::List(Fields& fields)
{
    fields.Keyed("pending", pending, &TeamResult::id, Fields::Repeat::KEEP_LAST);
    fields.Keyed("answers", answers, &TeamAnswer::reqId, Fields::Repeat::KEEP_LAST);
    fields.Add("chestKeys", chestKeys);
    fields.Add("livesGiven", livesGiven);
    fields.Add("giftsClaimed", giftsClaimed);
}

} // namespace rummage
