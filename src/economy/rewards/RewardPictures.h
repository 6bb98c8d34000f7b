// The picture and the caption that stand for a reward, wherever one is shown.
//
// Pictures/Rewards/ also holds CoinPile1 to CoinPile6 (ever larger), StarChest, LevelChest, GiftBox, Trophy, Infinity.
#pragma once

#include "profile/records/Reward.h"

#include <string>

namespace rummage::RewardPictures {

/// Such as "Rewards/BoosterMagnetIcon"; empty for NONE. An unlimited booster has the booster's.
std::string IconOf(Reward::Type type);
/// As above, but an avatar frame shows the very frame.
std::string IconOf(const Reward& reward);
/// "250" for coins, "+3" for lives, "1h 30m" for a period, else "x2"; empty for a single card, pack or frame.
std::string AmountTextOf(const Reward& reward);

} // namespace rummage::RewardPictures
