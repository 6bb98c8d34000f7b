// The two ways to lose a level, as far as they differ on the way from the defeat to a revive or the level's end.
#pragma once

#include "level/stats/LevelStats.h"

namespace rummage {

struct Defeat {
    static const Defeat TIME_UP;
    static const Defeat COLLECTOR_FULL;

    /// The revives of this attempt that raise the price of the next one.
    int CountPaidRevives(const LevelStats& stats) const;
    /// The id of the popup that offers the revive. A challenge level is offered only the paid one.
    const char* ChooseOffer(bool isChallengeLevel) const;

    const char* offer;
    const char* freeOffer;
    /// Whether a revive is more time, or else room in the tray.
    bool addsTime;
    int LevelCounts::*revives;
    int LevelCounts::*freeRevives;
    int LevelCounts::*videoRevives;

    // Its names in analytics
    const char* levelResult;
    const char* powerUpName;
    const char* offerEvent;
    const char* offerResultKey;
};

} // namespace rummage
