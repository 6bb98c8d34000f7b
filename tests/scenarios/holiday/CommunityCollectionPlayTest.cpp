// The community collection played on two devices that share one server: the unlock by a win, the start popup, firs
// picked on boards and counted on the button, the sum of both players passing the first tier, the key and the chest
// paid once on each device across kills, and the rankings with the player's own row.
#include "app/windows/Screen.h"
#include "app/windows/ScreenManager.h"
#include "engine/ui/controls/RecyclingList.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/events/holiday/community/CommunityCollectionScreen.h"
#include "level/Level.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "tests/driver/Player.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Status = Manager::Status;
using State = CommunityCollectionScreen::State;

/// Three firs a board, and the sum six short of the first tier: two players' boards pass it.
constexpr int FIRS = 3;
constexpr int BASE = Manager::GLOBALS_TARGETS[0] - 2 * FIRS;
/// "communityCollectionPrizeTier01Chest1".
constexpr int FIRST_CHEST_COINS = 50;

class CommunityCollectionPlay : public TeamsWorldTest {
protected:
    void SetUp() override
    {
        for (const auto& [key, value] :
            {std::pair{"communityCollection.enabled", Json(true)}, {"communityCollection.minimumLevel", 31},
                {"communityCollection.itemsInLevelWeights", Json::Array({0, 0, 0, 1})},
                {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
                {"customEndlessSale.enabled", false}, {"pickOneSale.enabled", false}, {"endlessSale.enabled", false},
                {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false},
                {"teams.teamRecommendationEnabled", false}})
            m_config.Set(key, value);
    }

    Driver& Start(int device)
    {
        return Launch(device, [](Driver& game) { game.SetServerValue("holidayItemsBase", std::to_string(BASE)); });
    }

    Driver& game() { return *m_game; }
    static Manager& Collection() { return Manager::instance(); }
    static ProfileCommunityCollection& Entry() { return Profile::instance().communityCollection(); }
    static int Coins() { return Profile::instance().player().coins; }
    static bool ScreenIn(State state)
    {
        const auto* screen
            = dynamic_cast<const CommunityCollectionScreen*>(ScreenManager::instance().GetCurrentScreen());
        return screen && screen->state() == state;
    }

    /// The rows of the players' ranking in view.
    static int PlayersListed()
    {
        const Screen* screen = ScreenManager::instance().GetCurrentScreen();
        return screen ? screen->object().Find("ListPanelPlayers/ScrollView")->Get<RecyclingList>()->count() : 0;
    }

    /// Taps the row of a player in that team, which opens its choice.
    void TapRowOf(std::string_view team)
    {
        const Json tree = game().Tree();
        for (const Json& object : tree.items()) {
            if (object["text"].asString() != team
                || object["path"].asString().find("ListPanelPlayers") == std::string::npos)
                continue;
            const Json& rect = object["rect"];
            game().TapAt({rect[0].asFloat() + rect[2].asFloat() / 2, rect[1].asFloat() + rect[3].asFloat() / 2});
            return;
        }
        throw std::runtime_error("no row of that team is in view");
    }

    /// Puts away what may stand in the way: a coin sale, a reward to open and claim, a tutorial.
    void TakeWhatWaits()
    {
        if (game().top() == "generalStoreSalePopup" && game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        else if ((game().IsVisible("TapToOpen") || game().IsVisible("TapToClaim")) && game().CanTap("Background"))
            game().Tap("Background");
        else if (game().CanTap("SkipButton"))
            game().Tap("SkipButton");
    }

    /// Wins a level by taps, picking up the firs on its board first when there are any.
    void WinPickingFirs(int firs)
    {
        game().Home();
        game().Play();
        game().WaitFor(
            "the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
        EXPECT_EQ(Collection().currencyGeneratedCount(), firs);
        Player(game()).PickAll(
            ItemType::COMMUNITY_COLLECTION_ITEM, firs, [] { return Collection().currencyCollectCount(); });
        if (firs > 0) {
            EXPECT_EQ(game().TextOf("CommunityCollectionCounter/CounterText"), std::to_string(firs));
        }
        game().Win();
        game().WaitFor("the way home", [&] {
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() != "game";
        });
    }

    /// The first win unlocks the event; its start popup leads to the screen, whose tutorial is taken.
    void UnlockAndMeetTheEvent()
    {
        EXPECT_EQ(Collection().status(), Status::LOCKED);
        WinPickingFirs(0);
        game().WaitFor("the start popup", [&] {
            TakeWhatWaits();
            return game().top() == "communityCollectionStart";
        });
        EXPECT_EQ(Collection().status(), Status::ACTIVE);
        game().Tap("ButtonPlay");
        game().WaitFor("the screen, explained", [&] {
            TakeWhatWaits();
            return ScreenIn(State::IDLE) && game().CanTap("CloseButton");
        });
        EXPECT_TRUE(Entry().didShowTutorialOnScreen);
        game().Tap("CloseButton");
        game().Until("mainScreen");
    }

    /// The screen opens by itself for a passed tier and pays the held chest; true once the coins have come.
    void SettleTheTier()
    {
        const int coins = Coins();
        game().WaitFor("the chest", [&] {
            TakeWhatWaits();
            return Coins() != coins;
        });
        EXPECT_EQ(Coins(), coins + FIRST_CHEST_COINS);
        EXPECT_EQ(Entry().personalCurrency, 0) << "finished in the save that paid";
        EXPECT_EQ(Entry().globalCurrency, Manager::GLOBALS_TARGETS[0]);
    }
};

TEST_F(CommunityCollectionPlay, TwoPlayersPassTheFirstTierAndEachChestIsPaidOnce)
{
    Start(1);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);
    EXPECT_EQ(Entry().personalCurrency, FIRS);
    game().Home();
    EXPECT_TRUE(game().IsVisible("CommunityCollectionButton"));
    EXPECT_NE(game().top(), CommunityCollectionScreen::NAME) << "nothing new to settle";

    // The second player's firs complete the first tier, which that device settles once it hears the sum.
    Start(2);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);
    Restart();
    SettleTheTier();
    game().WaitFor("the end of the tier", [&] { return ScreenIn(State::END_TIER_IDLE); });
    EXPECT_EQ(game().TextOf("CertificateButton/Text"), "Share");
    game().Tap("EndTierContainer");
    game().WaitFor("the settled checkpoint", [&] { return ScreenIn(State::IDLE) && game().CanTap("CloseButton"); });
    EXPECT_EQ(Entry().tiersStatus[0], Manager::MISSED);
    game().Tap("CloseButton");
    game().Until("mainScreen");
    const int paid = Coins();
    Restart();
    game().Home();
    game().Wait(4);
    EXPECT_EQ(Coins(), paid);
    EXPECT_NE(game().top(), CommunityCollectionScreen::NAME);

    // The first hears the sum as the game opens, and is killed right after its chest is paid.
    Start(1);
    SettleTheTier();
    const int first = Coins();
    Restart();
    game().Home();
    game().Wait(4);
    EXPECT_EQ(Coins(), first) << "paid once across the kill";
    EXPECT_EQ(Collection().GetTierByGlobalCurrency(true), 1);

    // Both players stand in the world's ranking, the own row marked.
    game().Tap("CommunityCollectionButton");
    game().WaitFor("the screen", [&] { return ScreenIn(State::IDLE) && game().CanTap("ShowMoreButton"); });
    game().Tap("ShowMoreButton");
    game().WaitFor("the ranking", [&] { return game().IsVisible("ListPanelPlayers/ScrollView/Row"); });
    EXPECT_EQ(game().TextOf("ListPanelPlayers/ScrollView/Row/ScoreText"), std::to_string(FIRS));
    EXPECT_TRUE(game().IsVisible("ListPanelPlayers/ScrollView/Row/BackgroundMe"));

    // Neither is in a team: the teams' ranking says so.
    game().Tap("RightTab");
    game().WaitFor("the teams' ranking", [&] { return game().IsVisible("ListPanelTeams/EmptyText"); });
    game().Tap("LeftTab");
    game().WaitFor("the players' ranking", [&] { return game().IsVisible("ListPanelPlayers/ScrollView/Row"); });
    EXPECT_FALSE(game().IsVisible("ListPanelTeams/EmptyText"));
}

TEST_F(CommunityCollectionPlay, AFirstVisitThatSettlesATierIsExplainedOnceTheTierIsDone)
{
    Start(1);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);

