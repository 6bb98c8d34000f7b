/*
 * Drives the team debug pages through a running game and checks what a press does to the live
 * profile, to its saved copy and to the toast. In each test StartHome comes before OpenPage, then
 * rows are tapped or typed into by name, with frames or seconds let through where a result needs
 * time. The team id and the token live outside the pages, so a test can set the id directly and a
 * server answer can still change them once the page has closed.
 */
#include "backend/OnlineTimeManager.h"
#include "engine/Application.h"
#include "features/teams/TeamsManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/social/ProfileTeams.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"

namespace rummage {
namespace {

class TeamPagesTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    static Profile& saved() { return Profile::instance(); }
    // Lets two frames pass before reading, so that the toast of the tap just made is on screen.
    // Call it straight after the tap it belongs to.
    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }
};

TEST_F(TeamPagesTest, TheTeamsPageShowsOnlyTheTokensEndAndItsResetLandsAfterThePageIsGone)
{
    StartHome(40);
    game().WaitFor("a token", [] { return !saved().server().token.empty(); });
    const std::string token = saved().server().token;
    // The page shows the last four characters, so a token of four or fewer would be shown whole
    // and prove nothing.
    ASSERT_GT(token.size(), 4u);
    TeamsManager::setTeamId(77);
    OpenPage("Teams");
    EXPECT_EQ(game().TextOf("Token/Value"), token.substr(token.size() - 4));
    EXPECT_EQ(game().TextOf("Server/Value"), "Live");
    EXPECT_EQ(game().TextOf("Team ID/Value"), "77");
    game().LongPress("Token", 1.5f);
    EXPECT_EQ(Application::clipboard(), token.substr(token.size() - 4)) << "the long press copies no more";

    // The reset's answers come after the page has closed: they reach the profile and the managers only.
    game().Tap("Reset Token");
    EXPECT_EQ(TeamsManager::teamId(), 0);
    game().Back();
    game().Back();
    // This wait relies on the reset having emptied the token. Were the old one still there, it
    // would end at once and the comparison below would fail.
    game().WaitFor("a new token", [] { return !saved().server().token.empty(); });
    EXPECT_NE(saved().server().token, token);
    game().WaitFor("the team registration", [] { return TeamsManager::userLightId() != 0; });

    OpenPage("Teams");
    const std::string renewed = saved().server().token;
    EXPECT_EQ(game().TextOf("Token/Value"), renewed.substr(renewed.size() - 4));
    game().Tap("Farewell popup showed/Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(saved().teams().didShowedFarewellPopup);
    EXPECT_TRUE(game().SavedProfile()["teams"]["didShowedFarewellPopup"].asBool());
}

TEST_F(TeamPagesTest, TheLeagueCheatsNeedATeamAndTheTeamsSaleStartsOnItsStartTime)
{
    StartHome(40);
    OpenPage("Team League");
    EXPECT_EQ(game().TextOf("Current Team League:/Value"), "-");
    game().Tap("Set to Team League 3");
    game().Step(2);
    EXPECT_FALSE(game().IsVisible("ToastText")) << "no team: nothing to tell";
    TeamsManager::setTeamId(12);
    game().Tap("Set to Team League 3");
    EXPECT_EQ(Toast(), "Change to league 3 request sended to the server");
    game().Tap("Wins +100");
    EXPECT_EQ(Toast(), "Added 100 wins");

    game().Back();
    OpenPage("Teams Sale");
    game().Tap("Start New");
    EXPECT_EQ(Toast(), "Teams Sale Started");
    const DateTime start = saved().teamsSale().startTime;
    EXPECT_EQ(start.hour(), 11);
    // Together with the next check this puts the start within two seconds of now, on either side.
    EXPECT_LT(clock().utcNow() - start, TimeSpan::FromSeconds(2));
    EXPECT_FALSE(clock().utcNow() < start - TimeSpan::FromSeconds(2));
    game().Tap("Silver Offer/Toggle");
    game().Wait(0.5f);
    EXPECT_TRUE(saved().teamsSale().purchasedSilverOffer);
    EXPECT_TRUE(game().SavedProfile()["teamsSale"]["purchasedSilverOffer"].asBool());
}

TEST_F(TeamPagesTest, WithNoChestRunningTheChestPageShowsDashesAndItsRowsChangeNothing)
{
    StartHome(40);
    ProfileMissions& board = saved().missions();
    board.activeMissions[0] = {.type = "collect_x_keys", .amount = 5, .keysReward = 3};
    board.currentAmountProgress = {1, 0, 0};
    OpenPage("Team Chest");
    EXPECT_EQ(game().TextOf("Current total Chest Target/Value"), "-");
    EXPECT_EQ(game().TextOf("Current total Keys Collected/Value"), "-");
    game().Tap("Team Chest Keys +10");
    game().Step(2);
    EXPECT_FALSE(game().IsVisible("ToastText"));
    EXPECT_EQ(board.currentAmountProgress[0], 1) << "no keys while the chest is not running";
    // The slot holds 1 at this point, so reading 0 afterwards shows that the typed 4 was cut down
    // and written, not ignored.
    Enter("Normal Mission Progress/InputField", "4");
    EXPECT_EQ(board.currentAmountProgress[0], 0) << "a slot of a chest not running allows only 0";

    ScrollTo("Complete all missions");
    game().Tap("Complete all missions");
    // The third slot has no mission set up by this test, yet it is filled as well.
    EXPECT_EQ(game().SavedProfile()["missions"]["currentAmountProgress"][2].asInt(), 32767);
    EXPECT_EQ(board.lastAmountProgress[2], 0);
}

} // namespace
} // namespace rummage
