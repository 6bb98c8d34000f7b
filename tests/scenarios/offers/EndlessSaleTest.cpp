/*
 * Runs the weekend endless sale against a controlled clock, from its unlock through its free and
 * bought steps to the last one. Each `Driver` gets a level, a time and, where needed, a save
 * holding the window and the steps already taken; the tests then skip in time, tap the first
 * element of the path, and read the manager's status, count and dates. The coin balance is
 * compared before and after, and again after a restart, so that a reward paid twice would show.
 */
#include "base/JSONUtils.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "home/HomePanel.h"
#include "tests/scenarios/offers/OfferSaleScenario.h"

namespace rummage {
namespace {

/// A Saturday inside the window that runs from Friday 2026-12-25 11:00 to Monday 2026-12-28 11:00 UTC.
const DateTime SATURDAY = DateTime(2026, 12, 26, 12, 0, 0);
const DateTime WINDOW_START = DateTime(2026, 12, 25, 11, 0, 0);
const DateTime WINDOW_END = DateTime(2026, 12, 28, 11, 0, 0);
const std::string NEXT_STEP = "SaleElement1/EndlessSaleElement/PriceButton";

EndlessSaleManager& Sale()
{
    return EndlessSaleManager::instance();
}

/// A player past the sale's level, with `collected` steps of this window taken.
DriverOptions Player(int collected = 0, DateTime now = SATURDAY)
{
    Json profile = PlayerAtLevel(25);
    // The count is saved together with the start and end of its window, since progress belongs to
    // one window only. With no steps taken nothing is saved, and the manager works out the window
    // from `now`.
    if (collected > 0) {
        profile.Set("endlessSale",
            Json::Object({{"itemsCollected", collected}, {"startTime", JSONUtils::EncodeDate(WINDOW_START)},
                {"endTime", JSONUtils::EncodeDate(WINDOW_END)}, {"usingUTC", true}}));
    }
    return {.profile = profile, .now = now};
}

void OpenPopup(Driver& game)
{
    TapWhenThere(game, "EndlessSaleButton");
    game.Until("endlessSale");
}

/// Takes the next step from the open popup, and waits for the path to move on.
void TakeStep(Driver& game)
{
    TapWhenThere(game, NEXT_STEP);
    game.Wait(3);
}

// Rewards of other types add nothing, because the result is compared with the coin balance alone.
int RewardCoins(const std::vector<Reward>& rewards)
{
    int coins = 0;
    for (const Reward& reward : rewards)
        coins += reward.type == Reward::Type::COIN ? reward.amount : 0;
    return coins;
}

TEST(EndlessSale, UnlocksAtItsLevelRunsFromFridayToMondayAndOpensOnceADayAfterAWin)
{
    // The clock stands at Friday 08:00, so the win unlocks the sale without starting it. The
    // status goes from LOCKED to OVER, which covers the hours before a window as well as those
    // after it.
    Driver game({.profile = PlayerAtLevel(23), .now = WINDOW_START.AddHours(-3)});
    game.Home();
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::LOCKED);
    game.Play();
    game.Win();
    game.Home();
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::OVER) << "unlocked, but before Friday 11:00";
    EXPECT_FALSE(game.IsVisible("EndlessSaleButton"));
    EXPECT_EQ(Sale().startTime(), WINDOW_START);

    SkipTo(game, WINDOW_START);
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::ACTIVE);
    EXPECT_NEAR(Sale().timeRemaining().totalHours(), 72, 0.1);
    // The Friday lies in ISO week 52, and the year 2026 follows the week.
    EXPECT_EQ(Sale().startDateID(), "522026");
    EXPECT_TRUE(game.IsVisible("endlessSale")) << "the player has won a level in this run";
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("endlessSale")) << "once a day";
    EXPECT_TRUE(game.IsVisible("EndlessSaleButton"));

    SkipTo(game, WINDOW_START.AddDays(1));
    EXPECT_TRUE(game.IsVisible("endlessSale"));
    game.Back();
    // The end is exclusive: at Monday 11:00 sharp the button is gone and the start has already
    // moved on to Friday 2027-01-01.
    SkipTo(game, WINDOW_END);
    EXPECT_FALSE(game.IsVisible("EndlessSaleButton"));
    EXPECT_EQ(Sale().startTime(), WINDOW_START.AddDays(7));
}