    // The second player puts the start popup aside, and first sees the screen when it opens for the passed tier.
    Start(2);
    WinPickingFirs(0);
    game().WaitFor("the start popup", [&] {
        TakeWhatWaits();
        return game().top() == "communityCollectionStart";
    });
    game().Tap("ButtonConfirm");
    WinPickingFirs(FIRS);
    Restart();
    SettleTheTier();
    game().WaitFor("the end of the tier", [&] { return ScreenIn(State::END_TIER_IDLE); });
    game().Wait(1);
    EXPECT_FALSE(game().IsVisible("CommunityCollectionTutorialOverlayA")) << "nothing lies under the end of the tier";
    game().Tap("EndTierContainer");
    game().WaitFor("the tutorial", [&] { return game().IsVisible("CommunityCollectionTutorialOverlayA"); });
    EXPECT_EQ(Entry().tiersStatus[0], Manager::MISSED);
    game().WaitFor("the screen at rest", [&] {
        TakeWhatWaits();
        return ScreenIn(State::IDLE) && !game().IsVisible("CommunityCollectionTutorialOverlayA")
            && game().CanTap("CloseButton");
    });
    game().Tap("CloseButton");
    game().Until("mainScreen");
}

TEST_F(CommunityCollectionPlay, AKillAtTheEndOfATierLeavesItsCheckpointForTheNextVisitToSettle)
{
    Start(1);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);
    WinPickingFirs(FIRS);
    Restart();
    const int coins = Coins();
    game().WaitFor("the chest", [&] {
        TakeWhatWaits();
        return Coins() != coins;
    });
    game().WaitFor("the end of the tier", [&] { return ScreenIn(State::END_TIER_IDLE); });
    EXPECT_EQ(Entry().personalCurrency, 0);
    EXPECT_EQ(Entry().tiersStatus[0], Manager::AVAILABLE) << "its checkpoint is settled once the panel is left";

    Restart();
    WinPickingFirs(FIRS);
    game().Home();
    game().Tap("CommunityCollectionButton");
    game().WaitFor("the screen at rest", [&] {
        TakeWhatWaits();
        return ScreenIn(State::IDLE) && game().CanTap("CloseButton");
    });
    EXPECT_EQ(Entry().tiersStatus[0], Manager::MISSED);
    EXPECT_EQ(Entry().personalCurrency, FIRS) << "the items of the next tier stay the player's";
    EXPECT_EQ(Entry().lastPersonalCurrency, FIRS);
    const int paid = Coins();
    game().Tap("CloseButton");
    game().Until("mainScreen");
    Restart();
    game().Home();
    game().Wait(4);
    EXPECT_EQ(Coins(), paid) << "nothing is paid again";
    EXPECT_EQ(Entry().tiersStatus[0], Manager::MISSED);
}

