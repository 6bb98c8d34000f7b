/*
 * Lists the shared bucket event members with this entry's own balance, then the reward and step
 * progress.
 */
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileDecorationExpansionEvent::List(Fields& fields)
{
    ListEvent(fields, currency);
    fields.Add("claimedReward", claimedReward);
    fields.Add("stepsDone", stepsDone);
    fields.Add("stepsSet", stepsSet);
}

} // namespace rummage