TEST(EndlessSale, AtMondayElevenSharpTheNextWindowIsTheComingFridays)
{
    Driver game(Player(0, WINDOW_END));
    game.Home();
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::OVER);
    EXPECT_EQ(Sale().startTime(), DateTime(2027, 1, 1, 11, 0, 0));
    // 2027-01-01 belongs to week 53 of the ISO year 2026, so an ID built from the ISO year would
    // read "532026" instead.
    EXPECT_EQ(Sale().startDateID(), "532027") << "the ISO week with the calendar year of its start";
    EXPECT_EQ(Sale().timeRemaining(), TimeSpan::ZERO);
}

TEST(EndlessSale, ItsLinkOpensThePopupWhileTheSaleRuns)
{
    DriverOptions options = Player();
    options.link = "rummage://endless_sale";
    Driver game(options);
    game.Until("endlessSale");
    EXPECT_TRUE(game.IsVisible("SaleElement1"));
}

TEST(EndlessSale, ItsLinkIsAPopupDueAtHomeOnlyWhereItOpensOne)
{
    DriverOptions options = Player();
    options.offline = true;
    Driver game(options);
    game.Home();
    ASSERT_TRUE(Sale().isUnlocked());
    ASSERT_EQ(Sale().status(), EndlessSaleStatus::OFFLINE);
    HomePanel& panel = HomePanel::instance();
    // Returns how many due popups the link adds. Taking the difference leaves out popups that are
    // due for other reasons, and the request is cleared afterwards so that the second call starts
    // from the same state as the first.
    const auto dueWithLink = [&panel] {
        const int due = panel.CountAutoPopupsToShow();
        panel.requests().Set("show", std::string("endless_sale"));
        const int withLink = panel.CountAutoPopupsToShow();
        panel.requests().Set("show", std::string());
        return withLink - due;
    };
    EXPECT_EQ(dueWithLink(), 0) << "without the clock the link opens nothing, and must not hold the play button back";

    game.SetOnline(true);
    // Being online is not enough at once: the status has to leave OFFLINE first, and the link
    // counts only while the sale is ACTIVE.
    game.WaitFor("the sale to run", [] { return Sale().status() == EndlessSaleStatus::ACTIVE; });
    EXPECT_EQ(dueWithLink(), 1);
}

TEST(EndlessSale, FreeStepsPayAtOnceAndABoughtStepIsCreditedOnce)
{
    Driver game(Player());
    game.Home();
    OpenPopup(game);
    int coins = Coins();
    for (int step = 1; step <= 3; ++step) {
        // Steps 1 to 3 are free, so one tap takes each and no store sheet is confirmed.
        coins += RewardCoins(Sale().GetRewards(step));
        TakeStep(game);
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Sale().itemsCollected(), 3);

    // Step 4 is the first one for sale and pays 1200 coins. The transaction's slot is the step's
    // number counted from 1.
    TapAndSettle(game, NEXT_STEP);
    TapWhenThere(game, "TestStoreSheet/BuyButton");
    game.Wait(3);
    EXPECT_EQ(Sale().itemsCollected(), 4);
    EXPECT_EQ(Coins(), coins + 1200);
    EXPECT_EQ(LastTransaction(game)["transactionSlot"], 4);

    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().itemsCollected(), 4);
    EXPECT_EQ(Coins(), coins + 1200);
}

TEST(EndlessSale, AStepWhosePaymentClearsAtTheNextStartIsTakenThen)
{
    Driver game(Player(3));
    game.Home();
    OpenPopup(game);
    ExpectDeferredStepCreditedAtNextStart(
        game, NEXT_STEP, [] { return Sale().itemsCollected(); }, 1200);
}

TEST(EndlessSale, TheLastStepClosesThePathUntilTheNextWindow)
{
    // Of 81 steps 78 are taken, which leaves 79, 80 and 81. That is why no fourth element is
    // shown, and why three calls of `TakeStep` finish the path.
    Driver game(Player(78));
    game.Home();
    OpenPopup(game);
    EXPECT_FALSE(game.IsVisible("SaleElement4"));
    TakeStep(game);
    TakeStep(game);
    EXPECT_FALSE(Sale().freeItemAvailable()) << "step 81 is free but never announced";
    TakeStep(game);
    EXPECT_FALSE(game.IsVisible("endlessSale"));
    EXPECT_EQ(Sale().itemsCollected(), 81);
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::OVER);

    // Four days after Monday 2026-12-28 11:00 is Friday 2027-01-01 11:00, the first instant of the
    // next window. The sale already runs then, and its count is back at 0.
    SkipTo(game, WINDOW_END.AddDays(4));
    EXPECT_EQ(Sale().status(), EndlessSaleStatus::ACTIVE);
    EXPECT_EQ(Sale().itemsCollected(), 0);
}

} // namespace
} // namespace rummage
