/*
 * Holds the differences between the two defeats as data, so that one flow can serve both. The
 * member pointers say which counters belong to a defeat, and the methods read through them from
 * the statistics they are given.
 */
#include "gameflow/Defeat.h"

#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

// A field left out here would be null, and CountPaidRevives reads through three of them unchecked.
const Defeat Defeat::TIME_UP{
    .offer = "timeUp",
    .freeOffer = "timeUpFreePopup",
    .addsTime = true,
    .revives = &LevelCounts::timeUpRevives,
    .freeRevives = &LevelCounts::timeUpFreeRevives,
    .videoRevives = &LevelCounts::timeUpVideoRevives,
    .levelResult = "defeatOutOfTime",
    .powerUpName = "outOfTime",
    .offerEvent = "levelOutOfTime",
    .offerResultKey = "levelOutOfTimeResult",
};

const Defeat Defeat::COLLECTOR_FULL{
    .offer = "collectorFull",
    .freeOffer = "collectorFullFreePopup",
    .addsTime = false,
    .revives = &LevelCounts::collectorFullRevives,
    .freeRevives = &LevelCounts::collectorFullFreeRevives,
    .videoRevives = &LevelCounts::collectorFullVideoRevives,
    .levelResult = "defeatCollectorFull",
    .powerUpName = "clearCollector",
    .offerEvent = "levelOutOfSpace",
    .offerResultKey = "levelOutOfSpaceResult",
};

int Defeat::CountPaidRevives(const LevelStats& stats) const
{
    if (Config::instance().GetValue("game.isUnifiedRevivesEnabled", false))
        return stats.totalRevivesWithoutFreeAndVideoRevives();
    // Five revives, one of them free and two by video, leave two paid.
    return stats.*revives - stats.*freeRevives - stats.*videoRevives;
}

const char* Defeat::ChooseOffer(bool isChallengeLevel) const
{
    const Config& config = Config::instance();
    // The level limit is exclusive: at 10, saved level 9 still qualifies and 10 does not. The
    // default 0 rules out every level from 0 up.
    const bool isFree = !isChallengeLevel && config.GetValue("game.isFreeOOTandOOSEnabled", false)
        && !Profile::instance().player().isFreeOOMorOOSshown
        && Profile::instance().progress().savedLevel < config.GetValue("game.freeOOTandOOSMaxLevel", 0);
    return isFree ? freeOffer : offer;
}

} // namespace rummage
