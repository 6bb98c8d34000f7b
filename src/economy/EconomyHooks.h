// What lives and rewards need of the modules above them.
#pragma once

#include "base/SlotList.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "profile/records/Reward.h"

#include <functional>
#include <string>
#include <vector>

namespace rummage {

class FeatureRewardOverlay;
class Object;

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

    // Optional, for kinds that a feature shows in an overlay of its own, one for each unit of the amount.

    /// Whether a RewardOverlay shows them now; while it answers false, it leaves them out.
    std::function<bool()> canShow{};
    /// Makes, under `parent`, the hidden overlay of one unit, which calls `done` when it has finished.
    std::function<Ref<FeatureRewardOverlay>(Object& parent, Reward::Type, const std::string& source, Callback<> done)>
        makeOverlay{};
    /// Grants one unit at once, with no overlay.
    std::function<void(Reward::Type, const std::string& source)> grantNow{};
    /// Keeps one unit for the feature to show later, in its own place.
    std::function<void(Reward::Type, const std::string& source)> queue{};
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

/// Coins already in the balance that a feature shows arriving later: the coin counter shows the balance without them
/// until then. The card shuffle's wait for the counter to count them up; the team chat's, for their flights to land.
inline SlotList<int()> coinsNotYetShown{"EconomyHooks::coinsNotYetShown", {"cardsShuffle", "teamChat"}};
/// The coin counter has finished counting up, so that no coins wait to be shown any more.
inline Slot<void()> coinsShown{"EconomyHooks::coinsShown"};

} // namespace EconomyHooks

} // namespace rummage
