// The leaderboards tab played by taps on two devices of one team: wins earn medals, the boards rank players and teams,
// rows open public profiles, a kill keeps the medals and a new month starts a new season.
#include "app/windows/Panel.h"
#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "features/events/common/StandingsListElement.h"
#include "features/teams/rows/TeamMemberListElement.h"
#include "home/MainScreen.h"
#include "social/SeasonPassGoldenText.h"
#include "social/avatars/AvatarManager.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using testing::Pair;

// In seconds, as the driver's Skip counts.
constexpr double DAY = 24 * 3600;

// Reads the boards from the rows on the screen, not from the managers, so that the order and the
// texts a player sees are what is tested. Launch with another number changes to another player's
// device, and both talk to the same server.
class LeaderboardsPlay : public TeamsWorldTest {
protected:
    Driver& game() { return *m_game; }

    // Starts and ends on the main screen, so calls can follow one another. Each win is worth one
    // medal on the boards below.
    void WinALevel()
    {
        game().Home();
        game().Play();
        game().Win();
        game().Home();
    }

    /// Tells the server a nickname as typed, without the popup's checks.
    void Rename(const std::string& nickname)
    {
        // The answer is written into this local through a reference, so the wait below has to see
        // it before the function returns.
        std::optional<int> code;
        ServerManager::instance().UpdateNickName(nickname, this, [&code](int answer) { code = answer; });
        game().WaitFor("the new name", [&] { return code.has_value(); });
        // The popup that would normally change the name is passed by, so the profile is brought
        // into line with the server by hand.
        Profile::instance().server().nickname = nickname;
    }

    // Rows that are switched off, themselves or through a parent, are left out, so only the board
    // in view counts. The order is that of the list, which Board relies on for its ranking. Use
    // the pointers at once, before the list can change.
    static std::vector<StandingsListElement*> ShownRows()
    {
        Object& tab = MainScreen::instance().GetPanel(MainScreen::PanelType::LEADERBOARDS)->object();
        std::vector<StandingsListElement*> rows;
        for (StandingsListElement* row : tab.Find("Leaderboard/ScrollView")->GetAllInChildren<StandingsListElement>()) {
            if (row->object().isActiveInHierarchy())
                rows.push_back(row);
        }
        return rows;
    }

    static std::string TextIn(const StandingsListElement& row, std::string_view name)
    {
        return row.object().Find(name)->Get<Text>()->text();
    }

    /// Names and scores of the board in view, best first.
    std::vector<std::pair<std::string, std::string>> Board()
    {
        // Gives the board time to fill, as ShownRows takes the rows as they are at that moment.
        game().Wait(1);
        std::vector<std::pair<std::string, std::string>> board;
        for (const StandingsListElement* row : ShownRows())
            board.emplace_back(TextIn(*row, "NameText"), TextIn(*row, "ScoreText"));
        return board;
    }

    // The name is that of the board's button, "PlayersTab" or "TeamsTab". The wait lets the
    // leaderboards come into view before that button is tapped.
    void OpenTab(std::string_view board)
    {
        game().Home();
        game().Tap("LeaderboardsButton");
        game().Wait(1);
        game().Tap(board);
    }

    // Does not wait for the rows, so let Board run first. The name is compared as typed, tags
    // included.
    void TapRowOf(std::string_view name)
    {
        for (const StandingsListElement* row : ShownRows()) {
            // TapAt takes pixels, while the row's rectangle is in canvas units. The return comes
            // right after the tap, so the rows are not read again once it may have changed them.
            if (TextIn(*row, "NameText") == name)
                return game().TapAt(Display::CanvasToPixel(row->object().Get<RectTransform>()->worldRect().center()));
        }
        FAIL() << "no row of " << name;
    }
};

