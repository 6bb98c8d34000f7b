#include "features/passes/season/SeasonPassChatGift.h"

#include "analytics/AnalyticsManager.h"
#include "economy/rewards/ClaimedRewards.h"
#include "engine/scene/Object.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/TeamChatSeasonPassElement.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "profile/SaveAsOne.h"
#include "profile/records/Reward.h"

namespace rummage {
namespace {

using Entry = TeamChatReadEntryResponse;

/// The claim and its coins are saved as one, before the coins fly: a kill can neither lose them nor let them be
/// claimed again.
bool ClaimChatGift(const ChatRowHost& host, int reqId, TeamChatSeasonPassElement& row)
{
    if (host.isInputEnabled && !host.isInputEnabled())
        return false;
    bool isClaimed = false;
    SaveAsOne([&] {
        isClaimed = SeasonPassManager::instance().UpdateSeasonPassClaim(reqId);
        if (isClaimed && host.flyCoins)
            host.flyCoins(TeamChatSeasonPassElement::COINS_PER_CLAIM, row.GetCoinsObjectPosition());
    });
    if (!isClaimed)
        return false;
    AnalyticsManager::ReportEvent("rewardReceived",
        ClaimedRewards({Reward(Reward::Type::COIN, TeamChatSeasonPassElement::COINS_PER_CLAIM)})
            .Parameters()
            .Set("rewardSource", "seasonPassTeam")
            .Set("teamRewardCreation", row.GetCreatedTime().ToString("yyyyMMdd"))
            .Set("saleName", "seasonPass"));
    return true;
}

Ref<Object> GiftRow(const ChatRowHost& host, const Entry& entry)
{
    if (!SeasonPassManager::instance().isEnabled())
        return {};
    const bool joinedBefore = TeamsManager::joinTime() <= DateTime::FromUnixSeconds(double(entry.created) / 1000);
    // The row outlives the host record, so it keeps the host's callbacks themselves.
    ChatRowHost callbacks = host;
    return &TeamChatSeasonPassElement::Create(
        host.parent, entry, joinedBefore, [callbacks](int reqId, TeamChatSeasonPassElement& row) {
            return ClaimChatGift(callbacks, reqId, row);
        })->object();
}

} // namespace

void InstallSeasonPassChatGift()
{
    // A game without the team chat has no kinds to fill.
    if (TeamChatKind* note = TeamChatKinds::Find("season_pass"))
        note->row = GiftRow;
}

} // namespace rummage
