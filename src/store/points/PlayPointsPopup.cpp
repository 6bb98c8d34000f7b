/*
 * Fills the reward row from the waiting grants, if there are any, and only then empties the list,
 * so that the next showing does not repeat them.
 */
#include "store/points/PlayPointsPopup.h"

#include "economy/rewards/RewardRow.h"
#include "store/points/PlayPointsManager.h"

namespace rummage {

void PlayPointsPopup::OnShow(const Params&)
{
    PlayPointsManager& points = PlayPointsManager::instance();
    if (points.isThereAnyItemsInRewardsList())
        Bind<RewardRow>("Rewards")->Init(points.rewardsList());
    points.ClearRewardsList();
}

} // namespace rummage
