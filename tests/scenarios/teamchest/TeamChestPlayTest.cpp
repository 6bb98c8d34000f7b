// The team chest played by two mates on one server: the week's start popup, from the run after the one that joined
// the team, keys on boards, missions that pay their keys, a mate's note whose key the other claims, the chests along
// the goal and the gift by rank, across kills and into the next week.
#include "engine/scene/Object.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/missions/MissionKinds.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestChatNotes.h"
#include "features/teamchest/TeamChestManager.h"
#include "home/MainScreen.h"
#include "level/Level.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfileTournaments.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "tests/driver/Player.h"
#include "tests/scenarios/storesales/SaleScenario.h"
#include "tests/scenarios/teamchest/TeamChestScenario.h"

#include <fmt/core.h>

#include <functional>

namespace rummage {
namespace {

class TeamChestPlay : public TeamChestScenario {
protected:
    static int Coins() { return Profile::instance().player().coins; }

    /// Opens and takes a reward overlay, and puts away the midweek coin sale, which may come first.
    void TakeWhatWaits()
    {
        if (game().top() == "generalStoreSalePopup" && game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        else if ((game().IsVisible("TapToOpen") || game().IsVisible("TapToClaim")) && game().CanTap("Background"))
            game().Tap("Background");
        else if (game().CanTap("SkipButton"))
            game().Tap("SkipButton");
    }

    /// Until `id` is on top and takes input.
    void ClaimUntil(std::string_view id)
    {

        game().WaitFor(id, [&] {
            TakeWhatWaits();
            return game().top() == id;
        });
    }

    /// Through the screen that pays and closes itself, back home.
    void PaidAndHome()
    {
        game().WaitFor("home again", [&] {
            TakeWhatWaits();
            return game().top() == "mainScreen" || game().top() == "teamChestStarted";
        });
    }

    /// Wins a level by taps, picking up the keys on its board first.
    void WinPickingKeys(int keys)
    {
        game().Home();
        game().Play();
        game().WaitFor(
            "the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
        EXPECT_EQ(Chest().generatedKeysCount, keys);
        Player(game()).PickAll(ItemType::TEAM_CHEST_KEY, keys, [] { return Chest().teamChestKeyCollectCount(); });
        EXPECT_EQ(game().TextOf("TeamChestsKeysCounter/CounterText"), std::to_string(keys));
        game().Win();
        game().WaitFor("the way home", [&] {
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() != "game";
        });
    }

    /// The player meets the week's chest at home: the popup leads to the screen, whose tutorial and reward are taken.
    void MeetTheChest()
    {
        game().Until("teamChestStarted");
        game().Tap("StartButton");
        ClaimUntil("teamsChest");
        // The first visit explains the chest a moment after the screen has settled.
        game().WaitFor("the screen", [&] {
            TakeWhatWaits();
            return game().CanTap("CloseButton") && Saved().showedTeamChestTutorial;
        });
        game().Tap("CloseButton");
        game().Until("mainScreen");
    }

    int MakeTeamOfTwo()
    {
        Launch(1);
        EXPECT_EQ(Create("Key Keepers", false), 200);
        const int team = TeamsManager::teamId();
        Launch(2);
        EXPECT_TRUE(std::get<0>(Join(team)));
        return team;
    }
};

TEST_F(TeamChestPlay, TwoMatesShareKeysMissionsNotesChestsAndTheRankGiftOnce)
{
    MakeTeamOfTwo();
    // Joined in this run: no popup, and no keys on boards until the chest has been met.
    UntilChestKnown();
    game().Home();
    game().Wait(2);
    EXPECT_NE(game().top(), "teamChestStarted");
    EXPECT_FALSE(Chest().CanCollectItems());

    // A day on, each meets the chest once; its missions are the day's.
    m_now = m_now.AddDays(1);
    Launch(1);
    UntilChestKnown();
    MeetTheChest();
    EXPECT_TRUE(Chest().CanCollectItems());
    EXPECT_FALSE(MissionsManager::instance().isEmpty(0));
    Restart();
    game().Home();
    EXPECT_NE(game().top(), "teamChestStarted") << "once a week";

    // The key on the board finishes the three missions, whose 35 keys go to the team at once.
    const int coins = Coins();
    WinPickingKeys(1);
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 35);
    EXPECT_TRUE(MissionsManager::instance().DidAllMissionsFinished());
    // Home opens the screen for the finished missions and the first chest (20 of 60), which pays once.
    ClaimUntil("teamsChest");
    PaidAndHome();
    EXPECT_EQ(TeamKeys(), 36);
    EXPECT_EQ(Saved().chestsCollected, 1);
    EXPECT_GT(Coins(), coins);
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen") << "the chain does not bounce back to the screen";
    Restart();
    game().Home();
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen");
    EXPECT_EQ(Saved().chestsCollected, 1);

    // The mate sees the team's keys, takes the first chest too, and claims a key from the note.
    Launch(2);
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 36; });
    const int mateCoins = Coins();
    MeetTheChest();
    EXPECT_EQ(Saved().chestsCollected, 1);
    EXPECT_GT(Coins(), mateCoins);
    // Killed before the claim reached the server: it waits in the save, the note offers no second key after the
    // restart, and the server counts the key once.
    constexpr const char* CLAIM = "TeamChatTeamsChestKeyNotificationElement/ClaimButton";
    game().ScriptReply("team/chat/claim_action", server::InProcessTransport::ScriptedReply{.isSilent = true});
    game().Tap("TeamsButton");
    game().WaitFor("the note", [&] { return game().CanTap(CLAIM); });
    game().Tap(CLAIM);
    EXPECT_EQ(Chest().keysClaimedInChat, 1);
    game().Tap("HomeButton");
    game().Wait(1);
    EXPECT_EQ(Chest().keysClaimedInChat, 0) << "counted onto the button at the swipe home";
    game().ScriptReply("team/chat/claim_action", std::nullopt);
    Restart();
    game().Home();
    game().Tap("TeamsButton");
    game().Wait(9);
    EXPECT_FALSE(game().CanTap(CLAIM));
    TeamsManager::OnTeamRefreshWanted.Raise();
    game().WaitFor("the claimed key", [] { return TeamKeys() == 37; });
    EXPECT_EQ(Profile::instance().teamResults().chestKeys, 1);
    game().Wait(3);
    EXPECT_EQ(TeamKeys(), 37);

