// The teams tab played by taps against the local server: finding and joining a team, its chat, lives for mates, and
// what a failure of the server must not look like.
#include "app/windows/Panel.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/teams/chat/TeamChatAskForElement.h"
#include "features/teams/chat/TeamChatMessageElement.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "home/MainScreen.h"
#include "profile/account/ProfileServer.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/core/ProfilePlayer.h"
#include "server/Database.h"
#include "social/avatars/PlayerAvatarElement.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

// Plays the teams tab by tapping buttons by name on devices that take turns on one local server.
// Most tests let another device prepare a team, then launch the player's device, open the tab and
// act, and check the screen, the profile and at times the server's database. Launch changes the
// device behind `m_game`, so rows and objects are looked up again after it. Answers from the
// server arrive some frames after a tap, so the tests wait for a condition before they check it. A
// scripted reply stays in force for its path until it is cleared with nullopt.
class TeamsPanelPlay : public TeamsWorldTest {
protected:
    Driver& game() { return *m_game; }

    // For buttons that come with a server's answer or a menu that opens: waiting until the button
    // can be tapped keeps the tap from going out too early.
    void TapWhenThere(std::string_view name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    // Looked up in the running game at each call. The reference does not outlive that game, so it
    // must be fetched again after a Launch or a restart.
    static Object& Tab() { return MainScreen::instance().GetPanel(MainScreen::PanelType::TEAMS)->object(); }

    // Hidden rows are found too: a removed message or one of a blocked mate still has its row. A
    // test that wants what the player sees must also ask whether the row is active.
    template <class Row>
    static std::vector<Row*> Rows()
    {
        return Tab().Find("ChatPanel/ButtonsContainer")->GetAllInChildren<Row>();
    }

    static int Coins() { return Profile::instance().player().coins; }

    /// From home by the navigation bar, with the chat read at least once.
    void OpenTeamsTab()
    {
        game().Home();
        game().Tap("TeamsButton");
        game().Wait(1);
    }

    /// Device 2 makes an open team and says so in its chat; the answer is its id.
    int MateMakesATeam(const char* name)
    {
        Launch(2);
        EXPECT_EQ(Create(name, false), 200);
        return TeamsManager::teamId();
    }

    /// The player joins the team of a mate who has asked for lives, and sees the ask in the chat.
    void JoinAMateWhoAsksForLives()
    {
        const int attic = MateMakesATeam("Attic Crew");
        // MateMakesATeam leaves device 2 running, so it is the mate who asks here. The ask is for
        // five lives, so one life given does not fill it.
        EXPECT_TRUE(std::get<0>(Ask<bool>([&](auto done) { Teams().TeamChatAskFor(done, 5); })));
        Launch(1);
        EXPECT_EQ(Join(attic), std::tuple(true, 200));
        OpenTeamsTab();
        game().WaitFor("the mate's ask", [&] { return Rows<TeamChatAskForElement>().size() == 1; });
    }

    /// Searches by name in the right tab and opens the one team that it finds.
    void FindAndOpen(std::string_view name)
    {
        game().Tap("RightTab");
        game().Tap("SearchInput");
        game().Type(name);
        game().Tap("ButtonSearch");
        const RecyclingList& list = *Tab().Find("TeamsListPanel/ScrollView")->Get<RecyclingList>();
        // The name must match exactly one team of the world, or this wait never ends.
        game().WaitFor("the search results", [&] { return list.count() == 1; });
        game().Wait(0.5);
        TapWhenThere("RowButton");
        game().Until("teamsInfo");
    }
};

TEST_F(TeamsPanelPlay, AStrangerFindsAndJoinsATeamChatsAsksForLivesAndLeaves)
{
    const int attic = MateMakesATeam("Attic Crew");
    Launch(1);
    OpenTeamsTab();
    EXPECT_TRUE(game().IsVisible("TeamsListPanel"));
    FindAndOpen("Attic");
    EXPECT_EQ(game().TextOf("TeamNameText"), "Attic Crew");
    game().Tap("ButtonJoin");
    // This player has not chosen a name yet, so the game asks for one before it joins. Other tests
    // set `isNameSetManual` to go straight to the join.
    game().Until("nickname");
    game().Tap("NicknameInput");
    game().Type("Digger");
    game().Tap("ConfirmButton");
    game().WaitFor("the chat", [&] { return game().IsVisible("ChatPanel"); });
    EXPECT_EQ(TeamsManager::teamId(), attic);

    // Words with tags in them are the player's words, not markup. The back key waits for the post's answer.
    game().Tap("ButtonChat");
    game().Until("teamsChatSendMessage");
    game().Type("<b>Hi</b> all");
    // Two seconds of delay keep the post under way while the back key is pressed. The check half a
    // second later thus falls before the answer.
    game().ScriptReply("team/chat/post_text_v6", server::InProcessTransport::ScriptedReply{.delay = 2});
    game().Tap("SendButton");
    // While the input has the focus, the first back key only ends the typing. The second then
    // reaches the popup, which must refuse to close.
    if (InputField::focused())
        game().Back();
    game().Back();
    game().Wait(0.5);
    EXPECT_EQ(game().top(), "teamsChatSendMessage") << "closed while its message was being posted";
    game().ScriptReply("team/chat/post_text_v6", std::nullopt);
    game().WaitFor("the message", [&] { return !Rows<TeamChatMyMessageElement>().empty(); });
    EXPECT_NE(game().top(), "teamsChatSendMessage");
    const Text& words = *Rows<TeamChatMyMessageElement>()[0]->object().Find("MessageText")->Get<Text>();
    EXPECT_EQ(words.text(), "<b>Hi</b> all");
    // The text keeps its tags and is not read as markup, so the mates see the characters that were
    // typed.
    EXPECT_FALSE(words.isRichText());

    game().Tap("ButtonAsk");
    // The ask is already in force before any wait: the button gives way to its disabled twin, and
    // one row stands in the chat.
    EXPECT_FALSE(TeamsManager::instance().CanAskForLives());
    EXPECT_TRUE(game().IsVisible("ButtonAskDisabled"));
    EXPECT_EQ(Rows<TeamChatAskForElement>().size(), 1u);

    // After a kill the team and the chat come back from the server.
    game().Restart();
    OpenTeamsTab();
    // Exactly one of each: the rows come from the server alone after the restart, with no local
    // copy beside them.
    game().WaitFor("the chat read",
        [&] { return Rows<TeamChatMyMessageElement>().size() == 1 && Rows<TeamChatAskForElement>().size() == 1; });
    EXPECT_EQ(TeamsManager::teamId(), attic);

    game().Tap("MiddleTab");
    TapWhenThere("ButtonDetails");
    game().Until("teamsInfo");
    game().Tap("LeaveButton");
    game().Until("teamsSureLeaveTeam");
    game().Tap("YesButton");
    game().WaitFor("the list of teams", [&] { return game().IsVisible("TeamsListPanel"); });
    EXPECT_EQ(TeamsManager::teamId(), 0);
    // Leaving also closes the window of the team just left, which was open below the question.
    EXPECT_NE(game().top(), "teamsInfo");
}

TEST_F(TeamsPanelPlay, HowLongAgoEachMessageWasWrittenMovesOnEveryHalfMinuteAndAfterABreakAndTheOwnPictureWithIt)
{
    const int attic = MateMakesATeam("Attic Crew");
    EXPECT_EQ(std::get<0>(Ask<int>([&](auto done) { Teams().TeamChatPost(done, "Hello from the attic"); })), 202);
    Launch(1);
    EXPECT_EQ(Join(attic), std::tuple(true, 200));
    OpenTeamsTab();
    game().Tap("ButtonChat");
    game().Until("teamsChatSendMessage");
    game().Type("Hi all");
    game().Tap("SendButton");
    // The player's own row is also a TeamChatMessageElement, so the count of two is one message of
    // each writer.
    game().WaitFor("both messages",
        [&] { return Rows<TeamChatMyMessageElement>().size() == 1 && Rows<TeamChatMessageElement>().size() == 2; });
    const auto ages = [&] {
        std::vector<std::string> texts;
        for (const TeamChatMessageElement* row : Rows<TeamChatMessageElement>())
            texts.push_back(row->object().Find("TimeAgoText")->Get<Text>()->text());
        return texts;
    };
    // The own row's picture is read again with its age, also after a change of avatar that it did not hear of.
    Object& ownAvatar = *Rows<TeamChatMyMessageElement>()[0]->object().Find("PlayerAvatar");
    ProfileServer& account = Profile::instance().server();
    // Unsubscribed so that the row does not hear of the new avatar. What brings the picture is
    // then the half-minute refresh alone.
    account.OnAvatarChanged.Unsubscribe(ownAvatar.Get<PlayerAvatarElement>());
    // Picks an avatar that differs from the current one whatever that is: 2 becomes 3, and
    // anything else becomes 2.
    account.setAvatarId(account.avatarId() == 2 ? 3 : 2);
    const std::string picture = AvatarManager::instance().GetPlayerPictureInfo().avatar.avatarPath;
    const auto ownPicture = [&] { return ownAvatar.Find("AvatarImage")->Get<Image>()->picture(); };
    EXPECT_NE(ownPicture(), picture);
    std::vector<std::string> before = ages();
    for (int halfMinute = 1; halfMinute <= 3; ++halfMinute) {
        // One second more than the half minute, so that a refresh falls into each round: at 31, 62
        // and 93 s. Every row must then show another age than in the round before.
        game().Wait(31);
        EXPECT_EQ(ownPicture(), picture) << "after " << 31 * halfMinute << " s";
        const std::vector<std::string> after = ages();
        ASSERT_EQ(after.size(), before.size());
        for (size_t row = 0; row < after.size(); ++row) {
            EXPECT_NE(after[row], before[row]) << "after " << 31 * halfMinute << " s, row " << row;
        }
        before = after;
    }
    // Ten minutes in the background: back in front, the ages are those of now at once.
    game().Pause();
    game().Skip(600);
    game().Resume();
    // Read right after Resume, with no wait, so coming back must itself refresh the rows. The 600
    // s add to the 93 s waited above and make about eleven and a half minutes, of which 00:1
    // checks the hours and the tens of minutes.
    const std::vector<std::string> back = ages();
    for (size_t row = 0; row < back.size(); ++row) {
        EXPECT_NE(back[row], before[row]) << "row " << row;
        EXPECT_THAT(back[row], testing::HasSubstr("00:1")) << "ten minutes on, row " << row;
    }
}

TEST_F(TeamsPanelPlay, EachLifeGivenToAMateIsPaidOneCoinOnce)
{
    JoinAMateWhoAsksForLives();
    const int before = Coins();
    game().Tap("HelpButton");
    // One frame after the tap the coin is already in the save, while the counter on the screen
    // still shows the old sum. The flight of the coin is display and no longer decides whether it
    // is paid.
    game().Step();
    EXPECT_EQ(game().SavedProfile()["player"]["coins"].asInt(), before + 1) << "saved at the tap: a kill keeps it";
    EXPECT_EQ(game().TextOf("CoinCounter"), std::to_string(before)) << "the counter waits for the coin";
    game().WaitFor("the coin to land", [&] { return game().TextOf("CoinCounter") == std::to_string(before + 1); });
    // Long enough for a second payment, made when the coin lands, to show up in the sum.
    game().Wait(3);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_FALSE(Rows<TeamChatAskForElement>()[0]->isHelpOffered());

    game().Restart();
    OpenTeamsTab();
    game().Wait(3);
    EXPECT_EQ(Coins(), before + 1);
}

// Killed after the save that pays the coin and before the give reached the server: the give waits in that save, the
// ask offers no second coin after the restart, and the server takes the life once.
TEST_F(TeamsPanelPlay, ALifeGivenJustBeforeAKillIsGivenAndPaidOnce)
{
    JoinAMateWhoAsksForLives();
    const int before = Coins();
    // The silent reply must be in place before the tap and be cleared before the restart: the give
    // is then lost the first time and gets through when it is sent again from the save.
    game().ScriptReply("team/chat/give", server::InProcessTransport::ScriptedReply{.isSilent = true});
    game().Tap("HelpButton");
    game().Step();
    game().ScriptReply("team/chat/give", std::nullopt);
    game().Restart();
    OpenTeamsTab();
    game().WaitFor("the mate's ask", [&] { return Rows<TeamChatAskForElement>().size() == 1; });
    // The ask may not offer help even though the server has yet to hear of the give; the waiting
    // answer in the save is enough to close it.
    EXPECT_FALSE(Rows<TeamChatAskForElement>()[0]->isHelpOffered());
    game().WaitFor("the give to be taken", [] { return Profile::instance().teamResults().answers.empty(); });
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_EQ(Profile::instance().teamResults().livesGiven, 1);
    // The server's own table is the last word on what arrived: one life received, although the
    // give was sent twice.
    server::Database db(m_world.path() / "server.db");
    EXPECT_EQ(db.Number("SELECT received FROM team_chat WHERE msg_type = 'askfor'"), 1);
}

TEST_F(TeamsPanelPlay, ACoinStillOnItsWayIsPaidWhenTheGameGoesToTheBackground)
{
    JoinAMateWhoAsksForLives();
    const int before = Coins();
    game().Tap("HelpButton");
    // Paused straight after the tap, with no frame between, so the coin has had no time to fly. It
    // must be in the sum already, and landing after Resume may not add another.
    game().Pause();
    EXPECT_EQ(Coins(), before + 1);
    game().Resume();
    game().Wait(3);
    EXPECT_EQ(Coins(), before + 1);
}

TEST_F(TeamsPanelPlay, AFailedLeaveKeepsThePlayerInTheTeamAndSaysSo)
{
    const int attic = MateMakesATeam("Attic Crew");
    Launch(1);
    Join(attic);
    OpenTeamsTab();
    game().Tap("MiddleTab");
    TapWhenThere("ButtonDetails");
    game().Until("teamsInfo");
    game().Tap("LeaveButton");
    game().Until("teamsSureLeaveTeam");
    // Scripted after the window is open, so that the leave alone fails and all that led up to it
    // went the usual way.
    game().ScriptReply("team/leave_team", server::InProcessTransport::ScriptedReply{.status = 500});
    game().Tap("YesButton");
    game().Until("serverResponse");
    // The player is out of the team only when the server has agreed, so the id is unchanged, and
    // closing the message leads back to the team's window.
    EXPECT_EQ(TeamsManager::teamId(), attic);
    game().Tap("ConfirmButton");
    game().Until("teamsInfo");
}

TEST_F(TeamsPanelPlay, ALateFirstPageDoesNotJoinTheResultsOfASearch)
{
    MateMakesATeam("Attic Crew");
    Launch(3);
    // A second team that does not match the search: if the late first page were added to the
    // results, this one would show up in the count.
    Create("Basement Gang", false);
    Launch(1);
    // Holds back the first page of teams, asked for as the tab opens, as well as the search.
    // Opening the tab takes a second of waiting, so the first page is still on its way when the
    // search is sent.
    game().ScriptReply("team/search_v5", server::InProcessTransport::ScriptedReply{.delay = 2});
    OpenTeamsTab();
    game().Tap("RightTab");
    game().Tap("SearchInput");
    game().Type("Attic");
    game().Tap("ButtonSearch");
    // Five seconds outlast both delayed answers, so the count below is final.
    game().Wait(5);
    const RecyclingList& list = *Tab().Find("TeamsListPanel/ScrollView")->Get<RecyclingList>();
    EXPECT_EQ(list.count(), 1);
}

TEST_F(TeamsPanelPlay, ARequestToAPrivateTeamWaitsUntilItsLeaderAcceptsItInTheChat)
{
    Launch(2);
    ASSERT_EQ(Create("Locked Attic", true), 200);
    const int attic = TeamsManager::teamId();
    Launch(1);
    // Marks the name as chosen, so that the join button does not ask for a nickname first.
    Profile::instance().server().isNameSetManual = true;
    OpenTeamsTab();
    FindAndOpen("Locked");
    game().Tap("ButtonJoin");
    game().WaitFor("the pending button", [&] { return game().IsVisible("ButtonPending"); });
    EXPECT_EQ(TeamsManager::teamId(), 0);

    Launch(2);
    OpenTeamsTab();
    game().WaitFor("the request", [&] { return game().CanTap("AcceptButton"); });
    game().Tap("AcceptButton");
    // The button goes when the request is answered. Waiting for it lets the acceptance finish
    // before the other device is launched.
    game().WaitFor("the answer", [&] { return !game().IsVisible("AcceptButton"); });

    Launch(1);
    // The player's device took no part in the acceptance and learns of its new team as it starts.
    EXPECT_EQ(TeamsManager::teamId(), attic);
}

TEST_F(TeamsPanelPlay, TheLeagueOverlayPlaysOnceAfterAWeeklyRollAndGoesByTaps)
{
    Launch(1);
    ASSERT_EQ(Create("Climbers", false), 200);
    ASSERT_TRUE(ReadOwnTeam());
    // As if the team had been in the second league before the last roll, and the player in it for a week.
    Saved().lastUpdateTeamLeague -= 7 * 24 * 3600;
    Saved().teamLeague = 2;
    // Both conditions of the overlay are met after this: the saved league is from an earlier week,
    // and the player has been in the team for more than seven days.
    game().Skip(7 * 24 * 3600 + 60);
    ASSERT_TRUE(ReadOwnTeam());
    game().WaitFor("the overlay", [&] { return game().IsVisible("TeamsLeaguesUpdateOverlay"); });
    game().Wait(1.5);
    // The overlay ends on the new league, the first one, not on the second that was planted above.
    EXPECT_EQ(game().TextOf("LeagueText"), "Bronze League");
    // The condition taps whenever the overlay can be tapped, so the test does not depend on how
    // many taps its steps take.
    game().WaitFor("the overlay to go", [&] {
        if (game().CanTap("TapArea"))
            game().Tap("TapArea");
        return !game().IsVisible("TeamsLeaguesUpdateOverlay");
    });
    // Home is where the overlay would start again if the change had not been marked as shown.
    game().Home();
    game().Wait(3);
    EXPECT_FALSE(game().IsVisible("TeamsLeaguesUpdateOverlay"));
}

TEST_F(TeamsPanelPlay, AFounderPaysOnceEditsKicksAMateAndMovesToAnotherTeam)
{
    Launch(3);
    ASSERT_EQ(Create("Basement Gang", false), 200);
    const int basement = TeamsManager::teamId();
    Launch(1);
    Profile::instance().server().isNameSetManual = true;
    // Enough for one team and no more: founding costs 500, so 600 leaves 100, and the refused
    // attempt with the short name must cost nothing.
    Profile::instance().player().coins = 600;
    OpenTeamsTab();
    game().Tap("MiddleTab");
    game().Tap("TeamNameInput");
    game().Type("Dig");
    game().Tap("ButtonCreateTeam");
    EXPECT_EQ(Coins(), 600) << "three letters are too short a name";
    game().Tap("TeamNameInput");
    // Typing goes on at the end of what the field holds, so "Dig" becomes "Diggers".
    game().Type("gers");
    // A letter that no font of the game has would reach the mates as something the player never saw.
    game().Tap("DescriptionInput");
    game().Type("Deep \u0f40 digs");
    // The unknown letter is replaced while it is typed, so the player sees what will be sent. The
    // bar at the end is the caret, which is not part of the description saved below.
    EXPECT_EQ(game().TextOf("DescriptionInput/Text"), "Deep ? digs|");
    game().Tap("ButtonCreateTeam");
    game().WaitFor("the new team", [&] { return TeamsManager::teamId() != 0; });
    const int diggers = TeamsManager::teamId();
    game().WaitFor("the team's view", [&] { return game().IsVisible("MyTeamSubHeader"); });
    EXPECT_EQ(Coins(), 100);
    ASSERT_TRUE(ReadOwnTeam());
    EXPECT_EQ(Teams().myTeamDetails().description, "Deep ? digs");

    TapWhenThere("ButtonDetails");
    game().Until("teamsInfo");
    game().Tap("ButtonEdit");
    game().WaitFor("the edit form", [&] { return game().IsVisible("EditTeamPanel"); });
    game().Tap("EditDescriptionInput");
    // The form opens with the current description in it, and these words are added to its end.
    game().Type(", every day");
    game().Tap("EditButtonSave");
    game().WaitFor("the team's view", [&] { return game().IsVisible("MyTeamSubHeader"); });
    ASSERT_TRUE(ReadOwnTeam());
    EXPECT_EQ(Teams().myTeamDetails().description, "Deep ? digs, every day");

    Launch(2);
    EXPECT_EQ(Join(diggers), std::tuple(true, 200));
    const int mate = TeamsManager::userLightId();
    Launch(1);
    OpenTeamsTab();
    game().Tap("MiddleTab");
    game().WaitFor(
        "two members", [&] { return Tab().Find("TeamMembersListPanel/ButtonsContainer")->children().size() == 2; });
    // Both rows have a button of the same name, so the mate's row is found by its user id and its
    // button is clicked directly.
    for (Object* row : Tab().Find("TeamMembersListPanel/ButtonsContainer")->children()) {
        if (row->Get<TeamMemberListElement>()->member().uid == mate)
            row->Find("MemberButton")->Get<Button>()->Click();
    }
    TapWhenThere("BlockOrKickButton");
    game().Until("teamsSureKickMember");
    game().Tap("YesButton");
    game().WaitFor(
        "one member", [&] { return Tab().Find("TeamMembersListPanel/ButtonsContainer")->children().size() == 1; });
    // Read again from the server, so that the check covers more than the row that went from the
    // screen.
    ASSERT_TRUE(ReadOwnTeam());
    EXPECT_EQ(Teams().myTeamDetails().members.size(), 1u);

    FindAndOpen("Basement");
    game().Tap("ButtonJoin");
    // A player who already has a team is first asked whether to change it; the yes leaves the one
    // and joins the other.
    game().Until("teamsChange");
    game().Tap("YesButton");
    game().WaitFor("the other team", [&] { return TeamsManager::teamId() == basement; });
    Restart();
    EXPECT_EQ(TeamsManager::teamId(), basement);
    // Neither the edit nor the move to another team costs anything, and the sum holds after a
    // restart.
    EXPECT_EQ(Coins(), 100);
}

TEST_F(TeamsPanelPlay, ADeviceWithAKeyboardOfItsOwnWritesInTheChatWithoutThePopup)
{
    const int attic = MateMakesATeam("Attic Crew");
    Launch(1);
    Join(attic);
    // Set before the chat is opened, because the button chooses between the popup and the device's
    // own keyboard when it is tapped.
    game().SetOnScreenKeyboard(true);
    OpenTeamsTab();
    game().Tap("ButtonChat");
    game().Type("never sent");
    // Escape gives the words up, and so does the tap on another button further down. If either
    // text were sent or kept, the single message expected below would not come out as typed.
    game().PressKey("escape");
    game().Tap("ButtonChat");
    game().Type("away");
    game().Tap("ButtonAsk");
    game().Tap("ButtonChat");
    EXPECT_EQ(game().top(), "mainScreen") << "the device's own keyboard takes the words, not the popup";
    game().Type("Hi <i>all</i>");
    game().PressKey("enter");
    game().WaitFor("the message", [&] { return !Rows<TeamChatMyMessageElement>().empty(); });
    ASSERT_EQ(Rows<TeamChatMyMessageElement>().size(), 1u);
    EXPECT_EQ(Rows<TeamChatMyMessageElement>()[0]->object().Find("MessageText")->Get<Text>()->text(), "Hi <i>all</i>");

    // What the mates read is the one message that the player finished.
    Launch(2);
    OpenTeamsTab();
    game().WaitFor("the mate's copy", [&] { return Rows<TeamChatMessageElement>().size() == 1; });
    EXPECT_EQ(Rows<TeamChatMessageElement>()[0]->object().Find("MessageText")->Get<Text>()->text(), "Hi <i>all</i>");
}

TEST_F(TeamsPanelPlay, AnEmptyLaterPageOfASearchSaysNothingAgainstTheTeamsFound)
{
    Launch(1);
    {
        // The block closes the test's connection to the database before the game is played on.
        server::Database db(m_world.path() / "server.db");
        // Exactly one full page of matches, Mole 00 onwards. A full page gives no sign that it is
        // the last, so the game has to ask for the next, which comes back empty.
        for (int i = 0; i < TeamsManager::MAX_SEARCH_RESULTS_PER_REQUEST; ++i) {
            db.Run("INSERT INTO teams (name, description, badge, team_type, required_level, owner, created, "
                   "league_update) VALUES (?, '', 1, 'open', 0, 9, 0, 0)",
                {fmt::format("Mole {:02}", i)});
        }
    }
    OpenTeamsTab();
    game().Tap("RightTab");
    game().Tap("SearchInput");
    game().Type("Mole");
    game().Tap("ButtonSearch");
    RecyclingList& list = *Tab().Find("TeamsListPanel/ScrollView")->Get<RecyclingList>();
    game().WaitFor("the first page", [&] { return list.count() == TeamsManager::MAX_SEARCH_RESULTS_PER_REQUEST; });
    game().Wait(1.5);
    // Position 0 is the lower end of the list; reaching it is what asks for more teams.
    list.setNormalizedPosition(VERTICAL, 0);
    game().WaitFor("the next page", [&] {
        // Each look takes the requests sent since the last one. The next page is known by its
        // offset of 50, the number of teams already loaded.
        const Json sent = game().TakeRequests();
        return std::ranges::any_of(sent.items(),
            [](const Json& request) { return request["path"] == "team/search_v5" && request["body"]["offset"] == 50; });
    });
    game().Wait(1);
    EXPECT_EQ(list.count(), TeamsManager::MAX_SEARCH_RESULTS_PER_REQUEST);
    // The toast is for a search that found nothing at all, and here the first page is still on the
    // screen.
    EXPECT_FALSE(game().IsVisible("NoResultsToast"));
}

TEST_F(TeamsPanelPlay, ASimulatedLeaderTakesThePlayerInWhileTheGameRuns)
{
    // Set in the setup step, so that the simulated teams are there when the game starts.
    Launch(1, [](Driver& game) { game.SetServerValue("teamSimulation", "true"); });
    Profile::instance().server().isNameSetManual = true;
    OpenTeamsTab();
    FindAndOpen("Night Owls");
    // The id of the team shown in the open window, kept to check later that this team took the
    // player in and no other.
    const int owls = Teams().currTeamDetails().team_id;
    game().Tap("ButtonJoin");
    game().WaitFor("the pending button", [&] { return game().IsVisible("ButtonPending"); });
    game().Tap("CloseButton");
    // The leader answers in its own time; the tabs ask after the player's requests as they open.
    for (int step = 0; step < 60 && TeamsManager::teamId() == 0; ++step) {
        game().Skip(600);
        game().Tap(step % 2 ? "LeftTab" : "MiddleTab");
        game().Wait(2.5);
    }
    EXPECT_EQ(TeamsManager::teamId(), owls);
    game().Tap("LeftTab");
    game().WaitFor("the chat", [&] { return game().IsVisible("ChatPanel"); });
}

TEST_F(TeamsPanelPlay, ARemovedMessageAndABlockedMateStayOutOfTheChatAfterARestart)
{
    const int attic = MateMakesATeam("Attic Crew");
    const int mate = TeamsManager::userLightId();
    for (const char* words : {"first words", "second words"})
        EXPECT_EQ(std::get<0>(Ask<int>([&](auto done) { Teams().TeamChatPost(done, words); })), 202);
    Launch(3);
    Join(attic);
    EXPECT_EQ(std::get<0>(Ask<int>([&](auto done) { Teams().TeamChatPost(done, "third words"); })), 202);
    Launch(1);
    Join(attic);
    OpenTeamsTab();
    const auto shown = [&] {
        std::vector<std::string> words;
        for (TeamChatMessageElement* row : Rows<TeamChatMessageElement>()) {
            if (row->object().isActiveInHierarchy())
                words.push_back(row->object().Find("MessageText")->Get<Text>()->text());
        }
        return words;
    };
    game().WaitFor("the messages", [&] { return shown().size() == 3; });

    // The row is picked by its words, since the mate has two messages and one of them must stay.
    for (TeamChatMessageElement* row : Rows<TeamChatMessageElement>()) {
        if (row->object().Find("MessageText")->Get<Text>()->text() == "first words")
            row->object().Find("MessageBackground")->Get<Button>()->Click();
    }
    TapWhenThere("RemoveButton");
    game().Until("teamsSureRemoveMessage");
    game().Tap("YesButton");
    // Only the chosen message goes; the mate's other one is still there.
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("second words", "third words"));

