/*
 * Formats a claim's report parameters, so that tier 0 becomes "tier0".
 */
#include "features/passes/common/TierClaim.h"

#include "engine/values/Json.h"

#include <fmt/core.h>

namespace rummage {

Json TierClaimParameters(int tier)
{
    return Json::Object({{"challengeAction", fmt::format("tier{}", tier)}});
}

} // namespace rummage
