// Where the modules above analytics supply the parameters that every event carries.
#pragma once

#include "base/SlotList.h"
#include "engine/values/Json.h"

namespace rummage::AnalyticsHooks {

/// Each slot answers the parameter of its name, or null for none. Beside it is what stands in for none.
inline SlotList<Json()> parameters{"AnalyticsHooks::parameters",
    {
        // Of every event
        "pearlRedesignBalance", // Left out.
        "userCrownCount",       // The profile's count.
        "userLivesBankBalance", // 0.
        "levelDifficulty",      // Left out.
        "levelIndex",           // -1.
        "levelBadge",           // 0.
        "isVIP",                // False.

        // Of transactions
        "totalBoardItemsMultiplier", // Left out.
        "boardItemsMultiplier",      // Left out.
        "levelAssist",               // Left out.
        "isLockedSkill",             // False.
        "pinataBalance",             // Left out.
        "isLoop",                    // False.
    }};

} // namespace rummage::AnalyticsHooks
