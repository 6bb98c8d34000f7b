// The boosters of the bar, each with the balance and the counts that Level keeps of it.
#include "level/Level.h"

#include "config/Config.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/collector/Collector.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {

Boosters& Level::boosters() const
{
    return *m_boosters;
}

bool Level::UseMagnet(bool free)
{
    // The account holds references, so UseBooster can change the profile's balance and this
    // level's counts in place. The callback holds the booster's own action.
    return UseBooster({"magnet", Profile::instance().player().magnets, m_stats->magnetsUsed, m_stats->magnetFailCount},
        free, [this] { return m_boosters->magnet().Use(); });
}

bool Level::UseFreezeTime(bool free)
{
    return UseBooster(
        {"freezeTime", Profile::instance().player().freezeTime, m_stats->freezeTimeUsed, m_stats->freezeTimeFailCount},
        free, [this] { return m_boosters->freezeTime().Use(); });
}

bool Level::UseUndo(bool free)
{
    return UseBooster({"undo", Profile::instance().player().undo, m_stats->undoUsed, m_stats->undoFailCount}, free,
        [this] { return m_boosters->undo().Use(); });
}

bool Level::UseShuffle(bool free, float overrideAssist)
{
    // The configured assist is a percentage, so 25 becomes 0.25, while an override is already a
    // share and is taken as it is. An override of 0 or less falls back to the configuration.
    const float assist
        = overrideAssist > 0 ? overrideAssist : Config::instance().GetValue("game.boosts.shuffle.assist", 0.f) / 100;
    // The callback captures the local `assist` by reference, so it must run before this method
    // returns and must not be stored.
    return UseBooster(
        {"shuffle", Profile::instance().player().shuffles, m_stats->shufflesUsed, m_stats->shuffleFailCount}, free,
        [&] { return m_boosters->shuffle().Use(m_goals, assist); });
}

bool Level::CanUseMagnet() const
{
    return m_boosters->magnet().CanUse();
}

void Level::OnMagnetUsed(const Items& items)
{
    // What the magnet sends into the tray, as if tapped, was counted there already.
    for (Item* item : items) {
        // If one of three items is in the tray, only the other two are counted here; without the
        // test that one would count twice.
        if (!m_collector->Holds(*item))
            OnItemAdded(*item);
    }
    // Called once for the whole batch, after the loop, so that it finds all the items counted.
    HandleNormalItemsMatched();
}

} // namespace rummage