    // The next day brings new missions.
    m_now = m_now.AddDays(1);
    Launch(1);
    UntilChestKnown();
    game().WaitFor("the day's missions", [] { return !MissionsManager::instance().DidAllMissionsFinished(); });
    EXPECT_EQ(Profile::instance().missions().previousMissions.size(), 6u);
    EXPECT_EQ(MissionsManager::instance().progress(0), 0);
    // Home opens the screen by itself, which shows them and closes again.
    game().WaitFor("the missions shown", [&] {
        TakeWhatWaits();
        return Saved().showedNewMissions && game().top() == "mainScreen";
    });
    EXPECT_TRUE(Saved().showedNewMissions);
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 35) << "the week's keys stay";

    // The week ends on Monday: each is paid its gift by rank once, and the new week's chest starts anew.
    m_now = DateTime(2026, 12, 21, 9, 0, 0);
    Launch(1);
    game().WaitFor("the ended chest", [] { return Chest().PendingRankGift().has_value(); });
    EXPECT_EQ(*Chest().PendingRankGift(), "teamChestRank1");
    ClaimUntil("teamsChest");
    PaidAndHome();
    EXPECT_FALSE(Chest().PendingRankGift().has_value());
    UntilChestKnown();
    EXPECT_EQ(Saved().chestsCollected, 0) << "a new week";
    EXPECT_FALSE(Saved().rankGiftCollected);
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 0);
    EXPECT_EQ(TeamKeys(), 0);
}

