#include "features/teamchest/TeamChestMissionKinds.h"

#include "app/strings/StringManager.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/missions/MissionKinds.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileTournaments.h"

#include <array>
#include <cstdint>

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

/// Whether `left` items, worked out in 64 bits from saved or configured amounts, take a mission's whole amount.
bool Takes(int64_t left, const Mission& mission)
{
    return left >= mission.amount;
}

/// While the picture is being bought and its steps still need that many items.
bool PictureItemsLeft(const Mission& mission)
{
    const PictureEventManager* pictures = PictureEventManager::existing();
    return pictures && pictures->initialized() && pictures->status() == RevealEventStatus::ACTIVE
        && Takes(pictures->HowMuchMoreCurrencyNeeded(), mission);
}

/// While the weekly challenge runs and its tiers' whole goal still lies that far beyond the tier's items.
bool WeeklyItemsLeft(const Mission& mission)
{
    const WeeklyChallengeManager* weekly = WeeklyChallengeManager::existing();
    return weekly && weekly->initialized() && weekly->IsChallengeActive()
        && Takes(
            int64_t{weekly->CalcTotalTiersGoal()} - Profile::instance().weeklyChallenge().tierItemsCollected, mission);
}

/// While a warm-up event runs and its last chest still lies that many items away.
bool WarmUpItemsLeft(const Mission& mission)
{
    const WarmUpChallengeManager* warmUp = WarmUpChallengeManager::existing();
    return warmUp && warmUp->status() == WarmUpChallengeStatus::ACTIVE && warmUp->currentEvent()
        && Takes(int64_t{warmUp->GetMaxTierTarget()} - WarmUpChallengeManager::entry().itemsCollected, mission);
}

/// While a page runs and the colours left still cost that many buckets beyond the balance.
bool ColoringBucketsLeft(const Mission& mission)
{
    const ColoringPageEventManager* coloring = ColoringPageEventManager::existing();
    return coloring && coloring->IsEventActive() && Takes(coloring->HowMuchMoreCurrencyNeeded(), mission);
}

/// While a page runs with that many colours still to buy.
bool ColoringColorsLeft(const Mission& mission)
{
    const ColoringPageEventManager* coloring = ColoringPageEventManager::existing();
    return coloring && coloring->IsEventActive() && Takes(coloring->ColorsLeftToBuy(), mission);
}

/// While the decoration is being bought and its colours still need that many items.
bool DecorationItemsLeft(const Mission& mission)
{
    const DecorationExpansionEventManager* decoration = DecorationExpansionEventManager::existing();
    return decoration && decoration->status() == RevealEventStatus::ACTIVE
        && Takes(decoration->HowMuchMoreCurrencyNeeded(), mission);
}

/// While a holiday challenge runs and its steps left still need that much of its currency.
bool HolidayItemsLeft(const Mission& mission)
{
    const HolidayChallengeManager* holiday = HolidayChallengeManager::existing();
    return holiday && holiday->status() == HolidayChallengeStatus::ACTIVE
        && Takes(holiday->HowMuchMoreCurrencyNeeded(), mission);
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
    return StringManager::FormatAmount(titleId, mission.amount);
}

std::span<const MissionsDetailsBase> TeamChestMissionKinds::All()
{
    static const std::array<MissionsDetailsBase, 23> kinds{{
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
        {MissionKinds::COLLECT_PICTURE_ITEMS, "teamChestMissionCollectPictureItems", PictureItemsLeft},
        {MissionKinds::COLLECT_WEEKLY_ITEMS, "teamChestMissionCollectWeeklyItems", WeeklyItemsLeft},
        {MissionKinds::COLLECT_ITEMS, "teamChestMissionCollectItems"},
        {COLLECT_WARM_UP_ITEMS, "teamChestMissionCollectWarmUpItems", WarmUpItemsLeft},
        {COLLECT_COLORING_BUCKETS, "teamChestMissionCollectColoringBuckets", ColoringBucketsLeft},
        {COLLECT_COLORING_COLORS, "teamChestMissionCollectColoringColors", ColoringColorsLeft},
        {COLLECT_DECORATION_ITEMS, "teamChestMissionCollectDecorationItems", DecorationItemsLeft},
        {COLLECT_HOLIDAY_ITEMS, "teamChestMissionCollectHolidayItems", HolidayItemsLeft},
        {SHARE_INVITE_LINKS, "teamChestMissionShareInviteLinks", InvitationsRun},
        {CLAIM_CHAIN_SALE_FREE_STEP, "teamChestMissionChainSaleFreeStep", ChainSaleFreeStepAhead},
    }};
    return kinds;
}

} // namespace rummage
