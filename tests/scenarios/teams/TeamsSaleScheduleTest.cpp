// When the weekly teams sale runs: its period from the configured weekday and hours, and its id in the reports.
#include "features/teams/sale/TeamsSaleManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

// Each test starts a game at a chosen moment with a chosen sale configuration, goes to the home
// screen, then reads the period from the saved profile and the status from the manager. In this
// table the period is the one still running at that moment, or else the next to begin.
TEST(TeamsSaleSchedule, APeriodStartsAtElevenOnItsWeekdayAndOneStillRunningIsKept)
{
    struct Case {
        const char* what;
        int dayOfWeek;
        int hours;
        DateTime now;
        DateTime start;
        const char* id;
    };
    // Weekdays count from 1 for Sunday to 7 for Saturday, and values outside are clamped, so 0
    // gives Sunday the 20th and 9 gives Saturday the 19th. The id is the ISO week of the start
    // followed by its calendar year: 1 January 2027 lies in week 53 of 2026, yet gives "532027".
    const Case cases[] = {
        {"no weekday is Sunday", 0, 0, DateTime(2026, 12, 15, 12), DateTime(2026, 12, 20, 11), "512026"},
        {"past Saturday is Saturday", 9, 5, DateTime(2026, 12, 15, 12), DateTime(2026, 12, 19, 11), "512026"},
        {"Monday's 48 hours run into Tuesday night", 2, 48, DateTime(2026, 12, 15, 20), DateTime(2026, 12, 14, 11),
            "512026"},
        {"on its weekday before eleven", 3, 4, DateTime(2026, 12, 15, 9), DateTime(2026, 12, 15, 11), "512026"},
        {"an ISO week of the year before", 6, 24, DateTime(2027, 1, 1, 12), DateTime(2027, 1, 1, 11), "532027"},
    };
    for (const Case& c : cases) {
        Driver game({.profile = PlayerAtLevel(30),
            .now = c.now,
            .config = Json::Object({{"teamsSale.enabled", true}, {"teamsSale.dayOfWeek", c.dayOfWeek},
                {"teamsSale.durationHours", c.hours}})});
        game.Home();
        const ProfileTeamsSale& saved = Profile::instance().teamsSale();
        EXPECT_EQ(saved.startTime, c.start) << c.what;
        EXPECT_EQ(saved.endTime, c.start.AddHours(c.hours)) << c.what;
        EXPECT_EQ(TeamsSaleManager::instance().startDateID(), c.id) << c.what;
        // Without a team the sale is over for the player, whatever the hour.
        EXPECT_EQ(TeamsSaleManager::instance().status(), TeamsSaleStatus::OVER) << c.what;
    }
}

TEST(TeamsSaleSchedule, ANewPeriodClearsThePurchasesAndTakesTheHabitOfItsStart)
{
    Json profile = PlayerAtLevel(30);
    // This saved period ended on 9 December, so on the 15th it gives way to the one that began on
    // Monday the 14th. Its habit differs from the segmentation's, which shows where the new period
    // takes its habit from.
    profile.Set("teamsSale",
        Json::Object({{"currentHabitSegment", "habit5"}, {"purchasedBronzeOffer", true}, {"purchasedSilverOffer", true},
            {"purchasedGoldOffer", true}, {"startTime", "20261207110000"}, {"endTime", "20261209110000"}}));
    profile.Edit("segmentation").Set("habitSegment", "habit3");
    Driver game({.profile = profile,
        .now = DateTime(2026, 12, 15, 12),
        .config
        = Json::Object({{"teamsSale.enabled", true}, {"teamsSale.dayOfWeek", 2}, {"teamsSale.durationHours", 48}})});
    game.Home();
    ProfileTeamsSale& saved = Profile::instance().teamsSale();
    EXPECT_EQ(saved.startTime, DateTime(2026, 12, 14, 11));
    EXPECT_TRUE(TeamsSaleManager::instance().isOfferAvailable(0));
    EXPECT_TRUE(TeamsSaleManager::instance().isAnyOfferAvailable());
    EXPECT_EQ(saved.currentHabitSegment, HabitSegment::HABIT_3);
    EXPECT_STREQ(TeamsSaleManager::GetSalesGroupForHabit(saved.currentHabitSegment)[0], "teamSale04");

    // The player's habit changes while the period runs until the 16th; `saved` is a reference, so
    // the check after the wait reads the live profile.
    Profile::instance().segmentation().habitSegment = HabitSegment::HABIT_5;
    game.Wait(2);
    EXPECT_EQ(saved.currentHabitSegment, HabitSegment::HABIT_3) << "frozen for the period";
}

TEST(TeamsSaleSchedule, StaysLockedWhileSwitchedOff)
{
    // No configuration is passed, so the sale keeps its default of off.
    Driver game({.profile = PlayerAtLevel(30), .now = DateTime(2026, 12, 15, 12)});
    game.Home();
    EXPECT_EQ(TeamsSaleManager::instance().status(), TeamsSaleStatus::LOCKED);
    // The untouched end time shows that no period was written to the profile.
    EXPECT_EQ(Profile::instance().teamsSale().endTime, DateTime::MIN);
}

} // namespace
} // namespace rummage
