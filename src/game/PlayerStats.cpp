/*
 * Gathers one flat JSON object from the profile, the cloud save, the segmentation and other
 * managers, which the splash screen reports as it ends. The managers must exist by then, so it
 * belongs after loading. Four of the keys are left out altogether when there is nothing to tell,
 * so a reader must not take a missing key for a false or empty one.
 */
#include "game/PlayerStats.h"

#include "analytics/AnalyticsIdentity.h"
#include "analytics/DebugUnlock.h"
#include "analytics/loggers/CommonParameters.h"
#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "economy/EconomyHooks.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/core/ProfileSettings.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/social/ProfileTeams.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {

Json CollectPlayerStats(float loadingTime)
{
    Profile& profile = Profile::instance();
    const ProfileSegmentation& segmentation = profile.segmentation();
    const ProfileServer& server = profile.server();
    const SaveProgressManager& cloud = SaveProgressManager::instance();

    Json stats = Json::Object();
    stats.Set("rewardedVideosWatched", segmentation.rewardedVideosWatched);
    stats.Set("countryCode", AnalyticsIdentity::current().countryCode);
    stats.Set("userTotalFriendInvite", InviteFriendsManager::instance().currTotalAffiliated());
    // Consent that is still unknown counts as not granted: only GRANTED gives true.
    stats.Set("targetedAds", profile.settings().general.consent == AdvertisingConsent::GRANTED);
    stats.Set("playerNickname", server.nickname);
    stats.Set("totalLoadingTime", loadingTime);
    stats.Set("randomGroupIdentifier", segmentation.randomGroupIdentifier);
    stats.Set("deepLinkUrl", profile.meta().lastDeeplink);
    // This tells whether the clock is ready; no connection is tested here.
    stats.Set("isConnected", Clock::isReady());
    // An empty identifier is left out rather than sent as an empty string, here and below.
    if (!server.friendlyId.empty())
        stats.Set("token", server.friendlyId);
    if (!server.affiliatedBy.empty())
        stats.Set("invitingFriend", server.affiliatedBy);
    // Asked for once and kept, so that the answer tested for null is the one moved into the stats.
    if (Json bats = AskProvidedParameter("pinataBalance"); !bats.isNull())
        stats.Set("pinataBalance", std::move(bats));
    stats.Set("userLightId", std::to_string(profile.teams().userLightId));
    stats.Set("subRandomGroupIdentifier", segmentation.randomSubGroupIdentifier);
    stats.Set("customDeviceType", Utils::GetDeviceTypeAsString());
    // The key is the opposite of the manager's answer: true here when that is false.
    stats.Set("isLockedSkill", !SegmentationManager::shouldSetSkillSegmentLockAfterPurchaseMechnism());
    stats.Set("lockedLevels", segmentation.totalLevelsAmountSinceLastPurchase);
    stats.Set("currencyBalance", CurrencyBalance());
    stats.Set("isGoogleSignedIn", cloud.isGoogleConnected());
    stats.Set("isFacebookSignedIn", cloud.isFacebookConnected());
    stats.Set("isAppleSignedIn", cloud.isAppleConnected());
    stats.Set("isLoop", EconomyHooks::isLevelInLoop());
    // The day alone, without the time.
    stats.Set("userInstallDate", profile.meta().createdTimestamp.ToString("yyyy-MM-dd"));
    stats.Set("maxInAppPurchases", profile.previousPurchases().maxInAppPurchase);
    // The profile keeps the web shop's total apart from that of the other purchases, so both are
    // added.
    stats.Set("LTV", profile.previousPurchases().ltv() + profile.webShop().ltv());
    stats.Set("notificationsStatus", profile.settings().general.notifications);
    // The key is present only when true and is never sent as false.
    if (DebugUnlock::unlocked())
        stats.Set("cheatsEnabled", true);
    return stats;
}

} // namespace rummage
