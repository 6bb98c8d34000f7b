#include "features/teamchest/TeamChestMissionKinds.h"

#include "app/strings/StringManager.h"
#include "engine/values/Checked.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/missions/MissionKinds.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "profile/events/ProfileTournaments.h"

#include <fmt/core.h>

#include <array>
#include <optional>

namespace rummage {
namespace {

bool JuiceBarRuns(const Mission&)
{
    const JuiceBarManager* juiceBar = JuiceBarManager::existing();
    return juiceBar && juiceBar->IsEventActive();
}

/// While the party runs and what is left of its gifts can still take that many breaks of pinata `size`.
template <int size>
bool PinatasCanBreak(const Mission& mission)
{
    const PinataPartyManager* party = PinataPartyManager::existing();
    return party && party->IsBatStreakKnownAsActive() && party->isMissionRequirementPossible(size, mission.amount);
}

/// While a star tournament runs whose chest of that number the player has yet to take.
bool StarTournamentChestAhead(const Mission& mission)
{
    const StarTournamentManager* tournament = StarTournamentManager::existing();
    if (!tournament || tournament->status() != TournamentStatus::ACTIVE)
        return false;
    const std::vector<int> targets = tournament->chestsTarget();
    const int* target = TryAt(targets, mission.conditionAmount - 1);
    return target && tournament->entry().lastStarsCollected < *target;
}

/// While the invitations run: a share can be made as often as the mission asks.
bool InvitationsRun(const Mission&)
{
    return InviteFriendsManager::isActive();
}

/// While the chain sale runs and its free first step is still to be taken.
bool ChainSaleFreeStepAhead(const Mission&)
{
    const ChainSaleManager* sale = ChainSaleManager::existing();
    return sale && sale->status() == ChainSaleStatus::ACTIVE && sale->itemsCollected() == 0;
}

} // namespace

std::string MissionsDetailsBase::GetTitleText(const Mission& mission) const
{
    if (isTitledByCondition)
        return StringManager::FormatString(titleId, mission.conditionAmount);
    // "Win 1 levels" reads wrong: an amount of one has a title of its own.
    if (mission.amount == 1) {
        if (std::optional<std::string> one = StringManager::FindString(fmt::format("{}One", titleId)))
            return *one;
    }
    return StringManager::FormatString(titleId, mission.amount);
}

std::span<const MissionsDetailsBase> TeamChestMissionKinds::All()
{
    static const std::array<MissionsDetailsBase, 15> kinds{{
        {COLLECT_KEYS, "teamChestMissionCollectKeys"},
        {WIN_LEVELS, "teamChestMissionWinLevels"},
        {MissionKinds::WIN_FIRST_TRY, "teamChestMissionWinFirstTry"},
        {MissionKinds::EARN_STARS, "teamChestMissionEarnStars"},
        {USE_BOOSTERS, "teamChestMissionUseBoosters"},
        {SEND_LIVES, "teamChestMissionSendLives"},
        {CLAIM_REWARDS, "teamChestMissionClaimRewards"},
        {COLLECT_FRUITS, "teamChestMissionCollectFruits", JuiceBarRuns},
        {COMPLETE_ORDERS, "teamChestMissionCompleteOrders", JuiceBarRuns},
        {BREAK_PINATAS[0], "teamChestMissionBreakPinatasS", PinatasCanBreak<1>},
        {BREAK_PINATAS[1], "teamChestMissionBreakPinatasM", PinatasCanBreak<2>},
        {BREAK_PINATAS[2], "teamChestMissionBreakPinatasL", PinatasCanBreak<3>},
        {STAR_TOURNAMENT_PERSONAL_REWARD, "teamChestMissionStarTournamentChest", StarTournamentChestAhead, true},
        {SHARE_INVITE_LINKS, "teamChestMissionShareInviteLinks", InvitationsRun},
        {CLAIM_CHAIN_SALE_FREE_STEP, "teamChestMissionChainSaleFreeStep", ChainSaleFreeStepAhead},
    }};
    return kinds;
}

} // namespace rummage
