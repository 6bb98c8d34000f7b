/*
 * Scenarios about what a player gets for coming back and for reaching a level: the welcome-back
 * gift, the milestone overlay and the login streak. Each one launches at a chosen level, moves the
 * clock or wins a level, and reads the result from the profile, the screen, a written file or the
 * requests sent. The first two also restart the game to show that nothing is given or shown twice.
 */
#include "base/Clock.h"
#include "features/events/challenges/welcomeback/WelcomeBackManager.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

#include <fstream>

namespace rummage {
namespace {

using ReturnsAndMilestones = ChallengeTest;

TEST_F(ReturnsAndMilestones, AReturnAfterDaysAwayBringsItsGiftEasedLevelsAndNoAdverts)
{
    const DateTime start(2026, 12, 15, 12);
    Launch(22,
        Json::Object({{"welcomeBackRewards.enabled", true}, {"game.welcomeBackEase.enabled", true},
            {"game.welcomeBackAds.dontShowAds.enabled", true},
            {"game.welcomeBackAds.dontShowAds.minimumInactivityDays", 7}}),
        start);
    game().Home();
    const int coins = player().coins;

    // Eight days away pass the minimum of seven that the config sets for holding back adverts.
    ComeBack(start.AddDays(8));
    game().WaitFor("the gift", [&] { return game().IsVisible("RewardOverlayWelcomeBack"); });
    EXPECT_EQ(player().coins, coins + 200) << "granted as it is shown";
    // A bound just under a day leaves room for the time that runs between the grant and this
    // check.
    EXPECT_GT(Profile::instance().advertisement().dontShowAdsUntil, Clock::now().AddHours(23.9));
    EXPECT_EQ(Profile::instance().progress().welcomeBackEaseStartLevel, 21);

    // Killed before the tap, the game neither loses the gift nor gives it again.
    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, coins + 200);
    EXPECT_FLOAT_EQ(WelcomeBackManager::instance().GetEaseItemsMultiplier(), 0.7f);
}

TEST_F(ReturnsAndMilestones, AMilestoneClaimsOnceAndSharesItsPicture)
{
    Launch(49, Json::Object());
    game().Home();
    WinALevel();
    game().WaitFor("the milestone", [&] { return game().CanTap("ClaimAndShareButton"); });
    game().Wait(1.5);
    // The milestone is recorded while its overlay still waits for the tap, so the record does not
    // depend on the player claiming.
    EXPECT_EQ(Profile::instance().progress().lastLevelMilestoneGifted, 50);
    game().Tap("ClaimAndShareButton");
    const auto picture = game().dataDir() / "services/shared/picture1.png";
    game().WaitFor("the shared picture", [&] { return std::filesystem::exists(picture); });
    game().Home();
    EXPECT_FALSE(game().IsVisible("LevelMilestonesOverlay"));

    game().Restart();
    game().Home();
    EXPECT_FALSE(game().IsVisible("LevelMilestonesOverlay")) << "once for each level";
}

TEST_F(ReturnsAndMilestones, TheLoginStreakReachesTheServer)
{
    const DateTime start(2026, 12, 15, 12);
    Launch(5, Json::Object(), start);
    game().Home();
    // From noon on the 15th, 25 hours lead to 13:00 on the 16th, the next calendar day, which
    // makes the streak 2.
    ComeBack(start.AddHours(25));
    game().Home();
    EXPECT_EQ(player().daysStreakLogin(), 2);
    bool reported = false;
    const Json requests = game().TakeRequests();
    // An earlier match is kept while the later requests are looked at.
    for (const Json& request : requests.items())
        reported = reported || request["path"].asString().ends_with("update/streak");
    EXPECT_TRUE(reported) << requests.Dump();
}

} // namespace
} // namespace rummage
