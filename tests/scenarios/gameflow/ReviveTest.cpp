/*
 * Plays a level up to the offer that follows when time runs out or the tray is full, and answers
 * it with coins, a video, a free revive, a sale or a refusal. The fixture pins prices and rewards
 * by config, and its helpers bring up an offer and drop the events that led to it. A test then
 * taps, checks the level's state and compares the events that its answer caused. Taking the event
 * names comes before each use of EventNamed, so keep that order when adding checks.
 */
#include "gameflow/revive/ReviveOfferPopup.h"
#include "level/board/Board.h"
#include "level/collector/Collector.h"
#include "level/stats/LevelStats.h"
#include "platform/ads/TestAds.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Revives : public GameScreenTest {
protected:
    // A test's own keys are laid over these defaults and win where both name one: the free revive
    // is off here, and the test of free revives turns it on.
    void Start(const Json& config = {})
    {
        Json all = Json::Object({{"game.isFreeOOTandOOSEnabled", false}, {"game.revive.priceIt1", 100},
            {"game.revive.priceIt2", 200}, {"game.revive.timeToAddIt1", 40},
            {"game.revive.lightningRewardAmountIt2", 2}, {"game.revive.rewardedVideoGoalsRemainingTimeAdded", 25},
            {"ads.rewardedVideo.showToDeclinedTargetedAdsUsers", true}});
        StartAt(10, all.SetAll(config));
    }

    // The events up to the offer are thrown away, so that the exact lists in the tests hold just
    // what the answer to the offer causes.
    void RunOutOfTime(std::string_view offer = "timeUp")
    {
        level().CheatTimeUp();
        game().Until(offer);
        game().TakeEvents();
    }

    void FillTray(std::string_view offer = "collectorFull")
    {
        game().FillTray();
        game().Until(offer);
        game().TakeEvents();
    }

    // The length of the wait decides the outcome: closed after 1 second the video counts as
    // abandoned, after VIDEO_SECONDS + 1 it pays. The steps at the end let the result reach the
    // offer before a test looks at it.
    void WatchVideo(float seconds)
    {
        game().WaitFor("a video", [&] { return game().CanTap("RewardedVideoButton"); });
        game().Tap("RewardedVideoButton");
        game().Wait(seconds);
        game().Tap("CloseButton");
        game().Step(5);
    }

    /// The events of the level's road, without those of the ads library.
    std::vector<std::string> TakeRoadEvents()
    {
        std::vector<std::string> names = TakeEventNames();
        std::erase_if(names, [](const std::string& name) { return name.starts_with("ad") && name != "adStarted"; });
        return names;
    }

    // Returns a reference, so that assigning to coins() in a test changes the profile itself.
    static Balance& coins() { return Profile::instance().player().coins; }
};

TEST_F(Revives, CoinsBuyTimeAndThenRoomAndBoltsAtTheNextPrice)
{
    Start();
    // Exactly the first price of 100 plus the second of 200, which is why the saved balance must
    // end at 0.
    coins() = 300;
    RunOutOfTime();
    game().Tap("BuyButton");
    EXPECT_EQ(level().state(), Level::State::GAME_ON);
    // One second above the 40 configured; the other tests expect the same extra second, 26 for 25
    // and 51 for 50.
    EXPECT_NEAR(level().timeRemaining(), 41, 0.5f);
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("transaction", "powerUpUsed", "levelOutOfTime"));
    const Json transaction = EventNamed("transaction");
    EXPECT_EQ(transaction["productsSpent"]["items"][0]["item"]["itemAmount"], 100);
    std::vector<std::string> keys;
    for (const auto& [key, value] : transaction.members())
        keys.push_back(key);
    // With fewer than nine keys this would pad the list with empty names, and the comparison below
    // would fail as it should.
    keys.resize(9); // the parameters that every event carries follow
    EXPECT_THAT(keys,
        ElementsAre("transactionName", "transactionType", "productsReceived", "productsSpent", "transactionSource",
            "randomGroupIdentifier", "isConnected", "productName", "LTV"));
    EXPECT_EQ(EventNamed("levelOutOfTime")["levelOutOfTimeResult"], "Purchase");

    FillTray();
    EXPECT_THAT(game().TextOf("BuyButton"), HasSubstr("200"));
    // Board and tray are counted together because the revive moves the tray's items back. The
    // board must later hold this sum plus the 2 of lightningRewardAmountIt2.
    const int items = level().board().count() + level().collector().count();
    const float time = level().timeRemaining();
    game().Tap("BuyButton");
    EXPECT_EQ(level().collector().count(), 0);
    EXPECT_NEAR(level().timeRemaining(), time, 0.5f);
    EXPECT_EQ(game().SavedProfile()["player"]["coins"], 0);
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("transaction", "powerUpUsed", "levelOutOfSpace"));
    EXPECT_EQ(EventNamed("transaction")["productsReceived"]["items"][1]["item"]["itemAmount"], 2);
    game().Wait(2);
    EXPECT_EQ(level().board().count(), items + 2);
}

