/*
 * Connects the two link managers to the home screen. Each manager fills two kinds of hooks: the
 * unskippable ones act, by showing a popup or a reward, while the pending ones only ask whether
 * something waits. The acting functions first call a Handle method, which answers true once for a
 * link, and return whether they showed anything.
 */
#include "features/services/deeplinks/DeepLinksFeature.h"

#include "app/windows/PopupManager.h"
#include "backend/DeepLinkManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/scene/Scene.h"
#include "features/services/deeplinks/DeepLinkRewardsManager.h"
#include "features/services/deeplinks/DeepLinkSupportManager.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

bool GiveRewardIfDue(DeepLinkRewardsManager& links, HomePanel& panel)
{
    // This marks the link as shown but leaves the reward's id in place, so the id can still be
    // read below.
    if (!links.HandlePopup())
        return false;
    // A link pays only the first reward of its table.
    std::vector<Reward> rewards = RewardManager::instance().GetRewards(links.rewardID());
    // A table of three rewards is cut to its first; an empty one stays empty, since resizing it to
    // 1 would add a blank reward.
    if (rewards.size() > 1)
        rewards.resize(1);
    panel.PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards),
        {.rewardName = "deepLink",
            .endCallback = {&panel, &HomePanel::OnClaimRewardsEnded},
            .addedParameters = Json::Object({{"deepLinkUrl", DeepLinkManager::instance().url()}})});
    return true;
}

bool ShowErrorIfDue(DeepLinkRewardsManager& links)
{
    if (!links.HandleErrorPopup())
        return false;
    // The type still stands after the popup has been handled, and here it can only be EXPIRED or
    // ALREADY_REWARDED.
    const bool isExpired = links.type() == DeepLinkRewardsManager::ELinkType::EXPIRED;
    PopupManager::instance().Show("deepLinkRewardError", {},
        {{"title", StringManager::GetString("deepLinkErrorTitle")},
            {"body", StringManager::GetString(isExpired ? "deepLinkErrorExpiredBody" : "deepLinkErrorBody")}});
    return true;
}

bool OfferSupportCodeIfDue(DeepLinkSupportManager& support, HomePanel&)
{
    if (!support.HandlePopup())
        return false;
    PopupManager::instance().Show("userSupportInput", {}, {{"code", support.code()}, {"redeem", true}});
    return true;
}

} // namespace

void InstallDeepLinks(Scene& scene)
{
    auto& links = scene.AddManager<DeepLinkRewardsManager>();
    HomeHooks::unskippablePopups.Fill("deepLinkReward", links, GiveRewardIfDue);
    HomeHooks::unskippablePopups.Fill("deepLinkRewardError", links, ShowErrorIfDue);
    auto& support = scene.AddManager<DeepLinkSupportManager>();
    HomeHooks::unskippablePopups.Fill("deepLinkSupport", support, OfferSupportCodeIfDue);
    // These questions change nothing, so asking them does not use up the popup that the hooks
    // above will show.
    HomeHooks::pendingPopups.Fill("deepLinkSupport", support, &DeepLinkSupportManager::IsGoingToShowPopup);
    HomeHooks::pendingPopups.Fill("deepLinkReward", links, &DeepLinkRewardsManager::IsGoingToShowPopup);
    HomeHooks::pendingPopups.Fill("deepLinkRewardError", links, &DeepLinkRewardsManager::IsGoingToShowErrorPopup);
}

} // namespace rummage
