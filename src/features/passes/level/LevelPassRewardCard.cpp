/*
 * Picks the premium tooltip by the tier's claimed state first and by its chest second; a hidden
 * chest, or a chestless card whose player owns the premium pass, gets none.
 */
#include "features/passes/level/LevelPassRewardCard.h"

#include "engine/scene/Object.h"
#include "features/passes/common/PassView.h"

namespace rummage {

void LevelPassRewardCard::TryShowPremiumRewardTooltip()
{
    if (pass().isPremiumClaimed(tier()))
        return ShowPremiumActivateTooltip();
    const Ref<Object> chest = Find("PremiumRewardContainer/ChestContainer");
    if (chest && chest->isActive())
        ShowPremiumChestRewardsTooltip();
    else if (!chest && !pass().hasPremiumPass())
        ShowPremiumActivateTooltip();
}

} // namespace rummage
