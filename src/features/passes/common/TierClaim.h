// The parameters that a claim of a pass's tier reports: its "challengeAction", "tier{n}" with the tier from 0.
#pragma once

namespace rummage {

class Json;

Json TierClaimParameters(int tier);

} // namespace rummage
