/*
 * Drives the custom endless sale from unlock to last step and checks how its editions follow one
 * another on the calendar. `Player` writes a save that may already name an edition and a count of
 * steps, the `Driver` supplies clock, country and configuration, and the tests read the outcome
 * from the manager, the profile and the screen. `TakeStep` and `BuyStep` both act on the first
 * element of the path and wait for the path to move on, so they can be called in a row.
 */
#include "base/JSONUtils.h"
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/scenarios/offers/OfferSaleScenario.h"

namespace rummage {
namespace {

using Status = CustomEndlessSaleStatus;

/// The driver's first day lies in the edition "snowdayPath", 2026-12-12 11:00 to 2026-12-19 11:00 UTC.
const DateTime SNOWDAY_END = DateTime(2026, 12, 19, 11, 0, 0);
/// "northernLights", for the United States, Canada and Britain only, follows until 2026-12-24 11:00.
const DateTime NORTHERN_LIGHTS_DAY = DateTime(2026, 12, 20, 12, 0, 0);
// The next step is the first element of the path whichever number it has, so this one name serves
// all six steps.
const std::string NEXT_STEP = "SaleElement1/CustomEndlessSaleElement/PriceButton";

CustomEndlessSaleManager& Sale()
{
    return CustomEndlessSaleManager::instance();
}

/// The right side has room for its button, and no other sale's popup takes its turn at home: the coin sale of
/// midweek and weekends would, depending on the frame at which that sale last looked at the calendar.
Json RoomOnTheRight()
{
    return Json::Object({{"flashSale.enabled", false}, {"removeAdsSale.enabled", false},
        {"generalStoreSale.midweekEnabled", false}, {"generalStoreSale.weekendEnabled", false}});
}

/// A player past the sale's level, who has taken `collected` steps of the edition `saleID`.
DriverOptions Player(const std::string& saleID = "", int collected = 0)
{
    Json profile = PlayerAtLevel(30);
    // An empty ID leaves the sale out of the save, and `collected` is then ignored.
    if (!saleID.empty()) {
        profile.Set("customEndlessSale",
            Json::Object({{"currentSaleID", saleID}, {"itemsCollected", collected}, {"currentSaleTemplate", "0"}}));
    }
    return {.profile = profile, .config = RoomOnTheRight()};
}

void OpenPopup(Driver& game)
{
    TapWhenThere(game, "CustomEndlessSaleButton");
    game.Until("customEndlessSale");
}

// A free step is done with one tap, while `BuyStep` must also confirm in the store sheet. Using
// the wrong one of the two for a step would leave it untaken or wait for a sheet that does not
// come.
void TakeStep(Driver& game)
{
    TapWhenThere(game, NEXT_STEP);
    game.Wait(3);
}

void BuyStep(Driver& game)
{
    TapWhenThere(game, NEXT_STEP);
    TapWhenThere(game, "TestStoreSheet/BuyButton");
    game.Wait(3);
}

TEST(CustomEndlessSale, UnlocksAtItsLevelOpensOnceADayAfterAWinAndFollowsTheCalendar)
{
    Driver game({.profile = PlayerAtLevel(28), .config = RoomOnTheRight()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::LOCKED);
    EXPECT_FALSE(game.IsVisible("CustomEndlessSaleButton"));

    EXPECT_TRUE(OpensAfterAWin(game, "customEndlessSale"));
    EXPECT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().currentSale()->id, "snowdayPath");
    EXPECT_EQ(Profile::instance().customEndlessSale().currentSaleTemplate, "0") << "fixed as its popup opened";
    // The edition ends on 2026-12-19 at 11:00, so 95 hours remaining puts the driver's clock at
    // about 2026-12-15 12:00.
    EXPECT_NEAR(Sale().timeRemaining().totalHours(), 95, 0.1);
    game.Home();
    EXPECT_TRUE(game.IsVisible("CustomEndlessSaleButton"));
    EXPECT_FALSE(OpensAfterAWin(game, "customEndlessSale")) << "once a day";

    // This is the day after the first opening, so the popup is due at home once more.
    SkipTo(game, DateTime(2026, 12, 16, 12, 0, 0));
    // The midweek coin sale begins at the same hour, and the chain may come to it first.
    if (game.top() == "generalStoreSalePopup") {
        game.Back();
        game.Wait(2);
    }
    EXPECT_TRUE(game.IsVisible("customEndlessSale"));
    game.Back();
    SkipTo(game, SNOWDAY_END);
    EXPECT_EQ(Sale().status(), Status::ACTIVE) << "its last instant still sells";
    // The end is inclusive, and the change comes one second later. The saved template is empty
    // again because the new edition's popup has not opened yet.
    SkipTo(game, SNOWDAY_END.AddSeconds(1));
    EXPECT_EQ(Sale().currentSale()->id, "northernLights") << "the next edition is taken at once";
    EXPECT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Profile::instance().customEndlessSale().currentSaleTemplate, "");
}

TEST(CustomEndlessSale, SixStepsAreTakenInTurnAndEachPurchaseIsCreditedOnce)
{
    Driver game(Player());
    game.Home();
    OpenPopup(game);
    int coins = Coins();
    BuyStep(game);
    coins += 600;
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Sale().itemsCollected(), 1);
    const Json transaction = LastTransaction(game);
    EXPECT_EQ(transaction["saleName"], "customEndlessSaleTemplate0");
    // The ID is the edition's start date, 2026-12-12, with the year last.
    EXPECT_EQ(transaction["saleId"], "12122026");
    EXPECT_EQ(transaction["saleSeasonalName"], "snowdayPath");

