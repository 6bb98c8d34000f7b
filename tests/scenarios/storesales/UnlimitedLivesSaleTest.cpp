/*
 * Moves the clock around a fixed Thursday to check when the unlimited lives sale runs, and buys it
 * from the lives popup to check that a window pays once. PlayerWithoutLives supplies a player with
 * no lives for the purchases, and UnlimitedHoursLeft measures the result against the game's clock.
 * Times are written as hours from that Thursday's midnight.
 */
#include "base/JSONUtils.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"
#include "platform/store/TestStore.h"
#include "profile/economy/ProfileLives.h"
#include "tests/scenarios/storesales/SaleScenario.h"

namespace rummage {
namespace {

const DateTime THURSDAY(2027, 1, 14);

Json PlayerWithoutLives()
{
    Json profile = PlayerAtLevel(23);
    // The next life is due at 12:12, so a test that starts at 12:00 still has none when it taps
    // the counter.
    profile.Edit("lives").Set("count", 0).Set("nextRechargeTime", JSONUtils::EncodeDate(THURSDAY.AddHours(12.2)));
    return profile;
}

double UnlimitedHoursLeft()
{
    // Negative once the end time has passed, which is how a test tells that nothing has been paid
    // yet.
    return (Profile::instance().lives().unlimitedEndTime - Clock::utcNow()).totalHours();
}

TEST(UnlimitedLivesSale, RunsFromElevenOnItsWeekdays)
{
    Driver game({.profile = PlayerAtLevel(23), .now = THURSDAY.AddHours(9)});
    game.Home();
    // The window runs from Thursday 11:00 to Friday 11:00, so 34.9 (Friday 10:54) is on and 35 is
    // off. 58.9 is Saturday 10:54, just before the next one opens, and 24 * 8 + 5 is 05:00 on
    // Friday of the following week.
    const std::pair<double, bool> steps[]
        = {{10.9, false}, {11, true}, {34.9, true}, {35, false}, {58.9, false}, {24 * 8 + 5, true}};
    for (const auto& [hours, isOn] : steps) {
        SkipTo(game, THURSDAY.AddHours(hours));
        EXPECT_EQ(UnlimitedLivesSaleManager::instance().isActive(), isOn) << hours;
    }
}

TEST(UnlimitedLivesSale, PaysTheHoursThatItShowsOnceInAWindow)
{
    Driver game({.profile = PlayerWithoutLives(), .now = THURSDAY.AddHours(12)});
    game.Home();
    game.Tap("LivesCounter");
    game.Until("getMoreLives");
    EXPECT_EQ(game.TextOf("UnlimitedLivesContainer/DurationText"), "5h");
    Buy(game, "UnlimitedLivesContainer/BuyButton");
    game.Home();
    EXPECT_NEAR(UnlimitedHoursLeft(), 5, 0.1);
    EXPECT_EQ(LastTransaction(game)["saleId"], "022027");
    EXPECT_FALSE(UnlimitedLivesSaleManager::instance().isActive());

    // Saturday noon lies in a new window, which the earlier purchase must not close.
    SkipTo(game, THURSDAY.AddDays(2.5));
    EXPECT_TRUE(UnlimitedLivesSaleManager::instance().isActive());
}

TEST(UnlimitedLivesSale, AClockSetBackIntoABoughtWindowDoesNotSellItAgain)
{
    // A window that ends on its own day is found again after its end, until midnight.
    Driver game({.profile = PlayerWithoutLives(),
        .now = THURSDAY.AddHours(12),
        .config = Json::Object({{"unlimitedLivesSale.sales.sale1.durationHours", 6}})});
    game.Home();
    game.Tap("LivesCounter");
    Buy(game, "UnlimitedLivesContainer/BuyButton");
    game.Home();
    ASSERT_FALSE(UnlimitedLivesSaleManager::instance().isActive());

    // Six hours from 11:00 end at 17:00, so the clock first passes the end and then returns inside
    // the bought window.
    SkipTo(game, THURSDAY.AddHours(18));
    SkipTo(game, THURSDAY.AddHours(13));
    EXPECT_EQ(Clock::utcNow().hour(), 13);
    EXPECT_FALSE(UnlimitedLivesSaleManager::instance().isActive());
}

TEST(UnlimitedLivesSale, APaymentThatClearsInTheNextRunStillPays)
{
    Driver game({.profile = PlayerWithoutLives(), .now = THURSDAY.AddHours(12)});
    game.Home();
    TestStore::faults().defer = true;
    game.Tap("LivesCounter");
    Buy(game, "UnlimitedLivesContainer/BuyButton");
    ASSERT_LT(UnlimitedHoursLeft(), 0);
    // The first run must deliver the deferred payment; the second shows that another restart does
    // not pay it again.
    for (int run = 0; run < 2; ++run) {
        game.Restart();
        game.Home();
        game.Wait(2);
        EXPECT_NEAR(UnlimitedHoursLeft(), 5, 0.1);
    }
}

} // namespace
} // namespace rummage
