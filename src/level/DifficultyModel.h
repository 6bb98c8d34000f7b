// The factors by which the configuration and the player's record make a level easier or harder.
// Each is worked out when asked, and is neutral while its conditions do not hold.
#pragma once

#include "profile/core/ProfileProgress.h"

namespace rummage::DifficultyModel {

/// Which file of a level the player gets, by the attempts made so far.
LevelDifficulty ChooseVariant(int levelFileIndex);

/// The attempts beyond which boards shrink, for a level whose file says `ofLevel`.
int SuperEaseThreshold(int ofLevel);

// On the number of items

float boardItemsMultiplier();
/// Shrinks with every attempt beyond the threshold, down to 0.4.
float superEaseFactor(int threshold);
float loopItemCountMultiplier(int ease);
float LoopItemCountMultiplierComplexity(int complexity);
/// For a player who has been stuck for days.
float easeByDaysMultiplierFactor();
float itemPacksCountMultiplier(int complexity);

/// Added to the assist of a player who has been stuck for days.
float easeByDaysAssistFactor();

/// The seconds to play, from the level's own with its other factors in.
float Duration(float seconds, int itemCount);

} // namespace rummage::DifficultyModel