    TakeStep(game);
    coins += 300;
    EXPECT_EQ(Coins(), coins);
    game.Restart();
    game.Home();
    EXPECT_EQ(Sale().itemsCollected(), 2);
    EXPECT_EQ(Coins(), coins);

    OpenPopup(game);
    EXPECT_FALSE(game.IsVisible("SaleElement5")) << "four steps are left";
    // Odd steps are bought and even ones are free. Steps 3 and 5 pay 1300 and 2100 coins, steps 4
    // and 6 pay 500 and 1000, which makes 4900.
    for (int step = 3; step <= 6; ++step)
        step % 2 ? BuyStep(game) : TakeStep(game);
    EXPECT_FALSE(game.IsVisible("customEndlessSale")) << "the last step closes it";
    EXPECT_EQ(Sale().itemsCollected(), 6);
    EXPECT_EQ(Coins(), coins + 1300 + 500 + 2100 + 1000);
    EXPECT_EQ(Sale().status(), Status::NON_ACTIVE);
    EXPECT_FALSE(game.IsVisible("CustomEndlessSaleButton"));
}

TEST(CustomEndlessSale, AStepWhosePaymentClearsAtTheNextStartIsTakenThen)
{
    // Two steps are taken, so the next is step 3, a bought one worth 1300 coins.
    Driver game(Player("snowdayPath", 2));
    game.Home();
    OpenPopup(game);
    ExpectDeferredStepCreditedAtNextStart(
        game, NEXT_STEP, [] { return Sale().itemsCollected(); }, 1300);
}

TEST(CustomEndlessSale, APopupLeftOpenPastItsEditionClosesHavingTakenNothingOfTheNext)
{
    // The save starts with one step taken, so the 0 at the end shows that the next edition does
    // not inherit the old progress.
    Driver game(Player("snowdayPath", 1));
    game.Home();
    SkipTo(game, SNOWDAY_END.AddSeconds(-30));
    OpenPopup(game);
    SkipTo(game, SNOWDAY_END.AddSeconds(5));
    game.Wait(3);
    ASSERT_EQ(Sale().currentSale()->id, "northernLights");
    EXPECT_FALSE(game.IsVisible("customEndlessSale"));
    EXPECT_EQ(Sale().itemsCollected(), 0);
    EXPECT_EQ(Profile::instance().customEndlessSale().currentSaleID, "northernLights");
}

TEST(CustomEndlessSale, ItsCountryFilterAndWarmUpLinkChooseTheEdition)
{
    struct Case {
        std::string country;
        DateTime now;
        std::string saleID;
        int collected;
        Status status;
    };
    const Case cases[] = {
        {"CA", NORTHERN_LIGHTS_DAY, "northernLights", 2, Status::ACTIVE},
        // Until the country is known, the edition that the save names is neither replaced nor started again.
        {"", NORTHERN_LIGHTS_DAY, "northernLights", 2, Status::ACTIVE},
        {"FR", NORTHERN_LIGHTS_DAY, "newYearParty", 0, Status::NON_ACTIVE},
        {"US", DateTime(2027, 1, 16, 12, 0, 0), "warmWinter", 0, Status::NON_ACTIVE},
    };
    // Each case starts a new driver from a save with two steps of "northernLights". A count of 2
    // therefore means that the saved edition was kept, and 0 that another one replaced it. France
    // is outside that edition's countries, so on the same day its player is moved on to
    // "newYearParty", which is not active.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.country + " " + test.now.ToIso8601());
        DriverOptions options = Player("northernLights", 2);
        options.country = test.country;
        options.now = test.now;
        Driver game(options);
        game.Home();
        EXPECT_EQ(Sale().status(), test.status);
        EXPECT_EQ(Profile::instance().customEndlessSale().currentSaleID, test.saleID);
        EXPECT_EQ(Sale().itemsCollected(), test.collected);
    }

    // The date is that of the last case above, where "warmWinter" was chosen but not active. Here
    // the save lists "winterWarmUp" as completed, and the sale runs.
    Json profile = PlayerAtLevel(30);
    profile.Set("warmUpChallenge", Json::Object({{"completedChallenges", Json::Array({"winterWarmUp"})}}));
    Driver game({.profile = profile, .now = DateTime(2027, 1, 16, 12, 0, 0)});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::ACTIVE) << "its warm-up challenge is completed";
}

TEST(CustomEndlessSale, ATemplateMissingFromTheCalendarGivesWayToTheHabitSegments)
{
    Json profile = PlayerAtLevel(30);
    profile.Set("segmentation", Json::Object({{"habitSegment", "habit3"}}));
    Json config = RoomOnTheRight();
    // Template 7 is not to be found, so the habit segment decides, and "habit3" gives template
    // "3". The popup is opened before the check because the template is fixed at that moment.
    config.Set("customEndlessSale.template", 7);
    Driver game({.profile = profile, .config = config});
    game.Home();
    OpenPopup(game);
    EXPECT_EQ(Sale().currentTemplateID(), "3");
    EXPECT_EQ(Sale().ProductOfStep(1), "customEndlessSale3");
}

} // namespace
} // namespace rummage
