// Where the modules above analytics supply the parameters that every event carries.
#pragma once

#include "base/SlotList.h"
#include "engine/values/Json.h"

#include <functional>
#include <string_view>
#include <vector>

namespace rummage {

/// A parameter that a module above supplies.
struct ProvidedParameter {
    /// Its key in the event, such as "userCrownCount". A literal.
    std::string_view key;
    /// Null for none, and then what stands in for none is added.
    std::function<Json()> value;
};

namespace AnalyticsHooks {

/// By the module that knows them, in the order of their first parameter among those of every event and then of
/// transactions. Beside each is what stands in for none.
inline SlotList<std::vector<ProvidedParameter>> parameters{"AnalyticsHooks::parameters",
    {
        "pearlChallenge", // "pearlRedesignBalance": left out.
        "crownRush",      // "userCrownCount": the profile's count.
        "lives",          // "userLivesBankBalance": 0.
        // "levelDifficulty": left out; "levelIndex": -1; "levelBadge": 0; "totalBoardItemsMultiplier",
        // "boardItemsMultiplier" and "levelAssist": left out; "isLoop": false.
        "level",
        "vip",             // "isVIP": false.
        "juiceBar",        // "juiceBarBalance": the profile's counts.
        "levelPass",       // "levelPassActivated": the profile's.
        "seasonPass",      // "isPremiumSeasonPassActive" and "tokenBalance": the profile's.
        "collectibles",    // "userDiamondBalance": the profile's.
        "segmentation",    // "isLockedSkill": false.
        "decorationEvent", // "currencyBalance": the profile's.
        "pinataParty",     // "pinataBalance": left out.
    }};
inline const SlotsLeftEmpty parametersFromTheSave{
    parameters, "the common parameters read it from the save", {"juiceBar", "levelPass", "seasonPass", "collectibles"}};

} // namespace AnalyticsHooks
} // namespace rummage
