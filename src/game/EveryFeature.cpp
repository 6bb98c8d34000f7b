/*
 * Builds settings that turn on the listed features, from one list in two spellings. EveryFeatureOn
 * keeps the dotted configuration keys, EveryFeatureOnRemotely turns them into remote parameter
 * names, and SwitchOnEveryFeature hands the second form to RemoteConfigService. A key added to the
 * list reaches both forms.
 */
#include "game/EveryFeature.h"

#include "engine/values/Strings.h"
#include "platform/analytics/RemoteConfigService.h"

#include <string_view>

namespace rummage {

namespace {

/// The switches that ship false. Those that ship true, such as the tournaments and the offer sales, stay as they are.
constexpr std::string_view SWITCHES[] = {
    "achievements.enabled",
    "birthdayWeek.enabled",
    "cardsShuffle.enabled",
    "collectibles.isActive",
    "coloringEvent.enabled",
    "communityCollection.enabled",
    "countdownEventWeek.enabled",
    "crossPromotion.banners.enabled",
    "crossPromotion.popups.enabled",
    "dailyBonus.enabled",
    "decorationExpansionEvent.enabled",
    "facebookLikeUs.enabled",
    "firstTryChallenge.enabled",
    "game.welcomeBackEase.enabled",
    "generalStoreSale.enabled",
    "holidayChallenges.enabled",
    "instagramFollowUs.enabled",
    "juiceBar.enabled",
    "levelPass.enabled",
    "newsletter.enabled",
    "noLossRace.enabled",
    "pearlChallengeRedesign.enabled",
    "pictureEvent.enabled",
    "pinataParty.enabled",
    "rating.enabled",
    "seasonPass.enabled",
    "seasonalEvents.enabled",
    "starRise.enabled",
    "teamChest.enabled",
    "teamsSale.enabled",
    "warmUpChallenge.enabled",
    "weeklyChallenge.enabled",
    "welcomeBackRewards.enabled",
};

} // namespace

Json EveryFeatureOn()
{
    Json config = Json::Object();
    // The values are set to true without looking at what the configuration holds, so a switch
    // missing from the list is simply absent from the result.
    for (const std::string_view key : SWITCHES)
        config.Set(key, true);
    return config;
}

Json EveryFeatureOnRemotely()
{
    Json parameters = Json::Object();
    // For example, "teamsSale.enabled" becomes "config_teamsSale_enabled". The prefix and the
    // underscores must match the names by which remote parameters are looked up, or the switch has
    // no effect.
    for (const std::string_view key : SWITCHES)
        parameters.Set("config_" + Replace(key, ".", "_"), true);
    return parameters;
}

void SwitchOnEveryFeature()
{
    RemoteConfigService::AnswerBeneath(EveryFeatureOnRemotely());
}

} // namespace rummage
