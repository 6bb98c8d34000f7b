/*
 * Plays the store's percentage sales end to end through a scripted game, and checks that what a
 * popup, tile or header promises is what the purchase brings. The tests set a player's level and
 * the time of start, then move the clock to reach the moments at which a sale opens, ends or gives
 * way to another. BuySmallestPack makes the purchases and hands back the coins received, so that
 * each caller can hold them against the bonus it expects. The managers are singletons, so their
 * state is read only after a Driver has been started.
 */
#include "app/windows/PopupManager.h"
#include "engine/templates/Templates.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/sales/storesales/seasonal/SeasonalStoreSaleManager.h"
#include "home/MainScreen.h"
#include "store/page/StorePopup.h"
#include "tests/scenarios/storesales/SaleScenario.h"

#include <cstdio>
#include <optional>

namespace rummage {
namespace {

// Friday at 13:00, when the weekend's sale is on: its date gives the saleId weekend_15012027, and
// the hour offsets of the round test count from it.
const DateTime FRIDAY(2027, 1, 15, 13);

bool IsGeneralSaleOn()
{
    return GeneralStoreSaleManager::instance().IsActive();
}

/// From the store tab; checks that the tile's figure is what arrives, and answers it.
int BuySmallestPack(Driver& game, const std::string& amountLabel)
{
    game.Wait(1.5f);
    // The pack may lie below the visible part of the list, so the list is dragged up by 240 at a
    // time until its button can be tapped. After 12 drags the loop gives up, and the purchase
    // below is tried regardless.
    for (int drags = 0; drags < 12 && !game.CanTap("CoinPack01/BuyButton"); ++drags) {
        game.Drag({270, 800}, {270, 560});
        game.Wait(1.5f);
    }
    // Read before buying, while the tile still shows the offer; the comma goes because
    // std::to_string writes none, so "1,300" is compared as "1300".
    std::string shown = game.TextOf("CoinPack01/" + amountLabel);
    std::erase(shown, ',');
    const int before = Coins();
    Buy(game, "CoinPack01/BuyButton");
    const int paid = Coins() - before;
    EXPECT_EQ(std::to_string(paid), shown);
    return paid;
}

TEST(GeneralStoreSale, IsAnnouncedOnceAfterALevelAndPaysItsBonus)
{
    Driver game({.profile = PlayerAtLevel(18), .now = FRIDAY});
    game.Home();
    ASSERT_TRUE(IsGeneralSaleOn());
    // A running sale is not enough for the popup to be due: at this point no level has been won
    // yet.
    EXPECT_FALSE(GeneralStoreSaleManager::instance().IsGoingToShowSalePopup());
    game.Play();
    game.Win();
    TapWhenThere(game, "ContinueButton");
    game.Until("generalStoreSalePopup");
    EXPECT_EQ(game.TextOf("PercentText"), "+30%");
    game.Tap("StartButton");

    // 1300 is a pack of 1000 with the promised 30% on top.
    EXPECT_EQ(BuySmallestPack(game, "NewAmountText"), 1300);
    EXPECT_EQ(LastTransaction(game)["saleId"], "weekend_15012027");
    EXPECT_FALSE(GeneralStoreSaleManager::instance().IsGoingToShowSalePopup());
}

/// Seconds in a clock that counts them, as "05:59:17"; none in a coarser one, as "1d 13h".
std::optional<int> CountedSeconds(const std::string& clock)
{
    int hours = 0, minutes = 0, seconds = 0;
    // "05:59:17" fills all three fields and gives (5 * 60 + 59) * 60 + 17 = 21557. "1d 13h" stops
    // at the "d" after one field, so the result is empty.
    if (std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
        return std::nullopt;
    return (hours * 60 + minutes) * 60 + seconds;
}

TEST(GeneralStoreSale, ItsPopupPromisesThePercentAndTheClockOfTheBonusThatTheStoreGives)
{
    // A case without a value for open reads the popup at once. The last one waits 14460 seconds,
    // which takes 20:00 on 1 January to 00:01 on the 2nd, just after the season's end, while the
    // popup is still up.
    const struct {
        DateTime now;
        std::string percent;
        const char* why;
        /// Seconds that the popup stays open before the player looks.
        double open = 0;
    } cases[] = {
        {FRIDAY, "30", "the weekend's sale alone, for its day"},
        {DateTime(2026, 12, 31, 10, 46), "50", "the midweek sale inside the winter season, which ends on 2 January"},
        {DateTime(2027, 1, 1, 20), "30", "the weekend's sale, which outlasts the season: its own once the season ends",
            4 * 3600 + 60},
    };
    for (const auto& [now, percent, why, open] : cases) {
        SCOPED_TRACE(why);
        Driver game({.profile = PlayerAtLevel(18), .now = now});
        game.Home();
        ASSERT_TRUE(IsGeneralSaleOn());
        game.Play();
        game.Win();
        TapWhenThere(game, "ContinueButton");
        game.Until("generalStoreSalePopup");
        if (open > 0) {
            game.Skip(open);
            game.Wait(2);
            ASSERT_EQ(game.top(), "generalStoreSalePopup") << "the sale that it announces runs on";
        }
        const std::string promised = game.TextOf("PercentText");
        const std::string clock = game.TextOf("TimerText");
        // The moment of reading is kept because the way to the store takes time, and that time
        // must be taken off the popup's countdown before the two clocks are compared.
        const DateTime seen = Clock::utcNow();
        game.Tap("StartButton");
        game.WaitFor("the store's sale header", [&] { return game.IsVisible("SaleHeader/TimerText"); });

        EXPECT_EQ(promised, "+" + percent + "%");
        EXPECT_NE(game.TextOf("SaleHeader/BonusText").find(percent + "%"), std::string::npos);
        const std::string storeClock = game.TextOf("SaleHeader/TimerText");
        const auto counted = CountedSeconds(clock);
        const auto storeCounted = CountedSeconds(storeClock);
        // Two counted clocks may differ by one second, for rounding. If either is coarse, the
        // texts must match exactly, so a counted clock against a coarse one fails.
        if (counted && storeCounted)
            EXPECT_NEAR(*counted - (Clock::utcNow() - seen).totalSeconds(), *storeCounted, 1) << clock;
        else
            EXPECT_EQ(clock, storeClock);
    }
}

// Walks one game through a week and more from FRIDAY, checking the manager and the home button
// together at each step. The offsets fall on Saturday 12:00 and 14:00, either side of the full
// day, then Monday 13:00, the next Friday 10:00, Saturday 11:00 and Sunday 10:00. The last two lie
// 23 hours apart, so the new sale is still inside its day. The steps must stay in ascending order,
// since the same game is carried forward.
TEST(GeneralStoreSale, RunsOnceInEachRoundThatItFitsInto)
{
    Driver game({.profile = PlayerAtLevel(18), .now = FRIDAY});
    game.Home();
    const struct {
        int hours;
        bool isOn;
        const char* why;
    } steps[] = {
        {23, true, "it lasts a day"},
        {25, false, "this round's has been had"},
        {72, false, "Monday's slot is switched off"},
        {165, false, "the midweek sale no longer fits"},
        {190, true, "next weekend's, from the moment that it is found"},
        {213, true, "for its whole day"},
    };
    for (const auto& [hours, isOn, why] : steps) {
        SkipTo(game, FRIDAY.AddHours(hours));
        EXPECT_EQ(IsGeneralSaleOn(), isOn) << why;
        EXPECT_EQ(game.IsVisible("GeneralStoreSaleButton"), isOn) << why;
    }
}

TEST(GeneralStoreSale, AConfiguredOneHidesTheWeeklyAndEndsAtItsPurchaseLimit)
{
    Driver game({.profile = PlayerAtLevel(18),
        .now = FRIDAY,
        .config = Json::Object({{"generalStoreSale.enabled", true}, {"generalStoreSale.startTime", "20270114"},
            {"generalStoreSale.endTime", "20270120"}, {"generalStoreSale.isGeneralStoreSaleLimitEnabled", true},
            {"generalStoreSale.generalStoreSaleLimit", 1}})});
    game.Home();
    game.Tap("GeneralStoreSaleButton");
    // 1400 and not the weekly sale's 1300, which shows that the configured sale is the one that
    // pays.
    EXPECT_EQ(BuySmallestPack(game, "NewAmountText"), 1400);
    game.Home();
    game.Wait(6);
    EXPECT_FALSE(IsGeneralSaleOn());
    // The saved figure counts down what is left: the limit of 1 is 0 after one purchase.
    EXPECT_EQ(game.SavedProfile()["generalStoreSale"]["purchasesLimit"].asInt(), 0);
}

TEST(SeasonalStoreSale, TakesThePlaceOfTheGeneralSaleUntilItsSeasonEnds)
{
    Driver game({.profile = PlayerAtLevel(18), .now = DateTime(2027, 1, 1, 13)});
    game.Home();
    ASSERT_TRUE(IsGeneralSaleOn());
    // The general sale is still active underneath; only its button gives way to the seasonal one.
    EXPECT_FALSE(game.IsVisible("GeneralStoreSaleButton"));
    EXPECT_EQ(StorePopup::GetCurrentPopup(), "storeWinter");
    game.Tap("SeasonalStoreSaleButton");
    EXPECT_EQ(BuySmallestPack(game, "NewAmountText"), 1500);
    EXPECT_EQ(LastTransaction(game)["saleSeasonalName"], "winter2026");
    game.Home();

    // Midnight is the end itself, so the season must already be gone at that instant and the
    // general sale must take over the button and the store.
    SkipTo(game, DateTime(2027, 1, 2));
    EXPECT_FALSE(game.IsVisible("SeasonalStoreSaleButton"));
    EXPECT_TRUE(game.IsVisible("GeneralStoreSaleButton"));
    EXPECT_EQ(StorePopup::GetCurrentPopup(), "store");
}

TEST(SeasonalStoreSale, ADeviceClockSetBackDoesNotHoldBackTheNextSeason)
{
    const DateTime valentines(2027, 2, 12);
    Driver game({.profile = PlayerAtLevel(18), .now = valentines.AddHours(-2)});
    game.Home();
    ASSERT_FALSE(SeasonalStoreSaleManager::instance().IsActive());
    // With the device six hours behind, 00:30 on 12 February reads as 18:30 on the 11th, so a
    // start judged by that clock would still lie ahead.
    SetDeviceClockBack(game, 6 * HOUR);
    SkipTo(game, valentines.AddHours(0.5));
    game.Wait(61);
    EXPECT_TRUE(SeasonalStoreSaleManager::instance().IsActive());
}

TEST(SeasonalStoreSale, EverySeasonOfTheNextTenYearsOpensInItsOwnDress)
{
    Driver game({.profile = PlayerAtLevel(12)});
    game.Home();
    const SeasonalStoreSaleManager& sale = SeasonalStoreSaleManager::instance();
    DateTime lastEnd = Clock::utcNow();
    // Taken by reference, since currentSale() is compared below with the address of this very
    // element. The list has to be in order of time, as the clock is moved forward from one season
    // to the next.
    for (const SeasonalStoreSaleProperties& season : sale.sales()) {
        EXPECT_LT(season.startTime - lastEnd, TimeSpan::FromDays(110)) << season.id;
        lastEnd = season.endTime;
        // One hour into the season, measured from the present so that the time spent in earlier
        // rounds does not add up.
        game.Skip((season.startTime.AddHours(1) - Clock::utcNow()).totalSeconds());
        game.Step(3);
        ASSERT_TRUE(sale.IsActive()) << season.id;
        EXPECT_EQ(sale.currentSale(), &season);
        EXPECT_TRUE(game.IsVisible("SeasonalStoreSaleButton")) << season.id;
        EXPECT_TRUE(Templates::Exists(season.bottomBarButtonPath)) << season.id;
        StorePopup::Open();
        EXPECT_EQ(game.top(), season.storePopupName);
        PopupManager::instance().Close();
    }
    // Without this a list that stops early would pass, as the loop only sees the seasons that
    // exist.
    EXPECT_GE(lastEnd.year(), 2037);
}

} // namespace
} // namespace rummage
