#include "base/Clock.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "features/sales/offers/endless/EndlessSaleDress.h"
#include "platform/store/TestStore.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace rummage {
namespace {

using testing::ElementsAre;

constexpr double HOUR = 3600;
/// The built-in winter event begins on Tuesday 15 December at 11:00, and its sale lasts three days.
const DateTime WINTER_START(2026, 12, 15, 11);

class SeasonalEventsPlay : public testing::Test {
protected:
    void Launch(DateTime now, Json profile = PlayerAtLevel(40), std::string link = {})
    {
        DriverOptions options{.dataDir = m_data.path(), .profile = std::move(profile), .now = now};
        options.link = std::move(link);
        m_game.reset();
        // The right-hand stack has room for the sale beside the other sales of the day.
        options.config = Json::Object({{"seasonalEvents.enabled", true}, {"flashSale.enabled", false},
            {"unlimitedLivesSale.enabled", false}, {"inactivePayersSale.enabled", false},
            {"removeAdsSale.enabled", false}, {"starTournament.enabled", false}, {"winStreak.enabled", false},
            {"dailyBonus.enabled", false}, {"superBooster.enabled", false}});
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static SeasonalEventManager& seasonal() { return SeasonalEventManager::instance(); }
    static ProfileSeasonalEvents& saved() { return SeasonalEventManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    std::string currentId() const { return seasonal().current() ? seasonal().current()->id : ""; }

    void AwaitSale()
    {
        game().WaitFor(
            "the sale", [&] { return game().top() == "seasonalSaleWinter" && game().CanTap("DeclineButton"); });
        game().Wait(0.5f);
    }

    /// Pays at the test store's sheet once it has come to rest.
    void Pay()
    {
        TapWhenThere(game(), "BuyButton");
        game().WaitFor("the store's sheet", [&] { return game().CanTap("TestStoreSheet/BuyButton"); });
        game().Wait(1);
        game().Tap("TestStoreSheet/BuyButton");
        game().Wait(2);
    }

private:
    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(SeasonalEventsPlay, FromElevenTheSaleShowsOnceADayAndIsBoughtOnce)
{
    Launch(WINTER_START.AddSeconds(-40));
    game().Home();
    EXPECT_EQ(currentId(), "");
    EXPECT_FALSE(game().IsVisible("SeasonalEventSaleButton"));

    // The event is current within a second or two of 11:00, and its popup follows on the home screen.
    game().Wait(42);
    EXPECT_EQ(currentId(), "winterWonderland2026");
    AwaitSale();
    EXPECT_EQ(game().TextOf("TimerText"), "2d 23h");
    game().Tap("DeclineButton");
    game().Home();
    EXPECT_TRUE(game().IsVisible("SeasonalEventSaleButton"));
    EXPECT_EQ(game().TextOf("SeasonalEventSaleButton/Tag/Label"), "2d 23h");
    EXPECT_FALSE(seasonal().IsGoingToShowPopup());

    // Due again after the next UTC midnight, not a day later; the button opens it whenever the player likes.
    game().Skip(12.9 * HOUR);
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen");
    game().Skip(0.2 * HOUR);
    AwaitSale();
    game().Tap("DeclineButton");
    game().Home();
    game().Tap("SeasonalEventSaleButton");
    AwaitSale();
    game().TakeEvents();
    const int before = coins();
    Pay();
    game().Until("purchaseFeedback");
    game().Back();
    game().Home();
    EXPECT_EQ(coins(), before + 3000);
    EXPECT_THAT(saved().purchases, ElementsAre("winterWonderland2026"));
    EXPECT_FALSE(game().IsVisible("SeasonalEventSaleButton"));

    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 3000);
    EXPECT_FALSE(seasonal().isSaleValid());
    EXPECT_FALSE(game().IsVisible("SeasonalEventSaleButton"));
}

TEST_F(SeasonalEventsPlay, AFailedPaymentShowsTheSaleAgainAndOneThatClearsInALaterRunIsRecorded)
{
    Launch(WINTER_START.AddHours(1));
    AwaitSale();
    game().SetFault("store.fail", "PAYMENT_DECLINED");
    Pay();
    game().Until("purchaseFailed");
    game().Back();
    AwaitSale();
    EXPECT_TRUE(game().IsVisible("Content"));
    EXPECT_TRUE(saved().purchases.empty());

    game().SetFault("store.fail", "off");
    TestStore::faults().defer = true;
    Pay();
    const int before = coins();
    for (int run = 0; run < 2; ++run) {
        game().Restart();
        game().Home();
    }
    EXPECT_EQ(coins(), before + 3000);
    EXPECT_THAT(saved().purchases, ElementsAre("winterWonderland2026"));
    EXPECT_FALSE(seasonal().isSaleValid());
}

TEST_F(SeasonalEventsPlay, TheSaleEndsAfterThreeDaysAndTheNextEventTakesOverAtTheEndOfTheFirst)
{
    Launch(WINTER_START.AddHours(1));
    AwaitSale();
    game().Back();
    game().Home();
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "endlessSaleWinter");

    game().Skip(72 * HOUR);
    game().Wait(2);
    EXPECT_TRUE(seasonal().IsEventActive());
    EXPECT_FALSE(seasonal().isSaleValid());
    game().Home();
    EXPECT_FALSE(game().IsVisible("SeasonalEventSaleButton"));

    // The first ends at 11:00 on the 29th, when the new year's begins, in one pass: its sale is prompted at once.
    game().Skip((DateTime(2026, 12, 29, 11) - Clock::utcNow()).totalSeconds() - 2);
    game().Wait(1);
    EXPECT_EQ(currentId(), "winterWonderland2026");
    game().Wait(3);
    EXPECT_EQ(currentId(), "newYear2027");
    EXPECT_EQ(EndlessSaleDress::Current().popupID, "");
    game().WaitFor("the new sale", [&] { return game().top() == "seasonalSaleParty"; });
}

TEST_F(SeasonalEventsPlay, ItsLinkOpensTheSaleAlsoOnADayWhenItHasShown)
{
    // A player's document is made with no game running.
    const Json belowItsLevel = PlayerAtLevel(12);
    Json profile = PlayerAtLevel(40);
    profile.Set("seasonalEvents", Json::Object({{"lastSalePrompt", "20261215113000"}}));
    Launch(WINTER_START.AddHours(1), profile, "rummage://seasonal_booster_sale");
    AwaitSale();
    game().Tap("DeclineButton");
    game().Home();
    EXPECT_EQ(game().top(), "mainScreen");

    // Below its level the sale is neither prompted nor opened by its link.
    Launch(WINTER_START.AddHours(1), belowItsLevel, "rummage://seasonal_booster_sale");
    game().Home();
    EXPECT_FALSE(seasonal().IsSaleActive());
    EXPECT_TRUE(seasonal().isSaleValid());
    EXPECT_EQ(game().top(), "mainScreen");
}

} // namespace
} // namespace rummage
