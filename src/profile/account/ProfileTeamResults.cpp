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
}

void ProfileTeamResults::List(Fields& fields)
{
    fields.Keyed("pending", pending, &TeamResult::id, Fields::Repeat::KEEP_LAST);
}

} // namespace rummage
