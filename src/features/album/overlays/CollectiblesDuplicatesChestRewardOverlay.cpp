/*
 * Activates, in each of the Bottom, TopOpen and TopClosed groups, just the chest of the chosen
 * tier before the base overlay starts: tier 2 leaves Chest02 showing.
 */
#include "features/album/overlays/CollectiblesDuplicatesChestRewardOverlay.h"

#include "engine/values/Format.h"

namespace rummage {

void CollectiblesDuplicatesChestRewardOverlay::Animate(std::vector<Reward> rewards, Options options)
{
    if (m_rewardTier >= 1 && m_rewardTier <= 3) {
        for (const std::string_view part : {"Bottom", "TopOpen", "TopClosed"}) {
            for (int chest = 1; chest <= 3; ++chest)
                Bind(Format("{0}/Chest{1:D2}", part, chest))->setActive(chest == m_rewardTier);
        }
    }
    RewardOverlay::Animate(std::move(rewards), std::move(options));
}

} // namespace rummage
