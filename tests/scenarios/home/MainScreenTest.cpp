/*
 * Plays the main screen as a player meets it: its tabs, level and lives counters, play button and
 * seasonal counters, and the events it reports. Most tests launch the game through HomeTest at a
 * chosen level, act by taps, swipes or the clock, and read the result from what is visible. Event
 * counts depend on order, because taking the events empties the queue and each count covers only
 * what came since the last take.
 */
#include "economy/lives/LivesManager.h"
#include "engine/templates/Templates.h"
#include "features/leaderboards/LeaderboardsPanel.h"
#include "home/play/MainScreenSeasonalEventHandler.h"
#include "level/data/LevelCounterManager.h"
#include "level/packs/PacksManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "tests/scenarios/home/HomeTest.h"

namespace rummage {
namespace {

using enum MainScreen::PanelType;
using MainScreenTest = HomeTest;

TEST_F(MainScreenTest, TabsFollowSwipesAndButtonsAndAreToldOnceHoweverOftenItWasShown)
{
    // The album's free pack brings three new cards, which its tab's badge counts.
    Launch(Json::Object({{"collectibles.isActive", true}, {"collectibles.unlockLevel", 1}}));
    // Looks the panel up on each call instead of holding it, as the screen is shown again during
    // the test.
    const auto leaderboardsInView
        = [&] { return static_cast<LeaderboardsPanel*>(screen().GetPanel(LEADERBOARDS))->isSelected(); };
    game().Home();
    EXPECT_FALSE(game().IsVisible("LeaderboardsButton/Lock"));
    EXPECT_EQ(game().TextOf("NewCardsNotificationIcon"), "3");
    // Shows the screen a second time. If that made its tabs listen twice, the swipe below would be
    // reported twice and the count of two would fail.
    Revisit();
    game().Home();
    game().TakeEvents();

    SwipeLeft();
    EXPECT_EQ(screen().currentPanel(), TEAMS);
    EXPECT_NEAR(screen().Find("BookmarkContainer")->position().x, screen().Find("TeamsButton")->position().x, 1);
    EXPECT_FALSE(leaderboardsInView());
    game().Tap("LeaderboardsButton");
    EXPECT_TRUE(leaderboardsInView());
    game().Tap("TeamsButton");
    EXPECT_FALSE(leaderboardsInView());
    // The swipe is the teams tab's to report, the button the screen's.
    const auto reports = TakeEvents("uiInteraction");
    // The visit to the leaderboards in between adds no report of this kind.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["uiType"], Json("swipe"));
    EXPECT_EQ(reports[0]["uiName"], Json("teamTab"));
    EXPECT_EQ(reports[1]["uiName"], Json("teamTab"));
    EXPECT_EQ(reports[1]["uiLocation"], Json("TeamsButton"));

    // Teams is the open tab here, so the album's icon lies at the height of an unselected one. The
    // teams icon has to be back at that height after the revisit.
    const float restingY = screen().Find("CollectiblesButton/IconContainer")->position().y;
    game().Wait(1);
    Revisit();
    game().Step(2);
    EXPECT_NEAR(screen().Find("TeamsButton/IconContainer")->position().y, restingY, 1);
    EXPECT_EQ(screen().currentPanel(), HOME);
    EXPECT_FALSE(leaderboardsInView());
    EXPECT_TRUE(game().CanTap("ButtonPlay"));
}

TEST_F(MainScreenTest, ShowsItselfAfreshAfterTwoIdleHoursOrOnReturnButOnlyOnTheHomeTab)
{
    Launch();
    game().Home();
    // Counts the showings since the previous call, after a second for a late one to come in.
    const auto showings = [&] {
        game().Wait(1);
        return TakeEvents("mainScreenShown").size();
    };
    EXPECT_EQ(showings(), 1u);
    // Two hours are 7200 seconds. The tap between the two skips starts the idle time again, so
    // only about 7000 have passed at the check, and the next 300 take it over the limit.
    game().Skip(7000);
    game().Tap("HomeButton");
    game().Skip(7000);
    EXPECT_EQ(showings(), 0u);
    game().Skip(300);
    EXPECT_EQ(showings(), 1u);
    game().Pause();
    game().Resume();
    EXPECT_EQ(showings(), 1u);

    // Away from the home tab, neither the long idle time nor the return counts as a showing.
    SwipeLeft();
    game().Skip(8000);
    game().Pause();
    game().Resume();
    EXPECT_EQ(showings(), 0u);
}

TEST_F(MainScreenTest, AWonLevelMovesTheCounterOnAndDressesThePlayButton)
{
    // Keeps the popup before a level away at levels 29 and 30, so that Play leads straight into
    // the level.
    Launch(Json::Object({{"game.preGamePopup.minimumLevel", 100}}), 29);
    game().Home();
    EXPECT_EQ(game().TextOf("LevelText"), "29");
    EXPECT_TRUE(game().IsVisible("DefaultFrame"));
    game().Play();
    game().Win();
    game().Home();
    EXPECT_EQ(game().TextOf("LevelText"), "30");
    EXPECT_TRUE(game().IsVisible("ExtraHardIcon"));
    EXPECT_FALSE(game().IsVisible("DefaultFrame"));
}

TEST_F(MainScreenTest, TheLivesCounterOffersLivesWhenSomeAreWanted)
{
    Launch();
    game().Home();
    // Set in the profile while the game runs, so the popup has to read the count when it opens.
    Profile::instance().lives().count = 2;
    game().Tap("LivesCounter");
    game().Until("getMoreLives");
    EXPECT_EQ(game().TextOf("LivesAmountText"), "2");
}

TEST_F(MainScreenTest, ANewItemPackIsClaimedSoThatItIsCelebratedOnce)
{
    Launch(Json::Object(), 199);
    game().Home();
    EXPECT_FALSE(game().IsVisible("ButtonPlay/ItemPacksContainer"));
    game().Play();
    game().Win();
    // Home also sees the suitcase through, so by the next line the pack of level 200 has been
    // celebrated and nothing is left to show.
    game().Home();
    EXPECT_FALSE(PacksManager::instance().IsGoingToShowRewardOverlay());
    EXPECT_TRUE(game().IsVisible("ItemPacksFrame"));
    EXPECT_TRUE(game().IsVisible("ButtonPlay/ItemPacksContainer"));
}

TEST_F(MainScreenTest, EverySeasonHasItsLevelCounter)
{
    const auto monthAt = MainScreenSeasonalEventHandler::MonthTemplate;
    // The counter changes at 11:00 on the first of the month, so one minute earlier it is still
    // March's.
    EXPECT_EQ(monthAt(DateTime(2027, 4, 1, 10, 59)), "LevelCounter/03March");
    EXPECT_EQ(monthAt(DateTime(2027, 4, 1, 11, 0)), "LevelCounter/04April");

    Launch();
    game().Home();
    // The 15th lies far from the change of month, so each round asks for the template of its own
    // month.
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(Templates::Instantiate(monthAt(DateTime(2027, month, 15)), panel().object()));
    for (const auto& dated : LevelCounterManager::instance().levelCounters())
        EXPECT_TRUE(Templates::Instantiate(dated.levelCounter, panel().object()));
}

TEST(WayHome, LeadsFromAFirstLaunchThroughTheFirstLevels)
{
    // With no options there is no prepared profile, so Home has to find its way through the first
    // levels by itself.
    Driver game;
    game.Home();
    EXPECT_TRUE(game.CanTap("ButtonPlay"));
}

} // namespace
} // namespace rummage
