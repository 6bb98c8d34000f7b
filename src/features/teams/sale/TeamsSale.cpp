#include "features/teams/sale/TeamsSale.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamChatKinds.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/sale/TeamChatTeamsSaleOfferGiftCard.h"
#include "features/teams/sale/TeamsSaleButton.h"
#include "features/teams/sale/TeamsSaleElement.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "features/teams/sale/TeamsSalePopup.h"
#include "gameflow/wallet/LivesOfferHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "profile/SaveAsOne.h"

namespace rummage {
namespace {

using Entry = TeamChatReadEntryResponse;

bool OpenIfDue(TeamsSaleManager& sale, HomePanel& panel)
{
    if (!sale.HandleForceEventPopup(false))
        return false;
    PopupManager::instance().Show("teamsSale", {&panel, &HomePanel::RefreshButtons}, {{"isFromMapIcon", false}});
    return true;
}

/// While an offer is left to a player in a team, the popup that offers lives leads to the sale.
std::optional<UnlimitedLivesOffer> LivesOffer(const TeamsSaleManager& sale)
{
    if (TeamsManager::teamId() == 0 || sale.status() != TeamsSaleStatus::ACTIVE || !sale.isAnyOfferAvailable())
        return {};
    return UnlimitedLivesOffer{.open = [] { PopupManager::instance().Show("teamsSale", {}, {}); },
        .durationText = [&sale] { return TimeUtils::FormatTimeSpanMedium(sale.timeRemaining()); },
        .buyText = StringManager::GetString("liveBankUnlimitedLivesOfferBuy")};
}

/// The player takes a mate's gift: the lives come at once, without waiting for the server's answer.
void ClaimTeamSaleReward(const ChatRowHost& host, int reqId, TeamChatTeamsSaleOfferGiftCard& card)
{
    if (host.isInputEnabled && !host.isInputEnabled())
        return;
    bool isClaimed = false;
    // The claim waits in the save that pays the lives, so that a kill can neither lose it nor pay it twice.
    SaveAsOne([&] {
        // A second row of the same gift, made before the first was claimed, pays nothing: the server counts a repeated
        // claim once and answers it as taken.
        if (TeamsSaleManager::IsClaimedGift(reqId))
            return;
        isClaimed = TeamsManager::instance().TeamChatClaimSale(reqId);
        if (!isClaimed)
            return;
        TeamsSaleManager::RecordClaimedGift(reqId);
        RewardManager::instance().Claim(
            {Reward(Reward::Type::UNLIMITED_LIFE, card.unlimitedLivesAmount())}, "teamSale");
    });
    if (!isClaimed)
        return;
    if (host.onAnswered)
        host.onAnswered();
    card.AddLivesFromUserVisual();
    TeamActivity::OfMyTeam("teamSaleClaim").WithRequest(reqId).Report();
}

Ref<Object> GiftRow(const ChatRowHost& host, const Entry& entry)
{
    // The row outlives the host record, so it keeps the host's callbacks themselves.
    ChatRowHost callbacks = host;
    return &TeamChatTeamsSaleOfferGiftCard::Create(
        host.parent, entry, [callbacks](int reqId, TeamChatTeamsSaleOfferGiftCard& card) {
            ClaimTeamSaleReward(callbacks, reqId, card);
        })->object();
}

/// A mate's gift that the player may still claim.
int CountGift(const Entry& entry, const ChatReadContext& read)
{
    const DateTime created = DateTime::FromUnixSeconds(double(entry.created) / 1000);
    const bool isOpen = TeamsSaleManager::GetTimeRemainingToClaimRewardByTimeCreated(created) > TimeSpan::ZERO;
    return (read.isFull || read.IsNew(entry)) && !read.IsMine(entry) && entry.msg_content.can_response && isOpen
        && !TeamsSaleManager::IsClaimedGift(entry.msg_content.req_id);
}

} // namespace

void InstallTeamsSale(Scene& scene)
{
    Components::Register<TeamsSaleButton, TeamsSaleElement, TeamsSalePopup, TeamChatTeamsSaleOfferGiftCard>();
    auto& sale = scene.AddManager<TeamsSaleManager>();
    HomeHooks::buttons.Fill("teamsSale", {"TeamsSaleButton", PLACEMENT::RIGHT, "TEAMS_SALE"});
    HomeHooks::autoPopups.Fill("teamsSale", sale, OpenIfDue);
    LivesOfferHooks::unlimitedLives.Fill("teamsSale", sale, LivesOffer);
    TeamChatKind& gift = *TeamChatKinds::Find("team_sale");
    gift.row = GiftRow;
    gift.count = CountGift;
}

} // namespace rummage