TEST_F(Revives, AnEarlyTapBuysNothingAndTooFewCoinsOpenTheStore)
{
    Start();
    coins() = 100;
    level().CheatTimeUp();
    game().WaitFor("the offer", [&] { return game().top() == "timeUp"; });
    // The click goes straight to the popup the moment it is on top, without the wait for a
    // tappable button. The 100 coins would cover the price, so an unchanged balance shows that the
    // click was ignored.
    PopupManager::instance().GetCurrentPopup()->OnClick("BuyButton");
    EXPECT_EQ(coins(), 100);

    // One coin below the price leads to the store, and one more coin buys the revive from the same
    // offer.
    coins() = 99;
    TapIn("timeUp", "BuyButton");
    TapIn("store", "CloseButton");
    coins() = 100;
    TapIn("timeUp", "BuyButton");
    EXPECT_EQ(level().state(), Level::State::GAME_ON);
}

TEST_F(Revives, AVideoRevivesOnlyWhenWatchedAndUntilNoneIsLeft)
{
    Start();
    // Two videos for the whole level: one goes to the time, one to the tray, and the last offer
    // has no video panel. The abandoned and the failed one below must not use up the count.
    Profile::instance().advertisement().ootRVCounterLeftPerLevel = 2;
    RunOutOfTime();
    WatchVideo(1);
    EXPECT_TRUE(game().IsVisible("BuyButton")) << "abandoned";

    game().WaitFor("a video", [&] { return game().CanTap("RewardedVideoButton"); });
    // Makes the video fail to show. It is shared state, so it has to be switched off again before
    // the next video.
    TestAds::faults().show = true;
    game().Tap("RewardedVideoButton");
    game().Wait(1);
    EXPECT_TRUE(game().IsVisible("BuyButton")) << "never started";
    TestAds::faults().show = false;

    // Drops what the two failed tries reported, so the list below starts with the video that is
    // watched.
    game().TakeEvents();
    WatchVideo(TestAds::VIDEO_SECONDS + 1);
    EXPECT_NEAR(level().timeRemaining(), 26, 0.5f);
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("adStarted", "powerUpUsed", "levelOutOfTime"));
    EXPECT_EQ(EventNamed("adStarted")["adName"], "OOT");
    EXPECT_EQ(EventNamed("powerUpUsed")["powerUpName"], "outOfTimeRewardedVideo");
    EXPECT_EQ(EventNamed("levelOutOfTime")["levelOutOfTimeResult"], "RewardedVideo");
    EXPECT_EQ(EventNamed("levelOutOfTime")["levelTimeUps"], 1);
    EXPECT_EQ(level().stats().videoTotalTimeAdded, 25);

    FillTray();
    EXPECT_THAT(game().TextOf("BuyButton"), HasSubstr("100")) << "a video does not raise the price";
    WatchVideo(TestAds::VIDEO_SECONDS + 1);
    EXPECT_EQ(level().collector().count(), 0);
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("adStarted", "powerUpUsed", "levelOutOfSpace"));
    EXPECT_EQ(EventNamed("adStarted")["adName"], "OOS");
    EXPECT_EQ(EventNamed("powerUpUsed")["levelCollectorItems"], 7);

    RunOutOfTime();
    EXPECT_FALSE(game().IsVisible("RewardedVideoPanel"));
}

TEST_F(Revives, OneIsFreeOfEitherKind)
{
    // Each round starts a new level and so gets its own free revive. The time-up that follows in
    // the same level must cost the first price of 100, as a free revive does not raise it.
    for (const bool isTimeUp : {true, false}) {
        Start(Json::Object({{"game.isFreeOOTandOOSEnabled", true}, {"game.freeOOTValue", 50}}));
        isTimeUp ? RunOutOfTime("timeUpFreePopup") : FillTray("collectorFullFreePopup");
        // The back key must not dismiss the free offer; otherwise the tap on its button would find
        // nothing.
        game().Back();
        game().Tap("FreeButton");
        EXPECT_EQ(level().state(), Level::State::GAME_ON);
        EXPECT_THAT(TakeRoadEvents(), ElementsAre("powerUpUsed", isTimeUp ? "levelOutOfTime" : "levelOutOfSpace"));
        EXPECT_EQ(EventNamed("powerUpUsed")["powerUpName"], isTimeUp ? "outOfTimeFree" : "clearCollectorFree");
        // For the tray the first half is already true and the time is not looked at; for the time
        // it is 50 plus the extra second.
        EXPECT_TRUE(!isTimeUp || std::abs(level().timeRemaining() - 51) < 0.5f);
        RunOutOfTime();
        EXPECT_THAT(game().TextOf("BuyButton"), HasSubstr("100"));
    }
}