TEST_F(TeamChestPlay, AnOrderBlendedAtTheJuiceBarFinishesTheChestsOrderMissionAndSendsItsKeysToTheTeam)
{
    // The juice bar's week runs from Monday at 11:00 for two days.
    m_config.Set("juiceBar.enabled", true);
    FoundWithMissions("Juicers", R"({
        "normal": [{"type": "complete_x_orders", "amount": 1, "keysReward": 5, "weight": 1.0}],
        "hard": [{"type": "win_x_levels", "amount": 5, "keysReward": 10, "weight": 1.0}],
        "veryHard": [{"type": "earn_x_stars", "amount": 50, "keysReward": 20, "weight": 1.0}]
    })");
    ASSERT_EQ(MissionsManager::instance().mission(0).type, "complete_x_orders");

    game().WaitFor("the juice bar", [&] {
        if (game().top() == "teamChestStarted" && game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        else if (game().top() == "juiceBarStartPopup" && game().CanTap("StartButton"))
            game().Tap("StartButton");
        else if (game().top() == "mainScreen" && game().CanTap("JuiceBarButton"))
            game().Tap("JuiceBarButton");
        return game().top() == "juiceBarScreen" && game().CanTap("MissionCard02/AddButton");
    });
    // The first order is the juice bar's tutorial, whose fruits come with it.
    game().Tap("MissionCard02/AddButton");
    game().WaitFor("the order blended", [&] {
        if (game().CanTap("JuiceBarTutorialOverlayA/SkipButton"))
            game().Tap("JuiceBarTutorialOverlayA/SkipButton");
        return MissionsManager::instance().DidFinishedMission(0);
    });
    EXPECT_EQ(MissionsManager::instance().progress(0), 1);
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 5);
    EXPECT_EQ(MissionsManager::instance().progress(1), 0) << "an order is no win";

    // The server has the keys: after a kill the team's chest reads them back.
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 5; });
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 5) << "paid once";
}

TEST_F(TeamChestPlay, AStarTournamentGiftFinishesTheMissionOfItsNumberOnlyAndSendsItsKeysToTheTeam)
{
    // The star tournament runs from Monday for two days; its gifts open at 15, 40 and 75 stars.
    m_config.Set("starTournament.enabled", true);
    FoundWithMissions("Gift Hunters", R"({
        "normal": [{"type": "reach_star_tournament_x_personal_reward", "amount": 1, "conditionAmount": 1,
            "keysReward": 5, "weight": 1.0}],
        "hard": [{"type": "reach_star_tournament_x_personal_reward", "amount": 1, "conditionAmount": 2,
            "keysReward": 10, "weight": 1.0}],
        "veryHard": [{"type": "earn_x_stars", "amount": 500, "keysReward": 20, "weight": 1.0}]
    })");
    const MissionsManager& missions = MissionsManager::instance();
    EXPECT_EQ(missions.TitleOf(0), "Open gift 1 in the Star Tournament");
    EXPECT_EQ(missions.TitleOf(1), "Open gift 2 in the Star Tournament");

    ProfileStarTournament& tournament = Profile::instance().starTournament();
    const auto openGift = [&](int score) {
        tournament.showedTutorial = true;
        tournament.score = score;
        game().WaitFor("the tournament", [&] {
            if (game().top() != "mainScreen" && game().top() != "starTournamentScreen" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            else if (game().top() == "mainScreen" && game().CanTap("StarTournamentButton"))
                game().Tap("StarTournamentButton");
            return game().top() == "starTournamentScreen";
        });
        game().WaitFor("the gift", [&] {
            game().TapAt({270, 585});
            return tournament.lastStarsCollected == score;
        });
        game().Home();
    };
    // A gift's mission is drawn while the tournament runs and that gift is still to be opened.
    const MissionsDetailsBase& kind
        = *missions.missionTypesToDetails().at(std::string(TeamChestMissionKinds::STAR_TOURNAMENT_PERSONAL_REWARD));
    const auto drawable = [&](int gift) { return kind.GetMissionRequirement({.conditionAmount = gift}); };
    EXPECT_TRUE(drawable(1));
    EXPECT_FALSE(drawable(4)) << "there are three gifts";

    // The first gift counts for the mission of gift 1, not for that of gift 2.
    openGift(20);
    EXPECT_TRUE(missions.DidFinishedMission(0));
    EXPECT_EQ(missions.progress(1), 0);
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 5);
    EXPECT_FALSE(drawable(1));
    EXPECT_TRUE(drawable(2));
    openGift(45);
    EXPECT_TRUE(missions.DidFinishedMission(1));
    EXPECT_EQ(missions.progress(0), 1) << "a finished mission counts no more";
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 15);

    // The server has the keys: after a kill the team's chest reads them back.
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 15; });
}

