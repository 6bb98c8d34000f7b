#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

namespace rummage {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
/// What the home screen takes of the clock before the game goes to the background.
constexpr int64_t SLACK = 60;

/// The event kinds that these plans fill, the others aside.
const char* const EVENT_KINDS[] = {"ChristmasCommunityStarted", "ChristmasCommunityEventAboutToEnd",
    "HolidayChallengeStarted", "HolidayChallengeAboutToEnd", "PickOneStarted", "PickOneAboutToEnd2"};

DriverOptions WithHolidayEvents(int level, DateTime now)
{
    DriverOptions options{.profile = PlayerAtLevel(level), .now = now};
    options.config = Json::Object({{"communityCollection.enabled", true}, {"holidayChallenges.enabled", true},
        {"tutorials.inGameEnabled", false}});
    return options;
}

/// The event kinds scheduled, each with its seconds to go.
std::map<std::string, int64_t> ScheduledEvents(Driver& game)
{
    std::map<std::string, int64_t> scheduled;
    const Json list = game.ScheduledNotifications();
    for (const Json& notification : list.items()) {
        const std::string name = notification["name"].asString();
        if (std::ranges::find(EVENT_KINDS, name) != std::end(EVENT_KINDS))
            scheduled[name] = notification["inSeconds"].asLong();
    }
    return scheduled;
}

void ExpectPlan(const std::map<std::string, int64_t>& scheduled, const std::map<std::string, int64_t>& expected)
{
    for (const char* kind : EVENT_KINDS) {
        const auto want = expected.find(kind);
        const auto got = scheduled.find(kind);
        if (want == expected.end()) {
            EXPECT_EQ(got, scheduled.end()) << kind << " is not due";
            continue;
        }
        ASSERT_NE(got, scheduled.end()) << kind << " is due";
        EXPECT_LE(got->second, want->second) << kind;
        EXPECT_GT(got->second, want->second - SLACK) << kind;
    }
}

struct PlanCase {
    const char* state;
    int level;
    DateTime now;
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
        Driver game(WithHolidayEvents(plan.level, plan.now));
        game.Home();
        game.Restart(); // the app-open reply brings the community's sum, without which it waits OFFLINE
        game.Home();
        game.Pause();
        ExpectPlan(ScheduledEvents(game), plan.expected);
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
    const auto first = ScheduledEvents(game);
    EXPECT_THAT(first,
        testing::ElementsAre(testing::Key("ChristmasCommunityEventAboutToEnd"),
            testing::Key("HolidayChallengeAboutToEnd"), testing::Key("PickOneStarted")));

    game.Resume();
    game.Skip(HOUR);
    game.Pause();
    const auto second = ScheduledEvents(game);
    ASSERT_EQ(second.size(), first.size()) << "a new pause plans afresh, adding nothing to what the last one left";
    for (const auto& [kind, seconds] : first)
        EXPECT_NEAR(double(second.at(kind)), double(seconds - HOUR), double(SLACK)) << kind;
}

} // namespace
} // namespace rummage
