/*
 * Follows a player from the pre-game popup into a level and checks what the start costs: a life, a
 * booster, coins or a video. OpenPreGame launches the game with a chosen level and number of lives
 * and stops at the popup, from where the tests tap on. Several of them have no life left and go
 * through the lives offer, declining it, refilling, watching a video or taking a voucher. Others
 * cover a level that cannot be read, a level that costs no life and the offer of coins for a
 * video.
 */
#include "economy/lives/LivesManager.h"
#include "platform/ads/TestAds.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"
#include "tests/support/ExpectedErrors.h"

namespace rummage {
namespace {

class Starting : public GameScreenTest {
protected:
    void OpenPreGame(int levelNumber, int livesLeft)
    {
        DriverOptions options;
        options.profile = PlayerAtLevel(levelNumber);
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false},
            {"lives.refillCoinsCost", 400}, {"ads.rewardedVideo.showToDeclinedTargetedAdsUsers", true}});
        Launch(options);
        game().Home();
        lives() = livesLeft;
        // Puts the next free life 24 minutes off, so the counts below change only through what a
        // test does.
        Profile::instance().lives().nextRechargeTime = LivesManager::instance().GetTime() + TimeSpan::FromHours(0.4);
        game().Tap("ButtonPlay");
        game().Until("preGame");
    }

    void QuitWithNoLifeLeft()
    {
        // Set while the level is still running, so that the retry after quitting finds no life to
        // pay with.
        lives() = 0;
        game().Tap("PauseButton");
        TapIn("pause", "QuitButton");
        TapIn("levelQuitConfirmation", "ConfirmButton");
    }

    static ProfilePlayer& player() { return Profile::instance().player(); }
};

TEST_F(Starting, ALevelThatCannotBeLoadedCountsNoAttemptReturnsItsLifeAndLeavesTheGameScreen)
{
    OpenPreGame(30, 3);
    const TempDir damaged;
    const std::filesystem::path file = damaged.path() / "Levels/Normal/Level0030.json";
    std::filesystem::create_directories(file.parent_path());
    // The text ends after the key, so it cannot be parsed as JSON. It is mounted once the popup is
    // open and before PlayButton asks for the level.
    Files::WriteAt(file, "{\"duration\": ");
    Assets::Mount(damaged.path());
    game().TakeEvents();

    // Has to exist before the tap, as it collects the errors that the failed start reports.
    const ExpectedErrors errors;
    game().Tap("PlayButton");
    game().WaitFor("the failed start", [&] { return errors.Contain("Level 30 cannot be loaded"); });
    game().Until("mainScreen");
    EXPECT_EQ(Profile::instance().progress().attempts, 0);
    EXPECT_EQ(Profile::instance().progress().playedUniqueDaysAttemptsCount, 0);
    // Back at 3 in memory, and the next check makes sure that the saved file agrees.
    EXPECT_EQ(lives().value(), 3);
    EXPECT_EQ(game().SavedProfile()["lives"]["count"], 3);
    EXPECT_THAT(TakeEventNames(), testing::Not(testing::Contains("levelStarted")));
    EXPECT_TRUE(game().CanTap("ButtonPlay"));
}

TEST_F(Starting, ALevelThatCostsNoLifeDoesNotThreatenOne)
{
    // Level 4 is the last one here without a life at stake, and level 5 has one. The first element
    // names the pair type, and the braces of the second rely on it.
    for (const auto& [number, isAtStake] : {std::pair{4, false}, {5, true}}) {
        StartAt(number);
        game().Tap("PauseButton");
        TapIn("pause", "QuitButton");
        game().Until("levelQuitConfirmation");
        EXPECT_EQ(game().IsVisible("LoseItemElement2"), isAtStake) << "the stars are always listed";
    }
}

