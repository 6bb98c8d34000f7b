/*
 * Taps through the debug pages for seasonal events and for the countdown and birthday weeks, then
 * checks the clock, the toasts and the saved profile. A test starts the game with those features
 * on, opens a page and taps its rows. A date row moves the shared OnlineTimeManager clock, and the
 * current event follows from the time it gives. Records that a tap should clear are written into
 * the profile first, so that their loss can be seen.
 */
#include "backend/OnlineTimeManager.h"
#include "features/events/orders/calendar/SeasonalEventManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileCalendarWeeks.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"

namespace rummage {
namespace {

class CalendarPagesTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    static TimeSpan Distance(DateTime a, DateTime b) { return a > b ? a - b : b - a; }
    // The clock runs on between a tap and the reading, so dates are compared with a margin of just
    // under two seconds.
    static bool Near(DateTime reading, DateTime target) { return Distance(reading, target) < TimeSpan::FromSeconds(2); }
    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }
    void StartWithWeeks(Json weeks = Json::Object())
    {
        Json config = Json::Object(
            {{"seasonalEvents.enabled", true}, {"countdownEventWeek.enabled", true}, {"birthdayWeek.enabled", true}});
        // The caller's keys go in after the three switches, so a test can add its dates without
        // repeating them.
        config.SetAll(weeks);
        StartHome(40, config);
    }
    static std::string CurrentEvent()
    {
        const SeasonalEventProperties* current = SeasonalEventManager::instance().current();
        return current ? current->id : "";
    }
};

TEST_F(CalendarPagesTest, PickingASeasonalEventStartsItWithItsSaleOnSaleAgainAndResetTakesTheClockBack)
{
    StartWithWeeks();
    ASSERT_EQ(CurrentEvent(), "winterWonderland2026");
    Profile& saved = Profile::instance();
    // Puts the sale on record as bought; without this, the later check that it can be bought again
    // would prove nothing.
    saved.previousPurchases().Add("seasonalSaleParty", clock().utcNow(), 4, 4, "USD", false, false);
    saved.seasonalEvents().purchases = {"newYear2027"};
    OpenPage("Seasonal Events");

    game().Tap("Date");
    game().Tap("Valentines 2027");
    EXPECT_EQ(CurrentEvent(), "valentines2027");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 2, 10, 11)));
    EXPECT_FALSE(saved.previousPurchases().WasPurchased("seasonalSaleParty")) << "its sale can be bought again";
    EXPECT_EQ(saved.seasonalEvents().purchases, std::vector<std::string>{"newYear2027"}) << "only its own record goes";

    game().Tap("Set To End Date");
    EXPECT_EQ(Toast(), "Set to event's end date");
    // The event runs from 10 to 17 February at 11:00, so the row lands on the last day at
    // 10:59:30.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 2, 17, 11).AddSeconds(-30)));
    EXPECT_EQ(CurrentEvent(), "valentines2027") << "thirty seconds are left";

    game().Tap("Reset");
    EXPECT_EQ(Toast(), "Seasonal event was reset");
    EXPECT_EQ(clock().offset(), TimeSpan::ZERO);
    EXPECT_EQ(CurrentEvent(), "winterWonderland2026");
    // Reset empties the whole list, including the newYear2027 record that picking an event had
    // kept.
    EXPECT_TRUE(saved.seasonalEvents().purchases.empty());

    // A jump survives a restart once the game has lost focus.
    game().Tap("Spring 2027");
    ASSERT_EQ(CurrentEvent(), "spring2027");
    game().Pause();
    game().Restart();
    game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 3, 20, 11)));
    game().WaitFor(
        "the event again", [] { return CurrentEvent() == "spring2027"; }, 90);
}

TEST_F(CalendarPagesTest, TheWeekJumpsLandOnThePromotionAndTheDayAndStayPutWithoutADate)
{
    StartWithWeeks();
    OpenPage("Countdown Event Week");
    EXPECT_TRUE(game().IsVisible("20261231"));
    game().Tap("Set To Promotion Day Date");
    EXPECT_EQ(Toast(), "Date changed to promotion day");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 23)));
    // A jump that added to the present offset would drift on the second press; one aimed at the
    // date gives 31 December both times.
    for (int press = 0; press < 2; ++press)
        game().Tap("Set To Countdown Event Date");
    EXPECT_EQ(Toast(), "Date changed to countdown event");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 31))) << "the second press moves nothing";

    // Starts from 3 so that the reset to -1 is a visible change, in memory and in the saved
    // profile.
    Profile::instance().countdownEventWeek().lastCollectedDay = 3;
    game().Tap("Reset");
    EXPECT_EQ(Toast(), "Countdown Event week was reset");
    EXPECT_EQ(Profile::instance().countdownEventWeek().lastCollectedDay, -1);
    EXPECT_EQ(game().SavedProfile()["countdownEventWeek"]["lastCollectedDayInYear"].asInt(), -1);
    Enter("Last Day Collected/InputField", "12");
    // The typed 12 is held to 8, the number of days from promotion day on 23 December to 31
    // December.
    EXPECT_EQ(Profile::instance().countdownEventWeek().lastCollectedDay, 8) << "no day past the day itself";

    game().Back();
    OpenPage("Birthday Week");
    game().Tap("Set To Promotion Day Date");
    // The clock goes back here, from 31 December to 7 March, eight days before the birthday on 15
    // March.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 3, 7)));
    game().Tap("Set To Birthday Date");
    EXPECT_EQ(Toast(), "Date changed to birthday");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 3, 15)));
    Enter("Last Year Collected/InputField", "2026");
    EXPECT_EQ(Profile::instance().birthdayWeek().lastCollectedYear, 2026);
}

TEST_F(CalendarPagesTest, WithoutAConfiguredDateTheWeekJumpsLeaveTheClockAlone)
{
    StartWithWeeks(Json::Object({{"countdownEventWeek.date", ""}, {"birthdayWeek.birthdayDate", ""}}));
    // The offset does not run with time, so it can be compared exactly, without the margin that
    // Near allows.
    const TimeSpan offset = clock().offset();
    OpenPage("Countdown Event Week");
    game().Tap("Set To Promotion Day Date");
    game().Tap("Set To Countdown Event Date");
    EXPECT_EQ(clock().offset(), offset);
    game().Back();
    OpenPage("Birthday Week");
    game().Tap("Set To Promotion Day Date");
    game().Tap("Set To Birthday Date");
    EXPECT_EQ(clock().offset(), offset);
    EXPECT_GT(clock().utcNow().year(), 2000);
}

} // namespace
} // namespace rummage
