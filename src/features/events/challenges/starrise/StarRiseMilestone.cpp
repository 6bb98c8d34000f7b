/*
 * Draws a rung's rewards by table name and turns a star count into a fraction of the rung.
 */
#include "features/events/challenges/starrise/StarRiseMilestone.h"

#include "economy/rewards/RewardManager.h"

namespace rummage {

std::vector<Reward> StarRiseMilestone::reward() const
{
    return RewardManager::instance().GetRewards(rewardName, true);
}

float StarRiseMilestone::GetCurrentProgress(float value) const
{
    if (value < static_cast<float>(startValue))
        return 0;
    if (value >= static_cast<float>(endValue))
        return 1;
    // On a rung from 10 to 25, 16 gives 6 / 15 = 0.4. The checks above leave only a positive width
    // here.
    return (value - static_cast<float>(startValue)) / static_cast<float>(int64_t{endValue} - startValue);
}

} // namespace rummage
