#include "features/teamchest/TeamChestMissionKinds.h"

#include "app/strings/StringManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/missions/MissionKinds.h"

#include <array>

namespace rummage {
namespace {

bool JuiceBarRuns(const Mission&)
{
    const JuiceBarManager* juiceBar = JuiceBarManager::existing();
    return juiceBar && juiceBar->IsEventActive();
}

} // namespace

std::string MissionsDetailsBase::GetTitleText(const Mission& mission) const
{
    return StringManager::FormatString(titleId, mission.amount);
}

std::span<const MissionsDetailsBase> TeamChestMissionKinds::All()
{
    static const std::array<MissionsDetailsBase, 8> kinds{{
        {COLLECT_KEYS, "teamChestMissionCollectKeys"},
        {WIN_LEVELS, "teamChestMissionWinLevels"},
        {MissionKinds::WIN_FIRST_TRY, "teamChestMissionWinFirstTry"},
        {MissionKinds::EARN_STARS, "teamChestMissionEarnStars"},
        {USE_BOOSTERS, "teamChestMissionUseBoosters"},
        {SEND_LIVES, "teamChestMissionSendLives"},
        {CLAIM_REWARDS, "teamChestMissionClaimRewards"},
        {COLLECT_FRUITS, "teamChestMissionCollectFruits", JuiceBarRuns},
    }};
    return kinds;
}

} // namespace rummage
