/*
 * Adds both push managers to the scene and ties the engine's gift to the home screen. A waiting
 * gift is shown by the popup step as a reward overlay, and the claim hook clears it from the
 * manager afterwards.
 */
#include "features/services/push/PushFeature.h"

#include "engine/scene/Scene.h"
#include "features/services/push/BrazePushNotifications.h"
#include "features/services/push/EnginePushNotifications.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

constexpr std::string_view OVERLAY = "RewardOverlayPushNotifications";
/// The name of the claim, in analytics and in HomeHooks::rewardsClaimed.
constexpr std::string_view REWARD_NAME = "push_notification";

bool ShowGiftIfDue(EnginePushNotifications& push, HomePanel& panel)
{
    // This marks the gift as shown, so the overlay must follow at once.
    if (!push.HandlePopup())
        return false;
    panel.PlayRewardOverlay(OVERLAY, push.rewards(),
        {.rewardName = std::string(REWARD_NAME),
            .endCallback = {&panel, &HomePanel::OnClaimRewardsEnded},
            .addedParameters = Json::Object({{"pushReceivedPromoId", push.promoId()}}),
            .executeCBBeforeFeedback = true,
            .partsName = "PushGift"});
    return true;
}

} // namespace

void InstallPush(Scene& scene)
{
    auto& push = scene.AddManager<EnginePushNotifications>();
    HomeHooks::unskippablePopups.Fill("pushNotification", push, ShowGiftIfDue);
    HomeHooks::pendingPopups.Fill("pushNotification", push, &EnginePushNotifications::IsGoingToShowPopup);
    // The claim is matched by REWARD_NAME, the same name given to the overlay, so changing one use
    // alone would leave the gift uncleared.
    HomeHooks::rewardsClaimed.Fill("pushNotification", {REWARD_NAME, [&push](HomePanel&) { push.clearRewards(); }});
    scene.AddManager<BrazePushNotifications>();
}

} // namespace rummage
