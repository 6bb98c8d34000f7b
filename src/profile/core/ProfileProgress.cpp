/*
 * Ties the player's progress and the downloaded bundle's address and date to their saved keys. A
 * reset also puts the tutorial level in the saved game, so a new player starts by resuming it.
 */
#include "profile/core/ProfileProgress.h"

#include "base/JSONUtils.h"
#include "profile/Fields.h"

#include <algorithm>
#include <climits>

namespace rummage {

// A saved level of -3 loads as 0, and 2147483647 as 2147483646, so adding 1 still fits.
void ProfileProgress::List(Fields& fields)
{
    // No level lies below the first, and the number of the next one must fit an int.
    fields.Property("level", savedLevel, [this](int level) { savedLevel = std::clamp(level, 0, INT_MAX - 1); });
    fields.Optional("cachedLevelsCount", cachedLevelsCount, DEFAULT_CACHED_LEVELS_COUNT);
    fields.Add("difficulty", difficulty);
    fields.Add("matchMade", matchMade);
    fields.Amount("attempts", attempts);
    fields.Add("savedGame", savedGame);
    fields.Add("crownRushLevel", crownRushLevel);
    fields.Add("crownRushIntroShown", crownRushIntroShown);
    fields.Add("lastWinDate", lastWinDate);
    fields.Add("lastAttemptDate", lastAttemptDate);
    fields.Amount("playedUniqueDaysAttemptsCount", playedUniqueDaysAttemptsCount);
    fields.Amount("boostersUsed", boostersUsed);
    fields.Amount("winInARow", winInARow);
    // The default is -1 because 0 is a valid level index.
    fields.Optional("welcomeBackEaseStartLevel", welcomeBackEaseStartLevel, -1);
    fields.Optional("lastLevelMilestoneGifted", lastLevelMilestoneGifted, -1);
}

void ProfileRemoteLevels::List(Fields& fields)
{
    fields.Add("url", url);
    fields.Add("downloadDate", downloadDate);
}

void ProfileProgress::Reset()
{
    ProfileEntry::Reset();
    // Comes after the base reset, which would otherwise wipe the level.
    savedGame = JSONUtils::LoadResource("JSON/TutorialLevel.json");
}

} // namespace rummage
