#include "features/passes/level/LevelPassManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "profile/passes/ProfilePasses.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

namespace rummage {
namespace {

class PassesPlay : public ChallengeTest {
protected:
    static SeasonPassManager& season() { return SeasonPassManager::instance(); }
    static LevelPassManager& levelPass() { return LevelPassManager::instance(); }

    /// Taps until the screen of that id is on top, answering what the chain opens on the way.
    void OpenScreen(std::string_view button, std::string_view screen)
    {
        game().WaitFor(screen, [&] {
            if (game().top() == "seasonStartPopup")
                game().Tap("DeclineButton");
            else if (game().top() == "mainScreen" && game().CanTap(button))
                game().Tap(button);
            return game().top() == screen;
        });
        game().Wait(3);
        if (game().CanTap("SkipButton"))
            game().Tap("SkipButton");
        game().Wait(1);
    }

    void Buy(std::string_view popup)
    {
        TapWhenThere("ActivateButton");
        game().Until(popup);
        TapWhenThere("Frame/BuyButton");
        game().WaitFor("the purchase", [&] {
            if (game().CanTap("TestStoreSheet/BuyButton"))
                game().Tap("TestStoreSheet/BuyButton");
            return game().CanTap("ConfirmButton");
        });
        game().Tap("ConfirmButton");
        game().WaitFor("the offer to close", [&] { return game().top() != popup; });
    }
};

TEST_F(PassesPlay, ASeasonIsClimbedClaimedSideBySideAndBoughtWithNothingPaidTwice)
{
    Launch(19, Json::Object({{"seasonPass.enabled", true}}));
    game().Home();
    EXPECT_FALSE(season().isPassActive());
    WinALevel();
    game().Home();
    game().WaitFor("the season", [&] { return season().isPassActive(); });

    season().AddTokens(25);
    OpenScreen("SeasonPassButton", "seasonPassScreen");
    game().WaitFor("the progress", [&] { return !season().isProgressChanged; });
    EXPECT_EQ(season().CurrentTierIndex(), 2);

    const int coins = player().coins;
    TapWhenThere("RewardCard1/FreeRewardContainer/ClaimButton");
    EXPECT_TRUE(season().IsFreeClaimed(0));
    const int afterClaim = player().coins;
    EXPECT_GT(afterClaim, coins);
    EXPECT_FALSE(game().CanTap("RewardCard1/FreeRewardContainer/ClaimButton"));
    EXPECT_FALSE(game().CanTap("RewardCard2/PremiumRewardContainer/ClaimButton")) << "locked without premium";
    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, afterClaim);
    EXPECT_TRUE(season().IsFreeClaimed(0));

    OpenScreen("SeasonPassButton", "seasonPassScreen");
    Buy("seasonPassSalePopup");
    EXPECT_TRUE(season().HasPremiumPass());
    game().WaitFor(
        "the premium claim", [&] { return game().CanTap("RewardCard2/PremiumRewardContainer/ClaimButton"); });
    game().Tap("RewardCard2/PremiumRewardContainer/ClaimButton");
    EXPECT_TRUE(season().IsPremiumClaimed(1));
    EXPECT_FALSE(season().IsFreeClaimed(1)) << "one side only";
    game().Restart();
    game().Home();
    EXPECT_TRUE(season().HasPremiumPass());
    EXPECT_TRUE(season().IsPremiumClaimed(1));
}

TEST_F(PassesPlay, TheLevelPassOpensOnFridayFillsATierFromWinsAndClaimsItAllOnce)
{
    Launch(20, Json::Object({{"levelPass.enabled", true}, {"seasonPass.enabled", false}}), DateTime(2026, 12, 17, 12));
    game().Home();
    game().Skip(24 * HOUR);
    game().Home();
    game().WaitFor("the pass", [&] { return levelPass().status() == LevelPassStatus::ACTIVE; });
    for (int win = 0; win < LevelPassManager::LEVELS_PER_TIER; ++win) {
        WinALevel();
        game().Home();
    }
    EXPECT_EQ(levelPass().CurrentTierIndex(), 1);
    OpenScreen("LevelPassButton", "levelPassScreen");
    game().WaitFor("the progress", [&] { return !levelPass().isProgressChanged; });
    ASSERT_TRUE(levelPass().hasRewardsPending());

    const int coins = player().coins;
    TapWhenThere("ClaimAllButton");
    game().WaitFor("the claim", [&] {
        if (game().CanTap("RewardOverlayContainer"))
            game().Tap("RewardOverlayContainer");
        return levelPass().IsFreeClaimed(0);
    });
    EXPECT_FALSE(levelPass().hasRewardsPending());
    const int after = player().coins;
    game().Restart();
    game().Home();
    EXPECT_TRUE(levelPass().IsFreeClaimed(0));
    EXPECT_EQ(player().coins, after);
    EXPECT_GE(after, coins);
}

} // namespace
} // namespace rummage