TEST_F(LeaderboardsPlay, WinsRaiseTheMedalsOfPlayersAndTeamsWhoseRowsOpenPublicProfiles)
{
    Launch(2);
    ASSERT_EQ(Create("Diggers", false), 200);
    // Both ids are those of the current player, so they are kept before the other device takes
    // over.
    const int team = TeamsManager::teamId();
    // A name with tags in it shows whether any text on the way treats it as markup.
    Rename("<b>Mole</b>");
    const int mole = TeamsManager::userLightId();
    // Others see the frame that Mole wears and the gold of Mole's premium pass.
    ServerManager::instance().UpdateFrame(3, this, [](int) {});
    ServerManager::instance().AddRequest("update/season_pass", Json::Object());
    // Only "levels" can earn a badge: the second counter is unknown to the game, and "stars" has
    // no tier completed. The check of the badges below counts on that.
    ServerManager::instance().UpdateBadges(Json::Object({{"levels", 2}, {"noSuchCounter", 1}, {"stars", 0}}));
    WinALevel();
    WinALevel();

    Launch(1);
    ASSERT_TRUE(std::get<0>(Join(team)));
    // Read after the change of device, so this is the second player's name.
    const std::string me = Profile::instance().server().nickname;
    WinALevel();

    OpenTab("PlayersTab");
    EXPECT_THAT(Board(), ElementsAre(Pair("<b>Mole</b>", "2"), Pair(me, "1")));
    for (const StandingsListElement* row : ShownRows())
        EXPECT_FALSE(row->object().Find("NameText")->Get<Text>()->isRichText()) << "a name shows as it was typed";
    game().Tap("TeamsTab");
    // Mole's two medals and this player's one.
    EXPECT_THAT(Board(), ElementsAre(Pair("Diggers", "3")));

    game().Tap("PlayersTab");
    // Called only for its wait, so that the rows are there for the tap.
    Board();
    TapRowOf("<b>Mole</b>");
    game().Until("publicPlayerProfile");
    EXPECT_EQ(game().TextOf("publicPlayerProfile/NameText"), "<b>Mole</b>");
    Object& shown = PopupManager::instance().GetPopup("publicPlayerProfile")->object();
    EXPECT_TRUE(shown.Find("NameText")->Get<SeasonPassGoldenText>()->golden());
    EXPECT_EQ(shown.Find("PlayerAvatar/FrameImage")->Get<Image>()->picture(),
        AvatarManager::instance().GetFrameInfoById(3).framePath);
    // If both frames had the same picture, the check above would prove nothing.
    EXPECT_NE(AvatarManager::instance().GetFrameInfoById(3).framePath,
        AvatarManager::instance().GetFrameInfoById(1).framePath);
    EXPECT_EQ(game().TextOf("MedalsText"), "2");
    EXPECT_EQ(game().TextOf("TeamNameText"), "Diggers");
    // Only the own profile can be edited, as the tap on this button further down shows.
    EXPECT_FALSE(game().IsVisible("EditButton"));
    game().Tap("CloseButton");

    // The same profile from the team's list of members, where it shows the mate's badges.
    game().Tap("TeamsButton");
    game().Wait(1);
    game().Tap("MiddleTab");
    Object& tab = MainScreen::instance().GetPanel(MainScreen::PanelType::TEAMS)->object();
    // The list is complete once it has a row for each of the two members.
    game().WaitFor(
        "the members", [&] { return tab.Find("TeamMembersListPanel/ButtonsContainer")->children().size() == 2; });
    // The rows' children share their names, so the mate is found by id and the button is clicked
    // on that very row.
    for (Object* row : tab.Find("TeamMembersListPanel/ButtonsContainer")->children()) {
        if (row->Get<TeamMemberListElement>()->member().uid == mole)
            row->Find("MemberButton")->Get<Button>()->Click();
        else
            EXPECT_FALSE(row->Find("ViewProfileButton")->isActive()) << "the own row has none";
    }
    game().WaitFor("the menu", [&] { return game().CanTap("ViewProfileButton"); });
    game().Tap("ViewProfileButton");
    game().Until("publicPlayerProfile");
    EXPECT_EQ(game().TextOf("publicPlayerProfile/NameText"), "<b>Mole</b>");
    Object& badges = *PopupManager::instance().GetPopup("publicPlayerProfile")->object().Find("BadgesGrid");
    ASSERT_EQ(badges.children().size(), 1u) << "only a known counter with a tier completed has a badge";
    EXPECT_EQ(badges.children().front()->Find("TierText")->Get<Text>()->text(), "2");
    EXPECT_FALSE(game().IsVisible("NoBadgesText"));
    game().Tap("CloseButton");

    // A profile that the server fails to give is an apology, and the next tap asks again.
    game().ScriptReply("user/profile_v6", server::InProcessTransport::ScriptedReply{.status = 503});
    game().Tap("PlayerAvatar");
    game().Until("serverResponse");
    EXPECT_FALSE(PopupManager::instance().GetPopup("publicPlayerProfile"));
    game().Tap("ConfirmButton");
    // Takes the scripted failure away, so that the next request gets the server's real answer.
    game().ScriptReply("user/profile_v6", std::nullopt);
    game().Tap("PlayerAvatar");
    game().Until("publicPlayerProfile");
    // This is the own profile, with the single medal won on this device.
    EXPECT_EQ(game().TextOf("MedalsText"), "1");
    game().Tap("EditButton");
    game().Until("profileEditPopup");
    game().Back();
    game().Back();

    // The medals have to come back after the game was killed.
    Restart();
    OpenTab("PlayersTab");
    EXPECT_THAT(Board(), ElementsAre(Pair("<b>Mole</b>", "2"), Pair(me, "1")));

    // The driver's clock starts in mid-December: January is a new season, in which only today's win counts.
    game().Skip(17 * DAY);
    WinALevel();
    OpenTab("PlayersTab");
    EXPECT_THAT(Board(), ElementsAre(Pair(me, "1")));
    EXPECT_EQ(game().SavedProfile()["server"]["season"], "202701");
}

TEST_F(LeaderboardsPlay, OfflineTheTabSaysSoAndTheOwnPictureOpensTheEditor)
{
    Launch(1);
    // Goes offline only after the launch, so the player is already known to the game.
    game().SetOnline(false);
    OpenTab("PlayersTab");
    EXPECT_TRUE(game().IsVisible("OfflineText"));
    // Online the same tap opens the public profile, as in the test above.
    game().Tap("PlayerAvatar");
    game().Until("profileEditPopup");
}

} // namespace
} // namespace rummage
