// What lives and rewards need of the modules above them.
#pragma once

#include "base/SlotList.h"
#include "profile/records/Reward.h"

#include <functional>
#include <string>
#include <vector>

namespace rummage {

/// What a feature supplies for the kinds of reward that it owns.
struct RewardHandler {
    /// Those of Reward::IsFeatureReward that it grants.
    std::vector<Reward::Type> kinds{};
    /// Whether they are of use right now. While they are not, rolls and icons give their alternatives.
    std::function<bool()> isAvailable{};
    /// Grants one claimed reward. The reward manager saves the profile afterwards.
    std::function<void(const Reward&)> grant{};
    /// Optional: a picture to show in place of the kinds' own.
    std::function<std::string()> picture{};
};

namespace EconomyHooks {

/// A feature's kind with no handler is always replaced by its alternative.
inline SlotList<RewardHandler> rewardHandlers{"EconomyHooks::rewardHandlers", {"weeklyChallenge", "collectibles"}};

/// The picture of the frame that an AVATAR_FRAME reward holds.
inline Slot<std::string(int frameId)> framePicture{"EconomyHooks::framePicture"};

/// Lives on top of "lives.rechargeCap".
inline Slot<int()> extraLivesCapacity{"EconomyHooks::extraLivesCapacity"};

/// Whether the current level lies in the level loop; reported with every claim.
inline Slot<bool()> isLevelInLoop{"EconomyHooks::isLevelInLoop"};

} // namespace EconomyHooks

} // namespace rummage
