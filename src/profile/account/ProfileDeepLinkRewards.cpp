/*
 * Ties the list of rewarded links to its saved key and rejects null there.
 */
#include "profile/account/ProfileDeepLinkRewards.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileDeepLinkRewards::List(Fields& fields)
{
    fields.RejectNull("linksRewarded");
    fields.Add("linksRewarded", linksRewarded);
}

} // namespace rummage
