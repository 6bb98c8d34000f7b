/*
 * Describes the player to the remote configuration service and passes its answers on as
 * RemoteParameters. Init connects the service, hands on the cached answer if there is one, and
 * configures the service for this user. Load then sends a fresh description and does not wait.
 * Cached and fetched answers take the same way out, through HandOn and the FetchCompleted event,
 * where RemoteConfigManager picks them up.
 */
#include "segmentation/EngineRemoteConfig.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/DebugUnlock.h"
#include "analytics/SegmentTexts.h"
#include "base/Utils.h"
#include "engine/Settings.h"
#include "platform/analytics/RemoteConfigService.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/social/ProfileTeams.h"
#include "segmentation/SegmentationManager.h"

#include <algorithm>

namespace rummage {
namespace {

double HoursSince(DateTime date)
{
    return (DateTime::UtcNow() - date).totalHours();
}

double HoursSincePurchase(const std::vector<PurchaseRecord>& purchases)
{
    // Picks the latest date, so the records need not be in order: purchases 50 and 3 hours ago
    // give about 3. Without purchases the result is 0, the same as for one made just now;
    // max_element would otherwise yield an end iterator that must not be dereferenced.
    return purchases.empty() ? 0 : HoursSince(std::ranges::max_element(purchases, {}, &PurchaseRecord::date)->date);
}

void HandOn(const Json& configuration)
{
    // Copies the answer into a set of its own, which listeners get by reference; one that needs it
    // after the event has to copy it.
    RemoteParameters parameters;
    parameters.values.SetAll(configuration);
    EngineRemoteConfig::FetchCompleted.Raise(parameters);
}

} // namespace

// Gathers the values anew at each call, so a load started after a segment change describes the
// player with the new segment.
Json EngineRemoteConfig::UserAttributes()
{
    Profile& profile = Profile::instance();
    const ProfileMeta& meta = profile.meta();
    const ProfileProgress& progress = profile.progress();
    const ProfileSegmentation& segments = profile.segmentation();
    // The keys are what the service sees, so renaming one changes what its rules can match.
    // "level" counts from 1, so a savedLevel of 0 is sent as 1, widened first so that the addition
    // cannot overflow an int. "ltv" adds the store's and the web shop's totals. "isInLoop" turns
    // true once the pack level reaches the cached level count: with 500 levels, at 500. "coins"
    // and "coinBalance" carry the same number.
    return Json::Object({
        {"id", Utils::NormalizedString(AnalyticsManager::userID())},
        {"cheatsEnabled", DebugUnlock::unlocked()},
        {"segment", SegmentText(segments.sourceSegment)},
        {"skillSegment", SegmentText(segments.skillSegment)},
        {"habitSegment", SegmentText(segments.habitSegment)},
        {"userLocalMaxHabitSegment", profile.server().userLocalMaxHabitSegment},
        {"spendSegment", SegmentText(segments.spendSegment)},
        {"vipSegment", SegmentText(segments.vipSegment, " ")},
        {"engagementSegment", SegmentText(segments.engagementSegment)},
        {"predictionPayer", SegmentText(segments.predictionPayer)},
        {"installDate", meta.createdTimestamp.unixSeconds()},
        {"level", int64_t(progress.savedLevel) + 1},
        {"deeplinkUrl", meta.lastDeeplink},
        {"rewardedVideosWatched", segments.rewardedVideosWatched},
        {"randomGroupIdentifier", segments.randomGroupIdentifier},
        {"hoursSinceLastSession", (meta.currentSessionStart - meta.previousSessionEndVerified).totalHours()},
        {"coins", profile.player().coins.value()},
        {"saveProgressSource", profile.saveProgress().lastPermission},
        {"ltv", profile.previousPurchases().ltv() + profile.webShop().ltv()},
        {"totalTransactions", SegmentationManager::totalPurchaseCount()},
        {"teamID", profile.teams().teamId},
        {"teamIDEvenOdd", profile.teams().teamId % 2},
        {"hoursSinceInstall", HoursSince(meta.createdTimestamp)},
        {"hoursSincePurchase", HoursSincePurchase(profile.previousPurchases().purchases)},
        {"subRandomGroupIdentifier", segments.randomSubGroupIdentifier},
        {"isInLoop", profile.packs().level >= progress.cachedLevelsCount},
        {"coinBalance", profile.player().coins.value()},
        {"winInARow", progress.winInARow},
    });
}

void EngineRemoteConfig::Init()
{
    RemoteConfigService& service = RemoteConfigService::current();
    // Subscribed before Configure and any fetch, so that no answer can arrive unheard.
    service.OnFetchCompleted.Subscribe(this, HandOn);
    // FetchCompleted is raised inside this call, so a listener has to be subscribed before Init to
    // receive the cached answer. A cache that holds no JSON object is passed over.
    if (const Json cached = RemoteConfigService::ReadCache(); cached.isObject())
        HandOn(cached);
    service.Configure(Settings::REMOTE_CONFIG_ENVIRONMENT_ID, AnalyticsManager::userID());
}

void EngineRemoteConfig::Load()
{
    RemoteConfigService::current().FetchConfigs(UserAttributes());
}

} // namespace rummage