// A player without a team is asked to join one by the chest's button and joins by taps. The week's chest is not
// announced in that run, whose boards carry no keys; the next start brings its popup, then keys, and the first chest.
TEST_F(TeamChestPlay, APlayerWhoJoinsByTheChestsCallMeetsItFromTheNextStartAndClaimsItsFirstChest)
{
    Launch(2);
    ASSERT_EQ(Create("Key Keepers", false), 200);
    const int team = TeamsManager::teamId();

    Launch(1);
    game().Home();
    game().WaitFor("the chest on hold", [] { return Chest().status() == TeamChestEventStatus::ON_HOLD; });
    EXPECT_FALSE(Chest().CanCollectItems());
    game().Tap("TeamsChestButton");
    game().Until("teamChestStarted");
    EXPECT_TRUE(game().IsVisible("JoinButton"));
    EXPECT_FALSE(game().IsVisible("StartButton"));
    game().Tap("JoinButton");
    game().WaitFor("the teams tab", [&] { return game().IsVisible("TeamsListPanel"); });
    TapWhenThere(game(), "RightTab");
    TapWhenThere(game(), "SearchInput");
    game().Type("Key Keepers");
    TapWhenThere(game(), "ButtonSearch");
    TapWhenThere(game(), "RowButton");
    game().Until("teamsInfo");
    game().Tap("ButtonJoin");
    game().WaitFor("the join", [&] {
        if (game().top() == "nickname" && game().CanTap("ConfirmButton")) {
            game().Tap("NicknameInput");
            game().Type("Keeper");
            game().Tap("ConfirmButton");
        }
        return TeamsManager::teamId() == team && game().IsVisible("ChatPanel");
    });

    game().Tap("HomeButton");
    UntilChestKnown();
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen");
    EXPECT_FALSE(Chest().CanCollectItems());
    game().Play();
    game().WaitFor("the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
    EXPECT_EQ(Chest().generatedKeysCount, 0) << "no keys before the chest has been met";
    EXPECT_FALSE(Saved().showedPopupForThisTeamChestEvent);

    // Killed in the level: the next start announces the chest.
    Restart();
    UntilChestKnown();
    MeetTheChest();
    EXPECT_TRUE(Chest().CanCollectItems());
    EXPECT_TRUE(Saved().showedPopupForThisTeamChestEvent);

    // The key on the board finishes the three missions: 36 keys reach the first chest, which pays once.
    const int coins = Coins();
    WinPickingKeys(1);
    ClaimUntil("teamsChest");
    PaidAndHome();
    EXPECT_EQ(TeamKeys(), 36);
    EXPECT_EQ(Saved().chestsCollected, 1);
    EXPECT_GT(Coins(), coins);
    Restart();
    game().Home();
    game().Wait(2);
    EXPECT_NE(game().top(), "teamChestStarted") << "once a week";
    EXPECT_EQ(Saved().chestsCollected, 1);
}

/// A mission that one event's items finish: its kind, the switches of its event, and how the player brings it about.
struct EventMission {
    std::string_view kind;
    Json config;
    /// The kind of the board's items that count, which a won level picks that many of; none for every item.
    std::string_view items;
    int amount;
    /// Done before the level, or in its place when there are no items to pick.
    std::function<void(Driver&)> act{};
};

void PrintTo(const EventMission& mission, std::ostream* out)
{
    *out << mission.kind;
}

class TeamChestEventMissionPlay : public TeamChestPlay, public testing::WithParamInterface<EventMission> {
protected:
    /// The day's normal mission is the event's; the other two cannot be finished today.
    std::string EventPools() const
    {
        return fmt::format(R"({{
            "normal": [{{"type": "{}", "amount": {}, "keysReward": 5, "weight": 1.0}}],
            "hard": [{{"type": "win_x_levels", "amount": 50, "keysReward": 10, "weight": 1.0}}],
            "veryHard": [{{"type": "earn_x_stars", "amount": 500, "keysReward": 20, "weight": 1.0}}]
        }})",
            GetParam().kind, GetParam().amount);
    }
};

