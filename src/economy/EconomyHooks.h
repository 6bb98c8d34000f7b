// What lives and rewards need of the modules above them.
#pragma once

#include "base/SlotList.h"
#include "profile/records/Reward.h"

#include <functional>
#include <string>

namespace rummage {

/// What a feature supplies for the kinds of reward that it owns.
struct RewardHandler {
    /// Whether they are of use right now. While they are not, rolls and icons give their alternatives.
    std::function<bool()> isAvailable{};
    /// Grants one claimed reward. The reward manager saves the profile afterwards.
    std::function<void(const Reward&)> grant{};
    /// Optional: a picture to show in place of the kinds' own.
    std::function<std::string()> picture{};
};

namespace EconomyHooks {

/// "doubleWeekly" owns DOUBLE_WEEKLY, and "collectibles" the wild cards and card packs.
/// A kind with no handler is always replaced by its alternative.
inline SlotList<RewardHandler> rewardHandlers{"EconomyHooks::rewardHandlers", {"doubleWeekly", "collectibles"}};

/// The picture of the frame that an AVATAR_FRAME reward holds.
inline Slot<std::string(int frameId)> framePicture{"EconomyHooks::framePicture"};

/// Lives on top of "lives.rechargeCap".
inline Slot<int()> extraLivesCapacity{"EconomyHooks::extraLivesCapacity"};

/// Whether the current level lies in the level loop; reported with every claim.
inline Slot<bool()> isLevelInLoop{"EconomyHooks::isLevelInLoop"};

} // namespace EconomyHooks

} // namespace rummage
