#include "features/events/orders/calendar/BirthdayWeekManager.h"
#include "features/events/orders/calendar/CountdownEventManager.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileCalendarWeeks.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

namespace rummage {
namespace {

constexpr double DAY = 24 * 3600;

class CalendarWeeksPlay : public testing::Test {
protected:
    void Launch(DateTime now, std::string_view week)
    {
        DriverOptions options{.dataDir = m_data.path(), .profile = PlayerAtLevel(20), .now = now};
        options.config = Json::Object({{fmt::format("{}.enabled", week), true},
            {fmt::format("{}.minimumLevel", week), 10}, {"starTournament.enabled", false}, {"winStreak.enabled", false},
            {"dailyBonus.enabled", false}, {"superBooster.enabled", false}, {"removeAdsSale.enabled", false}});
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static int coins() { return Profile::instance().player().coins; }

    /// Waits for the week's popup, as the home screen's chain opens it by itself.
    void AwaitPopup(std::string_view popup)
    {
        game().WaitFor(popup, [&] { return game().top() == popup && game().CanTap("Frame"); });
        game().Wait(0.5f);
    }

    /// Taps the overlay until the prize has reached the wallet, and settles at home.
    void ClaimOverlay(int coinsBefore)
    {
        game().WaitFor("the prize", [&] {
            if (coins() != coinsBefore)
                return true;
            game().TapAt({270, 900});
            game().Wait(0.4f);
            return false;
        });
        game().Home();
    }

private:
    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(CalendarWeeksPlay, TheCountdownDayByDayToItsPresentLosingNothingToAKill)
{
    // The built-in countdown is to 31 December: its introduction is due on the 23rd.
    Launch({2026, 12, 23, 9}, "countdownEventWeek");
    AwaitPopup("countdownEventWeekPopup");
    EXPECT_TRUE(game().IsVisible("IntroContainer"));
    EXPECT_FALSE(game().IsVisible("ClaimButton"));
    const int before = coins();
    game().Tap("StartButton");
    game().Home();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(game().SavedProfile()["countdownEventWeek"]["lastCollectedDayInYear"].asInt(), 0);

    // Day 1 pays 50 coins. Killed with its overlay still open, the day is still due and is paid once.
    game().Skip(DAY);
    AwaitPopup("countdownEventWeekPopup");
    EXPECT_EQ(game().TextOf("TextContainer/Text"), "7 days to go!");
    EXPECT_EQ(game().TextOf("RewardElement/RewardAmountText"), "50");
    game().Tap("ClaimButton");
    game().Wait(1);
    game().Restart();
    AwaitPopup("countdownEventWeekPopup");
    EXPECT_EQ(coins(), before);
    game().Tap("ClaimButton");
    ClaimOverlay(before);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(game().top(), "mainScreen");
    EXPECT_EQ(CountdownEventManager::entry().lastCollectedDay, 1);

    // Day 2 by its close button, which collects too; days 3 to 7 are missed, and the present is all of its table.
    game().Skip(DAY);
    AwaitPopup("countdownEventWeekPopup");
    game().Tap("CloseButton");
    game().Home();
    EXPECT_EQ(Profile::instance().player().magnets, 4);
    game().Skip(6 * DAY);
    AwaitPopup("countdownEventWeekPopup");
    EXPECT_TRUE(game().IsVisible("PresentContainer"));
    EXPECT_EQ(game().TextOf("TextContainer/Text"), "The big day is here!");
    const int beforePresent = coins();
    game().Tap("ClaimButton");
    ClaimOverlay(beforePresent);
    EXPECT_EQ(coins(), beforePresent + 500);
    EXPECT_EQ(Profile::instance().player().superLightning.count, 4);

    game().Skip(DAY);
    game().Home();
    EXPECT_FALSE(CountdownEventManager::instance().IsGoingToShowPopup());
}

TEST_F(CalendarWeeksPlay, ACountdownDayIsOnePopupDueAtHome)
{
    Launch({2026, 12, 23, 9}, "countdownEventWeek");
    AwaitPopup("countdownEventWeekPopup");
    // The teams' first invitation would follow it; it stays out of the count here.
    Profile::instance().teams().showedPopupForFirstUnlocked = true;
    ASSERT_TRUE(CountdownEventManager::instance().IsGoingToShowPopup());
    const int due = HomePanel::instance().CountAutoPopupsToShow();
    game().Tap("StartButton");
    game().Home();
    ASSERT_FALSE(CountdownEventManager::instance().IsGoingToShowPopup());
    EXPECT_EQ(HomePanel::instance().CountAutoPopupsToShow(), due - 1) << "the day's popup counts once, not twice";
}

TEST_F(CalendarWeeksPlay, TheBirthdayWeekWithItsGiftAndTheBirthdayLookOnTheDay)
{
    // The built-in birthday is 15 March.
    Launch({2027, 3, 14, 9}, "birthdayWeek");
    AwaitPopup("birthdayWeekPopup");
    EXPECT_EQ(game().TextOf("TitleText"), "The party is tomorrow!");
    EXPECT_TRUE(game().IsVisible("PrizeIconDay07"));
    EXPECT_FALSE(game().IsVisible("CloseButton"));
    const int before = coins();
    game().Tap("ClaimButton");
    ClaimOverlay(before);
    EXPECT_EQ(coins(), before + 150);
    EXPECT_FALSE(game().IsVisible("BirthdayWeekLevelCounter"));
    EXPECT_FALSE(game().IsVisible("BirthdayWeekPlayButton/LeftBalloon"));

    // The day is taken as its popup shows: a kill before the press loses the gift, as it always has.
    game().Skip(DAY);
    AwaitPopup("birthdayWeekPopup");
    EXPECT_TRUE(game().IsVisible("EndContainer"));
    EXPECT_EQ(BirthdayWeekManager::entry().lastCollectedDay, 8);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_TRUE(game().IsVisible("BirthdayWeekLevelCounter"));
    EXPECT_TRUE(game().IsVisible("BirthdayWeekPlayButton/LeftBalloon"));

    game().Skip(DAY);
    game().Home();
    EXPECT_FALSE(game().IsVisible("BirthdayWeekLevelCounter"));
    EXPECT_FALSE(BirthdayWeekManager::instance().IsGoingToShowPopup());
}

TEST_F(CalendarWeeksPlay, TheBirthdayGiftIsPaidByItsOverlay)
{
    Launch({2027, 3, 15, 9}, "birthdayWeek");
    AwaitPopup("birthdayWeekPopup");
    const int before = coins();
    game().Tap("ClaimButton");
    ClaimOverlay(before);
    EXPECT_EQ(coins(), before + 1000);
    EXPECT_EQ(Profile::instance().player().magnets, 5);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 1000);
}

} // namespace
} // namespace rummage
