// Tells from a campaign's name and the player's country how a player who has bought nothing was acquired.
#pragma once

#include "config/SegmentTypes.h"

#include <string_view>

namespace rummage {

/// Either may be empty, and in any letter case.
SourceSegment SourceSegmentOf(std::string_view campaign, std::string_view countryCode);

} // namespace rummage
