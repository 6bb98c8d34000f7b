/*
 * Tracks what is left to do for the star chest and the level chest, with both objectives taken
 * from the config. The level target is not stored but derived from savedLevel and levelsLeftToWin.
 */
#include "profile/economy/ProfileChests.h"

#include "config/Config.h"
#include "engine/values/Checked.h"
#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

void ProfileChests::List(Fields& fields)
{
    fields.Add(
        "starsLeftToCollect", starsLeftToCollect, Config::instance().GetValue<int>("chests.starsAmountObjective"));
    // One less than the objective, as the target adds 1: an objective of 10 gives 9, and 1 + 0 + 9
    // is level 10.
    fields.Add("levelsLeftToWin", levelsLeftToWin,
        ClampToInt(int64_t{Config::instance().GetValue<int>("chests.levelsAmountObjective")} - 1));
}

void ProfileChests::ResetStarsObjective()
{
    starsLeftToCollect = Config::instance().GetValue<int>("chests.starsAmountObjective");
}

void ProfileChests::ResetLevelsObjective()
{
    const int64_t level = Profile::instance().progress().savedLevel;
    const int64_t objective = Config::instance().GetValue<int>("chests.levelsAmountObjective");
    // With savedLevel 23 and an objective of 10, this is 10 * 2 - 23 + 10 - 1 = 6, and the target
    // is then 1 + 23 + 6 = 30. The 64-bit operands keep the sums from overflowing before the
    // clamp.
    levelsLeftToWin = ClampToInt(objective * Divide(level + 1, objective) - level + objective - 1);
}

int ProfileChests::calculatedReachLevelChestObjective() const
{
    return ClampToInt(int64_t{1} + Profile::instance().progress().savedLevel + levelsLeftToWin);
}

} // namespace rummage