TEST_F(Starting, ThePickedBoosterIsSpentAndTwoTapsTakeOneLife)
{
    OpenPreGame(13, 3);
    const int extraTime = player().extraTime.count;
    game().Tap("ExtraTime");
    game().Tap("SuperLightning");
    EXPECT_TRUE(player().extraTime.selected);
    EXPECT_FALSE(player().superLightning.selected) << "still locked";

    // The reference is taken before the first tap, so the second click reaches the same popup even
    // if another one is on top by then. Two clicks must still take one life, from 3 to 2.
    Popup& popup = *PopupManager::instance().GetCurrentPopup();
    game().Tap("PlayButton");
    popup.OnClick("PlayButton");
    game().Play();
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(player().extraTime.count, extraTime - 1);
}

TEST_F(Starting, WithNoLifeDecliningLeavesAndARefillLetsThePlayerIn)
{
    OpenPreGame(7, 0);
    game().Tap("PlayButton");
    TapIn("getMoreLives", "CloseButton");
    EXPECT_EQ(game().top(), "mainScreen");

    // One coin below the price of 400, so the refill leads to the store; closing that returns to
    // the lives offer.
    player().coins = 399;
    game().Home();
    game().Tap("ButtonPlay");
    TapIn("preGame", "PlayButton");
    TapIn("getMoreLives", "RefillLivesButton");
    TapIn("store", "CloseButton");
    game().Until("getMoreLives");
    player().coins = 400;
    // Clears the events of the detour, so that the purchase is the one thing reported below.
    game().TakeEvents();
    game().Tap("RefillLivesButton");
    EXPECT_THAT(TakeEventNames(), testing::ElementsAre("transaction"));
    EXPECT_EQ(game().SavedProfile()["player"]["coins"], 0);
    EXPECT_EQ(game().top(), "preGame");
    game().Play();
    // A refill makes 5 lives, and starting the level takes one.
    EXPECT_EQ(lives(), 4);
}

TEST_F(Starting, AVideoOrTheBankPaysForARetry)
{
    OpenPreGame(7, 0);
    game().Tap("PlayButton");
    game().Until("getMoreLives");
    TestAds::faults().show = true;
    game().Tap("LivesRvButton");
    game().Wait(1);
    TestAds::faults().show = false;
    ASSERT_TRUE(game().CanTap("LivesRvButton")) << "a video that fails gives the frame back";
    game().Wait(5);
    game().Tap("LivesRvButton");
    game().Wait(TestAds::VIDEO_SECONDS + 1);
    game().Tap("CloseButton");
    game().Until("preGame");
    // The video pays one life into an empty count, which the start right after spends.
    EXPECT_EQ(lives(), 1);
    game().Play();

    QuitWithNoLifeLeft();
    // The voucher's 2 lives are claimed through FreeLivesButton, and the retry takes one of them,
    // leaving 1.
    LivesManager::instance().AddVoucher({}, "", 2);
    TapIn("levelFailed", "TryAgainButton");
    TapIn("getMoreLives", "FreeLivesButton");
    EXPECT_FALSE(game().IsVisible("FreeLivesButton"));
    game().Tap("CloseButton");
    ASSERT_EQ(game().top(), "levelFailed") << "the pre-game popup hears nothing of this showing";
    game().Play();
    EXPECT_EQ(lives(), 1);
}

TEST_F(Starting, TheCoinsOfferPaysForAWatchedVideoOnly)
{
    OpenPreGame(7, 1);
    // The same offer twice: closed after one second it pays nothing, watched to the end it pays
    // 25. The coins go back to 0 in each round, so the second sum is not mixed with the first.
    for (const auto& [seconds, paid] : {std::pair{1.f, 0}, {TestAds::VIDEO_SECONDS + 1, 25}}) {
        player().coins = 0;
        game().Show("notEnoughCoins");
        game().Until("notEnoughCoins");
        game().WaitFor("a video", [&] { return game().CanTap("RewardedVideoButton"); });
        game().Tap("RewardedVideoButton");
        game().Wait(seconds);
        game().Tap("CloseButton");
        game().Until("preGame");
        EXPECT_EQ(player().coins, paid);
    }
}

} // namespace
} // namespace rummage
