// The reward overlay dressed as one of the duplicates shop's three chests.
#pragma once

#include "economy/overlays/RewardOverlay.h"

namespace rummage {

class CollectiblesDuplicatesChestRewardOverlay : public RewardOverlay {
public:
    static constexpr std::string_view TEMPLATE = "RewardOverlayCollectiblesDuplicatesChest";

    /// The chest shown, 1 to 3; another value leaves the template's.
    void SetRewardTier(int tier) { m_rewardTier = tier; }
    void Animate(std::vector<Reward> rewards, Options options) override;

private:
    int m_rewardTier = 1;
};

} // namespace rummage