TEST_F(Revives, GivingUpShowsTheLossesAndEndsTheLevelBeforeTheOfferIsReported)
{
    Start();
    RunOutOfTime();
    game().Tap("CloseButton");
    game().Wait(0.5f);
    EXPECT_TRUE(game().IsVisible("LostItemsPanel"));
    EXPECT_EQ(game().top(), "timeUp");
    // The first close showed the losses over the same offer, and this second one gives up. Further
    // down, two presses of the back key go the same way.
    game().Tap("CloseButton");
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("levelEnded", "levelOutOfTime"));
    EXPECT_EQ(EventNamed("levelEnded")["levelResult"], "defeatOutOfTime");
    EXPECT_EQ(EventNamed("levelOutOfTime")["levelOutOfTimeResult"], "decline");

    TapIn("levelFailed", "TryAgainButton");
    game().Play();
    FillTray();
    game().Back();
    game().Back();
    EXPECT_THAT(TakeRoadEvents(), ElementsAre("levelEnded", "levelOutOfSpace"));
    EXPECT_EQ(EventNamed("levelEnded")["levelResult"], "defeatCollectorFull");
    EXPECT_EQ(game().top(), "levelFailed");
}

TEST_F(Revives, FailedAttemptsAddABonusThatDropsIntoTheSum)
{
    Start(Json::Object({{"timeUpExtraTime.initialAttempt", 3}, {"timeUpExtraTime.secondsToAdd", 5}}));
    coins() = 100;
    // The expected bonus is 10 seconds, two steps of secondsToAdd. The text first shows the plain
    // 40 and after the animation 50, and the clock gets the full sum.
    Profile::instance().progress().attempts = 4;
    RunOutOfTime();
    EXPECT_EQ(game().TextOf("ExtraTimeText"), "+40 s");
    game().Wait(2);
    EXPECT_EQ(game().TextOf("ExtraTimeText"), "+50 s");
    game().Tap("BuyButton");
    EXPECT_NEAR(level().timeRemaining(), 51, 0.5f);
}

TEST_F(Revives, HoldingTheBackgroundShowsTheBoardAndATapThereDoesNotGiveUp)
{
    Start();
    RunOutOfTime();
    game().TapAt({270, 1160});
    EXPECT_FALSE(game().IsVisible("LostItemsPanel"));
    // A drag keeps the finger down while it moves, so it counts as one hold with a duration, where
    // the short tap above must leave the offer as it was.
    game().Drag({100, 1160}, {440, 1160});
    EXPECT_EQ(level().stats().holdBoardCount, 1);
    EXPECT_GT(level().stats().holdBoardTotalTime, 0);
    game().Wait(0.5f);
    EXPECT_TRUE(game().IsVisible("BuyButton"));
}

TEST_F(Revives, ASaleRevivesAndAnyOtherProductDoesNot)
{
    Start();
    RunOutOfTime();
    // The order matters: after the coin pack the second round waits for the offer again, which
    // proves that it is still open. The bundle then revives.
    for (const char* product : {"coinPack01", "beginnerBundle"}) {
        game().Until("timeUp");
        PopupManager::instance().GetPopup<ReviveOfferPopup>("timeUp")->Buy(product, {});
        game().WaitFor("the store's sheet", [&] { return game().CanTap("TestStoreSheet/BuyButton"); });
        game().Wait(1);
        game().Tap("TestStoreSheet/BuyButton");
        game().Until("purchaseFeedback");
        PopupManager::instance().GetCurrentPopup()->Close(false);
    }
    EXPECT_NEAR(level().timeRemaining(), 41, 0.5f);
    // Called for its effect on EventNamed; the names themselves are not compared here.
    TakeEventNames();
    EXPECT_EQ(EventNamed("levelOutOfTime")["levelOutOfTimeResult"], "BannerBeginnerBundle");
}

} // namespace
} // namespace rummage
