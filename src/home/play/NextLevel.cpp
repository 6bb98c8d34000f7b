/*
 * Sorts the level about to be played into one of the LevelKind values, with the pack check ahead
 * of the badge so that a pack wins over difficulty.
 */
#include "home/play/NextLevel.h"

#include "level/data/LevelManager.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

LevelKind NextLevelKind()
{
    if (PacksManager::instance().GetPackForCurrentLevel())
        return LevelKind::ITEM_PACKS;
    const auto level = LevelManager::instance().GetMetaProperties(Profile::instance().progress().savedLevel);
    // A level without meta properties counts as having no badge and so as NORMAL.
    switch (level ? level->badge : LevelBadge::NONE) {
    case LevelBadge::HARD: return LevelKind::HARD;
    case LevelBadge::EXTREME: return LevelKind::EXTRA_HARD;
    default: return LevelKind::NORMAL;
    }
}

} // namespace rummage