    game().Tap("MiddleTab");
    game().WaitFor(
        "the members", [&] { return Tab().Find("TeamMembersListPanel/ButtonsContainer")->children().size() == 3; });
    for (Object* row : Tab().Find("TeamMembersListPanel/ButtonsContainer")->children()) {
        if (row->Get<TeamMemberListElement>()->member().uid == mate)
            row->Find("MemberButton")->Get<Button>()->Click();
    }
    // The same button kicks when a leader uses it and blocks when a plain member does. The player
    // did not found this team, so the mate stays in the list with a sign.
    TapWhenThere("BlockOrKickButton");
    EXPECT_TRUE(game().IsVisible("BlockedSign"));

    Restart();
    OpenTeamsTab();
    // The server still sends all three messages and each gets its row. What hides two of them is
    // the player's own removal and block, which have to survive the restart.
    game().WaitFor("the chat read", [&] { return Rows<TeamChatMessageElement>().size() == 3; });
    EXPECT_THAT(shown(), testing::ElementsAre("third words"));
}

TEST_F(TeamsPanelPlay, AMembersMenuClosesWhenTheListOfMembersScrolls)
{
    Launch(1, [](Driver& game) { game.SetServerValue("teamSimulation", "true"); });
    Profile::instance().server().isNameSetManual = true;
    OpenTeamsTab();
    FindAndOpen("Toy Box Crew");
    game().Tap("ButtonJoin");
    game().WaitFor("the chat", [&] { return game().IsVisible("ChatPanel"); });
    game().Tap("MiddleTab");
    Object& members = *Tab().Find("TeamMembersListPanel/ButtonsContainer");
    // A simulated team has enough members for the list to scroll, which a team of the test's own
    // devices would not.
    game().WaitFor("the members", [&] { return members.children().size() > 10; });
    TeamMemberListElement& mate = *members.children().front()->Get<TeamMemberListElement>();
    // The first row must belong to someone else, since the test needs the menu that opens on a
    // mate.
    ASSERT_NE(mate.member().uid, TeamsManager::userLightId());
    mate.object().Find("MemberButton")->Get<Button>()->Click();
    ASSERT_TRUE(mate.isMenuOpen());
    // A small move away from the upper end is enough. The check follows with no frame between, so
    // the scrolling itself must close the menu.
    Tab().Find("TeamMembersListPanel/ScrollView")->Get<ScrollView>()->setNormalizedPosition(VERTICAL, 0.9f);
    EXPECT_FALSE(mate.isMenuOpen());
}

} // namespace
} // namespace rummage
