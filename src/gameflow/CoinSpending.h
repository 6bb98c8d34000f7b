// What every report of coins spent on a level's road says about the occasion and the player.
#pragma once

#include "engine/values/Json.h"

#include <string_view>

namespace rummage {

/// The parameters of the event "transaction", less what was spent and received.
Json GetSpendingParameters(std::string_view transactionName);

} // namespace rummage
