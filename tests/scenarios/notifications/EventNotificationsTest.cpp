/*
 * Starts the game at a chosen player level and moment, pauses it, and compares the notifications
 * then scheduled for a few event kinds with expected delays. One test walks a table of dates and
 * levels, each in a fresh game; the other pauses the same game twice, an hour apart, to show that
 * the second plan replaces the first.
 */
#include "tests/driver/Driver.h"
#include "tests/scenarios/notifications/NotificationScenario.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace rummage {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;

/// The event kinds that these plans fill, the others aside.
const char* const EVENT_KINDS[] = {"ChristmasCommunityStarted", "ChristmasCommunityEventAboutToEnd",
    "HolidayChallengeStarted", "HolidayChallengeAboutToEnd", "PickOneStarted", "PickOneAboutToEnd2"};

// Both holiday events are switched on whatever the level, so an empty plan for a low-level player
// comes from the level and not from the config.
DriverOptions WithHolidayEvents(int level, DateTime now)
{
    DriverOptions options{.profile = PlayerAtLevel(level), .now = now};
    options.config = Json::Object({{"communityCollection.enabled", true}, {"holidayChallenges.enabled", true},
        {"tutorials.inGameEnabled", false}});
    return options;
}

struct PlanCase {
    const char* state;
    int level;
    DateTime now;
    // Seconds from `now` to each notification, by kind. From 10 December 12:00, 4 * DAY + 12 *
    // HOUR lands on 15 December 00:00, the collection's start; 17 * HOUR lands on Friday 05:00,
    // six hours before the sale ends.
    std::map<std::string, int64_t> expected;
};

// The community collection runs from 15 December to 12 January at midnight, the holiday challenge from 15 December to
// 12 January at 11:00, and the pick-one sale for the 24 hours up to Friday 11:00.
const PlanCase PLANS[] = {
    {"a Thursday before the holidays, inside the sale's window", 25, DateTime(2026, 12, 10, 12, 0, 0),
        {{"ChristmasCommunityStarted", 4 * DAY + 12 * HOUR}, {"HolidayChallengeStarted", 4 * DAY + 18 * HOUR},
            {"PickOneStarted", 7 * DAY - HOUR}, {"PickOneAboutToEnd2", 17 * HOUR}}},
    {"a Sunday with both holiday events running", 25, DateTime(2026, 12, 20, 12, 0, 0),
        {{"ChristmasCommunityEventAboutToEnd", 20 * DAY + 12 * HOUR},
            {"HolidayChallengeAboutToEnd", 19 * DAY + 23 * HOUR}, {"PickOneStarted", 3 * DAY + 23 * HOUR}}},
    {"the last days, past both last calls", 25, DateTime(2027, 1, 10, 12, 0, 0),
        {{"PickOneStarted", 3 * DAY + 23 * HOUR}}},
    {"a player below every unlock level", 5, DateTime(2026, 12, 10, 12, 0, 0), {}},
};

TEST(EventNotifications, EachEventPlansItsStartAndLastCallFromItsState)
{
    for (const PlanCase& plan : PLANS) {
        SCOPED_TRACE(plan.state);
        // Built inside the loop, so each case's game is destroyed before the next one starts at
        // its own date.
        Driver game(WithHolidayEvents(plan.level, plan.now));
        game.Home();
        game.Restart(); // the app-open reply brings the community's sum, without which it waits OFFLINE
        game.Home();
        game.Pause();
        ExpectPlan(ScheduledOf(game, EVENT_KINDS), plan.expected, EVENT_KINDS);
    }
}

TEST(EventNotifications, APlayerBackFromALevelWithTheHolidayEventsOnIsRemindedOnceAtEveryPause)
{
    Driver game(WithHolidayEvents(25, DateTime(2026, 12, 20, 12, 0, 0)));
    game.Home();
    game.Play();
    game.Win();
    game.Home();

    game.Pause();
    // Kept as the baseline for the second pause.
    const auto first = ScheduledOf(game, EVENT_KINDS);
    EXPECT_THAT(first,
        testing::ElementsAre(testing::Key("ChristmasCommunityEventAboutToEnd"),
            testing::Key("HolidayChallengeAboutToEnd"), testing::Key("PickOneStarted")));

    game.Resume();
    game.Skip(HOUR);
    game.Pause();
    const auto second = ScheduledOf(game, EVENT_KINDS);
    // Stops here on a mismatch, since the loop below looks up each first kind in the second plan.
    ASSERT_EQ(second.size(), first.size()) << "a new pause plans afresh, adding nothing to what the last one left";
    // The events' moments are fixed while the clock has moved on an hour, so each delay shrinks by
    // HOUR: about 3 days 23 hours to the sale becomes about 3 days 22.
    for (const auto& [kind, seconds] : first)
        EXPECT_NEAR(double(second.at(kind)), double(seconds - HOUR), double(SLACK)) << kind;
}

} // namespace
} // namespace rummage
