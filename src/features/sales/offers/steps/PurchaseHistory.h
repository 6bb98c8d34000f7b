// The store's record of what the player bought, as the step sales read it to credit their paid steps.
#pragma once

#include "engine/values/DateTime.h"

#include <functional>
#include <string>
#include <string_view>

namespace rummage {

/// Calls `visit` with the product of each purchase recorded from `start` to `end` (UTC, both included) whose product
/// begins with `prefix`, from the newest back. The walk stops at the first purchase older than `start`.
void VisitPurchasesInWindow(DateTime start, DateTime end, std::string_view prefix,
    const std::function<void(const std::string& product)>& visit);

} // namespace rummage
