/*
 * Registers functions rather than values under one key, so a parameter is worked out when it is
 * asked for. Those made by FromLevel need a current Level and give an empty Json without one. The
 * others can fall back on the saved progress and LevelManager.
 */
#include "level/LevelParameters.h"

#include "analytics/AnalyticsHooks.h"
#include "engine/values/Strings.h"
#include "level/Level.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

const ProfileProgress& Progress()
{
    return Profile::instance().progress();
}

bool HasLevels()
{
    // IsAlive comes first, so that instance is not asked for when there is no manager.
    return LevelManager::IsAlive() && LevelManager::instance().initialized();
}

Json DifficultyOf(const Level& level)
{
    // A super ease factor below 1 hides the difficulty stored in the progress.
    return level.superEaseFactor() < 1 ? "superEasy" : ToLower(EnumName(Progress().difficulty));
}

Json Index()
{
    // Reported from 1: a normalized index of 4 is sent as 5.
    return HasLevels() ? Json(LevelManager::instance().NormalizeLevelIndex(Progress().savedLevel) + 1) : Json();
}

Json Badge()
{
    // The running level answers first, since a challenge may carry another badge than the level at
    // savedLevel.
    if (const Level* level = Level::current())
        return static_cast<int>(level->badge());
    const auto meta = HasLevels() ? LevelManager::instance().GetMetaProperties(Progress().savedLevel) : std::nullopt;
    return meta ? Json(static_cast<int>(meta->badge)) : Json();
}

/// For a parameter that exists only while there is a level.
template <class Read>
ProvidedParameter FromLevel(std::string_view key, Read read)
{
    return {key, [read] { return Level::current() ? Json(std::invoke(read, *Level::current())) : Json(); }};
}

} // namespace

void FillLevelParameters()
{
    AnalyticsHooks::parameters.Fill("level",
        {
            FromLevel("levelDifficulty", DifficultyOf),
            {"levelIndex", Index},
            {"levelBadge", Badge},
            FromLevel("totalBoardItemsMultiplier", &Level::totalItemsCountMultiplier),
            FromLevel("boardItemsMultiplier", &Level::configItemsCountMultiplier),
            FromLevel("levelAssist", [](const Level& level) { return level.stats().assist; }),
            {"isLoop", [] { return Json(HasLevels() && Level::IsCurrentLevelInLoop()); }},
        });
}

} // namespace rummage