TEST_F(CommunityCollectionPlay, TheLastWeekShowsTheResultOnceAndThenTheEventIsOver)
{
    Start(1);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);

    // A week before the end nothing more is collected; the button says so, and the screen shows the result once.
    m_now = DateTime(2027, 1, 6, 12, 0, 0);
    Start(1);
    game().Home();
    game().WaitFor("the last week", [] { return Collection().status() == Status::DONE; });
    EXPECT_EQ(game().TextOf("CommunityCollectionButton/CommunityCollectionTimerText"), "Finished");
    game().Tap("CommunityCollectionButton");
    game().WaitFor("the screen", [&] { return ScreenIn(State::IDLE) && game().CanTap("CloseButton"); });
    EXPECT_TRUE(Entry().didEnterInGraceTime);
    EXPECT_EQ(Collection().status(), Status::DONE) << "not while the screen shows it";
    EXPECT_EQ(game().TextOf("TopBarPanel/CountdownPill/TimerText"), "Finished");
    game().Tap("CloseButton");
    game().Until("mainScreen");
    game().WaitFor("the end", [] { return Collection().status() == Status::OVER; });
    game().Wait(1);
    EXPECT_FALSE(game().IsVisible("CommunityCollectionButton"));
    EXPECT_EQ(Entry().personalCurrency, FIRS);
}

TEST_F(CommunityCollectionPlay, QuickTapsShowEachRankingOnceAndATeamOpensOnlyOnceRead)
{
    // A team's name, as every text that a player writes, shows as written.
    const std::string team = "<i>Firs</i>";
    Start(1);
    ASSERT_EQ(Create(team.c_str(), false), 200);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);
    Start(2);
    UnlockAndMeetTheEvent();
    WinPickingFirs(FIRS);
    game().Home();

    // The world's reply comes after the country's ranking was chosen: it is kept, and shown nowhere.
    game().ScriptReply("game/leaderboards_holiday", server::InProcessTransport::ScriptedReply{.delay = 2});
    game().Tap("CommunityCollectionButton");
    game().WaitFor("the screen", [&] { return ScreenIn(State::IDLE) && game().CanTap("ShowMoreButton"); });
    game().Tap("ShowMoreButton");
    game().Tap("LocalButton");
    game().Wait(4);
    EXPECT_EQ(PlayersListed(), 2) << "each player once";
    EXPECT_TRUE(game().IsVisible("LocalButton/ButtonOn"));
    int named = 0;
    const Json tree = game().Tree();
    for (const Json& object : tree.items()) {
        if (object["text"].asString() != team)
            continue;
        ++named;
        EXPECT_FALSE(object["readsTags"].asBool()) << object["path"].asString();
    }
    EXPECT_GT(named, 0);

    // A ranking that comes after its screen has gone finds nothing to fill.
    game().Tap("GlobalButton");
    game().Home();
    game().Wait(4);
    game().Tap("CommunityCollectionButton");
    game().WaitFor("the screen", [&] { return ScreenIn(State::IDLE) && game().CanTap("ShowMoreButton"); });
    game().Tap("ShowMoreButton");
    game().Wait(4);

    // A team is shown only once it has been read.
    game().ScriptReply("team/team_read_v6", server::InProcessTransport::ScriptedReply{.status = 500});
    TapRowOf(team);
    game().WaitFor("the team's choice", [&] { return game().CanTap("ViewTeamButton"); });
    game().Tap("ViewTeamButton");
    game().Wait(2);
    EXPECT_EQ(game().top(), CommunityCollectionScreen::NAME);
    game().ScriptReply("team/team_read_v6", std::nullopt);
    TapRowOf(team);
    game().WaitFor("the team's choice", [&] { return game().CanTap("ViewTeamButton"); });
    game().Tap("ViewTeamButton");
    game().Until("teamsInfo");
}

} // namespace
} // namespace rummage
