// The cards shuffle played by taps: its unlock and start popup, the tutorial run with its free continue, the collect
// and the cooldown until the next reset hour, a paid continue and a loss, kills in the middle of a run, the store for
// a continue that the coins do not cover, and the remote generic event.
#include "app/windows/ScreenManager.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/album/shuffle/CardsShuffleScreen.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <optional>

namespace rummage {
namespace {

using State = CardsShuffleScreen::State;
using Status = CardsShuffleStatus;

constexpr double HOUR = 3600;
/// In the Christmas event of the built-in schedule.
const DateTime CHRISTMAS = DateTime(2026, 12, 20, 12, 0, 0);

class CardsShufflePlay : public testing::Test {
protected:
    void Launch(int level, DateTime now = CHRISTMAS, Json remote = {})
    {
        DriverOptions options{.profile = PlayerAtLevel(level), .now = now};
        options.config = Json::Object({{"cardsShuffle.enabled", true}, {"cardsShuffle.minimumLevel", 5},
            {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}, {"starTournament.enabled", false},
            {"winStreak.enabled", false}, {"removeAdsSale.enabled", false}});
        options.remote = std::move(remote);
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static CardsShuffleManager& shuffle() { return CardsShuffleManager::instance(); }
    static ProfileCardsShuffle& saved() { return CardsShuffleManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    static void SetCoins(int amount)
    {
        Profile::instance().player().coins = amount;
        Profile::Save();
    }

    static CardsShuffleScreen* screen()
    {
        return dynamic_cast<CardsShuffleScreen*>(ScreenManager::instance().GetCurrentScreen());
    }
    static bool IsIn(State state) { return screen() && screen()->state() == state && screen()->IsInputEnabled(); }
    void WaitForState(State state)
    {
        game().WaitFor("the screen's state", [&] { return IsIn(state); });
    }

    /// From home, by the button, to the screen at rest.
    void OpenScreen(std::string_view name = "cardsShuffleChristmasScreen")
    {
        game().Home();
        game().Tap("CardsShuffleButton");
        game().WaitFor(name, [&] { return game().top() == name && screen() && screen()->state() > State::FADING_IN; });
    }

    /// From the intro at step 1 to the first cards.
    void StartRun()
    {
        WaitForState(State::IDLE_INTRO);
        game().Tap("PlayButton");
        WaitForState(State::IDLE_GAMEPLAY_CARDS_READY);
    }

    /// Turns a card; true when it gave a prize.
    bool Pick(int card = 1)
    {
        game().Tap("GameplayCard" + std::to_string(card));
        game().WaitFor(
            "the pick's outcome", [&] { return IsIn(State::IDLE_POISON) || IsIn(State::IDLE_GAMEPLAY_CARDS_READY); });
        return IsIn(State::IDLE_GAMEPLAY_CARDS_READY);
    }

    /// Picks until a poison card, from card `card`; false if the run got to its end first.
    bool PickUntilPoison(int card = 1)
    {
        while (saved().currentStep <= CardsShuffleManager::MAX_STEPS) {
            if (!Pick(card))
                return true;
        }
        return false;
    }

    /// Waits for a control to come into reach, as the bar of buttons rises, and taps it.
    void TapWhenThere(const std::string& name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    void Leave()
    {
        TapWhenThere("QuitButton");
        game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    }

private:
    std::optional<Driver> m_game;
};

TEST_F(CardsShufflePlay, TheTutorialRunCollectsThroughItsFreeContinueAndThenWaitsForTheResetHour)
{
    Launch(4);
    game().Home();
    EXPECT_EQ(shuffle().status(), Status::LOCKED);
    EXPECT_TRUE(game().IsVisible("CardsShuffleButton/UnlockContainer")) << "shown locked while its event runs";
    game().Play();
    game().Win();
    game().WaitFor("the start popup", [&] {
        if (game().top() == "game" && game().CanTap("ContinueButton"))
            TapWhenThere("ContinueButton");
        return game().top() == "cardsShuffleStart";
    });
    EXPECT_EQ(game().TextOf("TitleText01"), "Christmas Cards");
    game().Tap("StartButton");
    game().WaitFor("the screen", [&] { return game().top() == "cardsShuffleChristmasScreen"; });
    StartRun();
    EXPECT_TRUE(game().IsVisible("Tutorial02Container"));

    ASSERT_TRUE(Pick(2)) << "step 1 never poisons";
    ASSERT_TRUE(Pick(3)) << "the tutorial's step 2 never poisons";
    const int before = coins();
    ASSERT_FALSE(Pick(4)) << "the tutorial's step 3 always does";
    EXPECT_EQ(game().TextOf("ContinueButton/TextContainer/Label"), "Continue free");
    TapWhenThere("ContinueButton");
    WaitForState(State::IDLE_GAMEPLAY_CARDS_READY);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(game().IsVisible("CollectButton")) << "no collect right after a continue";
    const int removedAfterPoison = 4;
    game().Tap("GameplayCard" + std::to_string(removedAfterPoison));
    game().Wait(0.2f);
    EXPECT_EQ(screen()->state(), State::IDLE_GAMEPLAY_CARDS_READY) << "the removed card cannot be picked";
    ASSERT_TRUE(Pick(1));
    EXPECT_EQ(saved().currentStep, 4);

    const std::vector<Reward> collected = saved().rewardsCollected;
    ASSERT_FALSE(collected.empty());
    int coinsWon = 0;
    for (const Reward& reward : collected)
        coinsWon += reward.type == Reward::Type::COIN ? reward.amount : 0;
    TapWhenThere("CollectButton");
    game().Until("cardsShuffleQuit");
    EXPECT_TRUE(game().IsVisible("GrandPrizeContianer"));
    EXPECT_FALSE(game().IsVisible("cardsShuffleQuit/RewardContainerHolder"));
    Leave();
    EXPECT_EQ(coins(), before + coinsWon);
    EXPECT_EQ(saved().runningCount, 2);
    EXPECT_TRUE(saved().rewardsCollected.empty());
    EXPECT_EQ(shuffle().status(), Status::COOLDOWN);

    // Played at noon: the next run opens at 21:00, and the button counts down to it.
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + coinsWon) << "nothing is paid twice";
    EXPECT_TRUE(game().IsVisible("CardsShuffleButton/TimerText"));
    OpenScreen();
    WaitForState(State::IDLE_INTRO);
    EXPECT_TRUE(game().IsVisible("TimerText"));
    EXPECT_FALSE(game().IsVisible("PlayButton"));
    game().Skip(9 * HOUR);
    game().WaitFor("the next run", [&] { return game().CanTap("PlayButton"); });
    EXPECT_EQ(shuffle().status(), Status::ACTIVE);
    EXPECT_FALSE(game().IsVisible("TimerText"));
}

TEST_F(CardsShufflePlay, AKillMidRunResumesItAndAPaidContinueOrALossIsSettledOnce)
{
    Launch(10);
    game().Home();
    saved().runningCount = 2; // Past the tutorial run.
    Profile::Save();
    OpenScreen();
    StartRun();
    ASSERT_TRUE(PickUntilPoison());
    const int poisonedStep = saved().currentStep;
    const std::vector<Reward> atRisk = saved().rewardsCollected;

    // A kill on the poison comes back to it, with the prizes still at risk.
    game().Restart();
    OpenScreen();
    WaitForState(State::IDLE_POISON);
    EXPECT_EQ(saved().currentStep, poisonedStep);
    EXPECT_TRUE(game().IsVisible("LoseRewardsText01"));
    EXPECT_EQ(saved().rewardsCollected.size(), atRisk.size());

    // A continue paid, then a kill before the next pick: it is paid once and the pick is safe.
    SetCoins(1000);
    const int price = shuffle().GetCoinsPriceToContinue();
    EXPECT_GT(price, 0);
    TapWhenThere("ContinueButton");
    WaitForState(State::IDLE_GAMEPLAY_CARDS_READY);
    EXPECT_EQ(coins(), 1000 - price);
    game().Restart();
    OpenScreen();
    WaitForState(State::IDLE_GAMEPLAY_CARDS_READY);
    EXPECT_EQ(coins(), 1000 - price);

    // Leaving now would still lose the prizes, and the quit popup says so.
    TapWhenThere("CloseButton");
    game().Until("cardsShuffleQuit");
    EXPECT_TRUE(game().IsVisible("cardsShuffleQuit/RewardContainerHolder"));
    EXPECT_FALSE(game().IsVisible("GrandPrizeContianer"));
    game().Tap("ContinuetButton");
    WaitForState(State::IDLE_GAMEPLAY_CARDS_READY);

    // A kill while that safe pick's prize is shown keeps it once and goes on at the next step.
    const size_t kindsBefore = saved().rewardsCollected.size();
    game().Tap("GameplayCard2");
    game().Wait(0.3f);
    ASSERT_EQ(screen()->state(), State::CARD_CHOSEN);
    const std::vector<Reward> kept = saved().rewardsCollected;
    EXPECT_GE(kept.size(), kindsBefore);
    game().Restart();
    OpenScreen();
    game().WaitFor("the next step", [&] { return IsIn(State::IDLE_GAMEPLAY_CARDS_READY); });
    EXPECT_EQ(saved().currentStep, poisonedStep + 1);
    EXPECT_EQ(saved().rewardsCollected, kept);
    EXPECT_EQ(coins(), 1000 - price);

    // A loss: the quit popup lists what goes, and leaving grants nothing.
    if (IsIn(State::IDLE_GAMEPLAY_CARDS_READY)) {
        ASSERT_TRUE(PickUntilPoison());
    }
    const int coinsBefore = coins();
    const int runs = saved().runningCount;
    TapWhenThere("CloseButton");
    game().Until("cardsShuffleQuit");
    EXPECT_TRUE(game().IsVisible("cardsShuffleQuit/RewardContainerHolder"));
    EXPECT_TRUE(game().IsVisible("cardsShuffleQuit/Reward01"));
    EXPECT_FALSE(game().IsVisible("GrandPrizeContianer"));
    Leave();
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(saved().runningCount, runs + 1);
    EXPECT_TRUE(saved().rewardsCollected.empty());
}

TEST_F(CardsShufflePlay, AContinueThatTheCoinsDoNotCoverOpensTheStoreWhosePurchaseNamesTheRun)
{
    // From level 18 the starter sale runs, which the store offers over the run's screen as over the main screen.
    Launch(20);
    game().Home();
    saved().runningCount = 3;
    Profile::Save();
    OpenScreen();
    StartRun();
    ASSERT_TRUE(PickUntilPoison());
    SetCoins(0);
    TapWhenThere("ContinueButton");
    game().Until("store");
    EXPECT_FALSE(saved().didBoughtContinue);
    EXPECT_TRUE(game().IsVisible("store/SaleContainer")) << "the run's screen is one over which sales are offered";

    game().TakeEvents();
    game().Tap("CoinPack01/BuyButton");
    game().Wait(0.6f);
    game().Tap("TestStoreSheet/BuyButton");
    game().WaitFor("the purchase", [&] { return coins() > 0; });
    const Json events = game().TakeEvents();
    std::optional<Json> transaction;
    for (const Json& event : events.items()) {
        if (event["name"].asString() == "transaction")
            transaction = event["params"];
    }
    ASSERT_TRUE(transaction);
    EXPECT_EQ((*transaction)["cardsShuffleStep"], saved().currentStep);
    EXPECT_EQ((*transaction)["cardsShuffleNum"], 3);
    EXPECT_EQ((*transaction)["transactionSource"], "cardsShuffleChristmasScreen");
}

TEST_F(CardsShufflePlay, AScreenWithNoRunToShowLeadsBackHome)
{
    // A run that ends at 22:00 on the event's last day leaves no reset hour before its end.
    Launch(10, DateTime(2027, 1, 6, 22, 0, 0));
    game().Home();
    OpenScreen();
    StartRun();
    ASSERT_TRUE(Pick(1));
    TapWhenThere("CloseButton");
    game().Until("cardsShuffleQuit");
    Leave();
    game().WaitFor("the event's end of play", [] { return shuffle().status() == Status::OVER; });
    EXPECT_FALSE(game().IsVisible("CardsShuffleButton"));

    ScreenManager::instance().SetScreen(shuffle().GetCurrentScreenName(), {}, true);
    game().WaitFor("the way back home", [&] { return game().top() == "mainScreen"; });
}

TEST_F(CardsShufflePlay, TheRemoteGenericEventRunsOnTheGenericScreenWithItsOwnWeights)
{
    const Json remote = Json::Object({{"cardsShuffle",
        R"({"startTimeGeneric": "20270110000000", "endTimeGeneric": "20270124235959", "eventIdGeneric": "winterCards",
            "poisonWeightsGeneric": [0, 100]})"}});
    Launch(10, DateTime(2027, 1, 12, 12, 0, 0), remote);
    game().Home();
    game().WaitFor("the remote event", [&] { return game().IsVisible("CardsShuffleButton"); });
    EXPECT_EQ(saved().eventId, "winterCards");
    EXPECT_FALSE(saved().isHolidayType);
    saved().runningCount = 2;
    Profile::Save();
    OpenScreen("cardsShuffleGenericScreen");
    EXPECT_EQ(game().TextOf("TopBarPanel/Label"), "Card Shuffle");
    StartRun();
    ASSERT_TRUE(Pick(1));
    EXPECT_FALSE(Pick(1)) << "the remote weights poison every pick from step 2";
}

} // namespace
} // namespace rummage
