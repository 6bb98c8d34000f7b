// The configuration of a game with all of its features running at once, as the soak plays it.
#include "tests/driver/Driver.h"

namespace rummage {
namespace {

/// The switch of each feature, and of each part of one, that the game ships off.
constexpr const char* SWITCHES[] = {"achievements.enabled", "birthdayWeek.enabled", "cardsShuffle.enabled",
    "coloringEvent.enabled", "collectibles.isActive", "communityCollection.enabled", "countdownEventWeek.enabled",
    "crossPromotion.banners.enabled", "crossPromotion.popups.enabled", "dailyBonus.enabled",
    "decorationExpansionEvent.enabled", "facebookLikeUs.enabled", "firstTryChallenge.enabled",
    "game.welcomeBackEase.enabled", "generalStoreSale.enabled", "holidayChallenges.enabled",
    "instagramFollowUs.enabled", "juiceBar.enabled", "levelPass.enabled", "newsletter.enabled", "noLossRace.enabled",
    "pearlChallengeRedesign.enabled", "pictureEvent.enabled", "pinataParty.enabled", "rating.enabled",
    "realWorldGift.enabled", "seasonPass.enabled", "seasonalEvents.enabled", "starRise.enabled", "teamChest.enabled",
    "teams.teamRecommendationEnabled", "teams.teamsSuggestionEnabled", "teamsSale.enabled", "vip.showPopup",
    "warmUpChallenge.enabled", "weeklyChallenge.enabled", "welcomeBackRewards.enabled",
    "ads.interstitials.showAfterDefeat", "ads.interstitials.showOnAppResume"};

} // namespace

Json EveryFeatureOn()
{
    Json config = Json::Object();
    for (const char* key : SWITCHES)
        config.Set(key, true);
    return config;
}

} // namespace rummage