TEST_P(TeamChestEventMissionPlay, IsDrawnWhileItsEventRunsCountedFromItsItemsAndPaysItsKeysOnceAcrossAKill)
{
    const EventMission& event = GetParam();
    // No keys on boards: the team's keys are the mission's alone.
    m_config.Set("teamChest.keysCountWeight0", 1);
    m_config.Set("teamChest.keysCountWeight1", 0);
    m_config.SetAll(event.config);
    const std::string missions = EventPools();
    FoundWithMissions("Collectors", missions.c_str());
    const auto board = []() -> const MissionsManager& { return MissionsManager::instance(); };
    ASSERT_EQ(board().mission(0).type, event.kind);
    // Home meets the chest and the event by taps, through their popups.
    game().Home();
    const MissionsDetailsBase& kind = *board().missionTypesToDetails().at(std::string(event.kind));
    EXPECT_TRUE(kind.GetMissionRequirement(board().mission(0))) << "drawn under its rule";
    EXPECT_FALSE(board().TitleOf(0).empty());

    if (event.act)
        event.act(game());
    if (!event.act || !event.items.empty()) {
        game().Play();
        if (!event.items.empty()) {
            EXPECT_GE(game().Pick(event.items, event.amount), 0);
        }
        game().Win();
        game().Home();
    }
    EXPECT_TRUE(board().DidFinishedMission(0)) << board().progress(0) << " of " << event.amount;
    EXPECT_FALSE(board().DidFinishedMission(1));
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 5);

    // Killed: the server has the keys once, and the finished mission counts no more.
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 5; });
    EXPECT_TRUE(board().DidFinishedMission(0));
    EXPECT_EQ(Profile::instance().missions().totalKeysFromMissions, 5);
    game().Wait(3);
    EXPECT_EQ(TeamKeys(), 5);
}

Json Switches(std::string_view feature, Json more = Json::Object())
{
    more.Set(fmt::format("{}.enabled", feature), true);
    more.Set(fmt::format("{}.minimumLevel", feature), 1);
    return more;
}

/// Three warm-up items on every board.
Json ThreeWarmUpItems()
{
    Json weights = Json::Object();
    for (int count = 0; count <= 10; ++count)
        weights.Set(fmt::format("warmUpChallenge.itemCountWeight{}", count), count == 3 ? 1 : 0);
    return Switches("warmUpChallenge", weights);
}

/// Takes the picture's free first step, after which its items come onto boards.
void TakeTheFreeStep(Driver&)
{
    PictureEventManager& picture = PictureEventManager::instance();
    if (picture.IsInTutorailMainStep())
        picture.TryToBuyStep(0);
}

/// Wins a level first: the decoration announces itself only once one has been played since the start.
void WinALevel(Driver& game)
{
    game.Play();
    game.Win();
    game.Home();
}

/// Buys two colours of the page with the buckets that they cost: the first is free.
void BuyTwoColours(Driver&)
{
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    ColoringPageEventManager::entry().currency = coloring.GetCurrencyPriceForColor();
    for (int colour = 0; colour < 2; ++colour) {
        ASSERT_TRUE(coloring.CanBuyColor());
        coloring.BoughtColor(coloring.GetAvailableColors().front());
    }
}

INSTANTIATE_TEST_SUITE_P(Events, TeamChestEventMissionPlay,
    testing::Values(EventMission{MissionKinds::COLLECT_PICTURE_ITEMS, Switches("pictureEvent"), "PICTURE_ITEMS", 1,
                        TakeTheFreeStep},
        EventMission{MissionKinds::COLLECT_WEEKLY_ITEMS, Switches("weeklyChallenge"), "WEEKLY", 2},
        EventMission{MissionKinds::COLLECT_ITEMS, Json::Object(), {}, 30},
        EventMission{TeamChestMissionKinds::COLLECT_WARM_UP_ITEMS, ThreeWarmUpItems(), "WARM_UP_ITEMS", 2},
        EventMission{
            TeamChestMissionKinds::COLLECT_COLORING_BUCKETS, Switches("coloringEvent"), "COLORING_PAGE_ITEMS", 1},
        EventMission{TeamChestMissionKinds::COLLECT_COLORING_COLORS, Switches("coloringEvent"), {}, 2, BuyTwoColours},
        EventMission{TeamChestMissionKinds::COLLECT_DECORATION_ITEMS, Switches("decorationExpansionEvent"),
            "DECORATION_ITEM", 1, WinALevel},
        EventMission{TeamChestMissionKinds::COLLECT_HOLIDAY_ITEMS,
            Switches("holidayChallenges", Json::Object({{"communityCollection.enabled", false}})),
            "HOLIDAY_CHALLENGE_ITEMS", 1}),
    [](const testing::TestParamInfo<EventMission>& info) { return std::string(info.param.kind); });

} // namespace
} // namespace rummage
