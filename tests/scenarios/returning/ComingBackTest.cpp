// A late player comes back after days away: what ended meanwhile is settled once at home, the return gift follows
// its bands, the login streak counts or restarts, the lives have come back, and kills and restarts change nothing.
#include "tests/scenarios/returning/ReturningTest.h"

#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <iostream>

namespace rummage {
namespace {

using testing::IsEmpty;

struct Return {
    int days;
    /// The return gift's table, empty for none.
    std::string_view gift;
};

void PrintTo(const Return& away, std::ostream* out)
{
    *out << away.days << " days away";
}

constexpr Return RETURNS[]
    = {{1, ""}, {3, "welcomeBackShort"}, {7, "welcomeBackMedium"}, {14, "welcomeBackLong"}, {30, "welcomeBackLong"}};

/// The lives that recharge by themselves.
constexpr int FULL_LIVES = 5;

std::multiset<std::string> Sorted(const std::vector<std::string>& names)
{
    return {names.begin(), names.end()};
}

class ComingBack : public ReturningTest, public testing::WithParamInterface<Return> {
protected:
    void ExpectEachStepOnce(const Log& log)
    {
        for (const std::string& step : Sorted(log.steps))
            EXPECT_EQ(std::ranges::count(log.steps, step), 1) << step << " opened more than once";
    }

    void ExpectHomeShowsNoEndedEvent()
    {
        EXPECT_EQ(game().top(), "mainScreen");
        EXPECT_THAT(CountdownsOnEndedEvents(game()), IsEmpty());
    }

    /// A kill at the idle home screen, and a new start there, pay nothing there and give no second gift.
    void ExpectARestartPaysNothingAgain()
    {
        TakeLog();
        game().Restart();
        ComeHome();
        const Log again = TakeLog();
        EXPECT_THAT(again.claims, IsEmpty());
        EXPECT_THAT(again.steps, testing::Not(testing::Contains("welcomeBack")));
    }
};

TEST_P(ComingBack, WhatEndedIsSettledOnceAndARestartChangesNothing)
{
    const Return away = GetParam();
    Launch();
    PlayASitting();
    LeadTheStarTournament();
    LeaveWithNoLives();
    const Json before = game().SavedProfile();
    TakeLog();

    StayAway(away.days);
    ComeHome();
    const Log back = TakeLog();
    std::cout << fmt::format(
        "after {} days: {}\n  paid {}\n", away.days, fmt::join(back.steps, ", "), fmt::join(back.claims, ", "));
    const Json after = game().SavedProfile();
    ExpectEachStepOnce(back);
    EXPECT_THAT(back.endedEvents, IsEmpty());
    ExpectHomeShowsNoEndedEvent();

    // Welcome back: one gift by the bands of days away. The tournament that ended meanwhile pays its first place.
    EXPECT_EQ(std::ranges::count(back.claims, away.gift), away.gift.empty() ? 0 : 1);
    EXPECT_EQ(std::ranges::count(back.claims, "starTournament1stPlace"), 1);
    // The login streak goes on a day later, and starts again after two days or more.
    const Json& player = after["player"];
    const int streak = before["player"]["daysStreakLogin"].asInt();
    EXPECT_EQ(player["daysStreakLogin"].asInt(), away.days == 1 ? streak + 1 : 1);
    EXPECT_EQ(player["maxDaysStreakLogin"].asInt(),
        std::max(player["daysStreakLogin"].asInt(), before["player"]["maxDaysStreakLogin"].asInt()));
    // The lives have recharged, and the daily bonus is claimed once, a missed day keeping the streak as shipped.
    EXPECT_GE(after["lives"]["count"].asInt(), FULL_LIVES);
    EXPECT_EQ(std::ranges::count(back.steps, "dailyBonus"), 1);
    EXPECT_EQ(after["dailyBonus"]["daysCollected"].asInt(), before["dailyBonus"]["daysCollected"].asInt() + 1);
    ExpectARestartPaysNothingAgain();

    // Then two levels, by taps, claiming what they bring.
    PlayASitting();
    ComeHome();
    ExpectHomeShowsNoEndedEvent();
    ExpectARestartPaysNothingAgain();
}

INSTANTIATE_TEST_SUITE_P(Days, ComingBack, testing::ValuesIn(RETURNS),
    [](const testing::TestParamInfo<Return>& info) { return fmt::format("After{}Days", info.param.days); });

/// The same return twice: once straight home, and once killed after each popup and each payment on the way.
class KilledOnTheWay : public ReturningTest, public testing::WithParamInterface<int> {
protected:
    Log ReturnAfter(int days, bool killedAtEachStep)
    {
        Launch();
        PlayASitting();
        LeadTheStarTournament();
        TakeLog();
        StayAway(days);
        if (killedAtEachStep)
            ComeHomeKilledAtEachStep();
        else
            game().Home();
        return TakeLog();
    }
};

TEST_P(KilledOnTheWay, NothingIsLostOrPaidTwice)
{
    const Log straight = ReturnAfter(GetParam(), false);
    const Log killed = ReturnAfter(GetParam(), true);
    std::cout << fmt::format("straight: {}\n  paid {}\nkilled: {}\n  paid {}\n", fmt::join(straight.steps, ", "),
        fmt::join(straight.claims, ", "), fmt::join(killed.steps, ", "), fmt::join(killed.claims, ", "));
    EXPECT_THAT(straight.claims, testing::Contains("starTournament1stPlace"));
    EXPECT_EQ(Sorted(killed.claims), Sorted(straight.claims));
    EXPECT_EQ(game().top(), "mainScreen");
}

INSTANTIATE_TEST_SUITE_P(Days, KilledOnTheWay, testing::Values(3, 14, 30),
    [](const testing::TestParamInfo<int>& info) { return fmt::format("After{}Days", info.param); });

} // namespace
} // namespace rummage
