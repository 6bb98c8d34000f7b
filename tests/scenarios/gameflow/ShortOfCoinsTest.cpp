/*
 * Takes a player without coins from an offer to the store and back, for revives, booster packs and
 * lives, in a level and outside one. TakeOfferByWayOfStore holds the common road: leave the store
 * once with nothing, buy coins the second time, then accept the offer that is still waiting. Each
 * test sets up the shortage, runs that road and checks what the purchase gave and where the player
 * ends up. The last test looks at the level behind the store, whose clocks must stand still.
 */
#include "economy/lives/LivesManager.h"
#include "engine/scene/Time.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/FreezeTime.h"
#include "platform/ads/TestAds.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"

namespace rummage {
namespace {

using testing::HasSubstr;

/// Every offer that costs coins leads a player with none to the store, and is still there afterwards.
class ShortOfCoins : public GameScreenTest {
protected:
    void StartAtHome(int livesLeft)
    {
        Launch({.profile = PlayerAtLevel(13), .config = Json::Object({{"ads.interstitials.minimumLevel", 1000}})});
        game().Home();
        lives() = livesLeft;
        // The next free life is 24 minutes away, so none arrives during a test and upsets the
        // counts.
        Profile::instance().lives().nextRechargeTime = LivesManager::instance().GetTime() + TimeSpan::FromHours(0.4);
    }

    /// Leaves the store empty-handed once, buys coins the second time, and then takes the offer.
    void TakeOfferByWayOfStore(std::string_view offer, std::string_view button)
    {
        // Zero coins make the button lead to the store both times, whatever the offer costs.
        player().coins = 0;
        TapIn(offer, button);
        TapIn("store", "CloseButton");
        TapIn(offer, button);
        TapIn("store", "BuyButton");
        game().Wait(1);
        game().Tap("TestStoreSheet/BuyButton");
        TapIn("purchaseFeedback", "ConfirmButton");
        game().Until(offer);
        const int bought = player().coins;
        // Without coins bought the checks below would mean nothing. A fatal failure here leaves
        // this helper, not the test that called it.
        ASSERT_GT(bought, 0);
        game().Wait(3);
        EXPECT_THAT(game().TextOf("CoinCounter"), HasSubstr(std::to_string(bought)));
        game().Tap(button);
        // Prices differ between the offers, so it is enough that something was paid.
        EXPECT_LT(player().coins, bought);
    }

    static ProfilePlayer& player() { return Profile::instance().player(); }
};

TEST_F(ShortOfCoins, ForARevive)
{
    StartAt(10, Json::Object({{"game.isFreeOOTandOOSEnabled", false}}));
    level().CheatTimeUp();
    TakeOfferByWayOfStore("timeUp", "BuyButton");
    game().Until("game");
    EXPECT_EQ(level().state(), Level::State::GAME_ON);
    EXPECT_FALSE(level().paused());
}

TEST_F(ShortOfCoins, ForABoosterPackInALevel)
{
    StartAt(10);
    player().magnets = 0;
    game().Tap("MagnetButton");
    // Read once the offer has been opened; the whole trip through the store may cost the level no
    // more than half a second.
    const float time = level().timeRemaining();
    TakeOfferByWayOfStore("notEnoughBoosters", "BuyButton");
    EXPECT_NEAR(level().timeRemaining(), time, 0.5f);
    EXPECT_FALSE(level().paused());
    EXPECT_GE(player().magnets, 3);
}

TEST_F(ShortOfCoins, ForABoosterPackBeforeALevel)
{
    StartAtHome(3);
    player().extraTime.count = 0;
    game().Tap("ButtonPlay");
    TapIn("preGame", "ExtraTime");
    TakeOfferByWayOfStore("preGameBoostersBuy", "BuyButton");
    game().Until("preGame");
    // The pack bought for an empty booster also selects it, with no second tap on the card.
    EXPECT_TRUE(player().extraTime.selected);
}

TEST_F(ShortOfCoins, ForLivesBeforeALevel)
{
    StartAtHome(0);
    game().Tap("ButtonPlay");
    TapIn("preGame", "PlayButton");
    TakeOfferByWayOfStore("getMoreLives", "RefillLivesButton");
    EXPECT_EQ(lives(), 5);
    TapIn("preGame", "PlayButton");
    game().Until("game");
}

TEST_F(ShortOfCoins, ForLivesToTryAgain)
{
    StartAt(10);
    lives() = 0;
    game().Tap("PauseButton");
    TapIn("pause", "QuitButton");
    TapIn("levelQuitConfirmation", "ConfirmButton");
    TapIn("levelFailed", "TryAgainButton");
    TakeOfferByWayOfStore("getMoreLives", "RefillLivesButton");
    TapIn("levelFailed", "TryAgainButton");
    game().Play();
    // The refill brings the lives to 5, and the new try takes one.
    EXPECT_EQ(lives(), 4);
}

TEST_F(ShortOfCoins, TheLevelWaitsWhileTheStoreIsOpen)
{
    StartAt(12);
    // Freezing starts a second clock beside the level's own, and both must stop while the store is
    // open.
    level().UseFreezeTime(true);
    game().Tap("BuyButton");
    game().Until("store");
    EXPECT_TRUE(level().paused());

    // The gift of the store's video is a sequence that taps hurry, but they must not wake the level behind it.
    const FreezeTime& freeze = level().boosters().freezeTime();
    const float frozen = freeze.timeRemaining();
    const float time = level().timeRemaining();
    // Scrolls the store until the video's button can be tapped. The limit of 30 drags keeps a
    // missing button from looping forever; the tap that follows then fails instead.
    for (int drags = 0; drags < 30 && !game().CanTap("RewardedVideoButton"); ++drags) {
        game().Drag({10, 700}, {10, 550});
        game().Wait(1.5f);
    }
    game().Tap("RewardedVideoButton");
    game().Wait(TestAds::VIDEO_SECONDS + 0.5f);
    game().Tap("TestAds/CloseButton");
    // Spread over two seconds so that some fall into the gift's sequence and hurry it on.
    for (int taps = 0; taps < 4; ++taps) {
        game().Wait(0.5f);
        game().TapAt({270, 900});
    }
    game().Wait(4);
    TakeEventNames();
    EXPECT_EQ(EventNamed("rewardReceived")["rewardSource"], "storeRV");
    // Compared as equal floats, without the half second allowed elsewhere, because a paused level
    // may not advance at all.
    EXPECT_FLOAT_EQ(level().timeRemaining(), time);
    EXPECT_FLOAT_EQ(freeze.timeRemaining(), frozen);
    EXPECT_EQ(Time::timeScale(), 0);

    game().Until("store");
    game().Tap("CloseButton");
    game().Until("game");
    EXPECT_FALSE(level().paused());
    // Closing the store has to undo both the pause and the time scale of 0, or the level would
    // stay frozen.
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace rummage
