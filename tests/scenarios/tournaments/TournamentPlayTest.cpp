/*
 * Plays both weekly tournaments through the real screens, from the first win to the paid prize and
 * the next week. A test launches the game at a chosen hour of the week, often writes a score
 * straight into the tournament's entry, then skips the clock and reads back what the player would
 * see. Coins, saved profile and reported actions are checked side by side, because a prize has to
 * agree in all three. Reports pile up until they are taken, so a test that checks them first drops
 * those of the launch.
 */
#include "economy/rewards/RewardManager.h"
#include "features/events/crowns/CrownRushManager.h"
#include "tests/scenarios/tournaments/TournamentTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;

// Holds the one long scenario that both tournaments share. The tournament comes as a function and
// is asked for anew at each step, so no reference to a manager is kept across the restart in the
// middle.
class TournamentPlay : public TournamentTest {
protected:
    /// Unlocks it by a win, reads the rules, joins by another win, comes first, and is killed just after the claim.
    void PlayThrough(
        TournamentManager& (*tournament)(), const std::string& button, const std::string& screen, int prize)
    {
        // The callers start at level 5 and set the unlock level to 6, so the first win is the one
        // that unlocks it.
        EXPECT_EQ(tournament().status(), Status::LOCKED);
        game().Play();
        game().Win();
        // The victory panel has to be tapped away before the popup can come, and the moment it
        // accepts a tap is not known, so the condition itself does the tapping.
        game().WaitFor("the started popup", [&] {
            if (game().top() == "game" && game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() == tournament().rules().startedPopup;
        });
        // The win that unlocks the tournament earns no score in it; the first points come from the
        // next win.
        EXPECT_EQ(tournament().entry().score, 0);
        TapWhenThere("ButtonPlay");
        game().WaitFor("the rules", [&] { return game().IsVisible("Step1"); });
        game().Home();

        // This win makes the player a participant: it gives the first score, and "joined" is
        // reported after "started".
        WinALevel();
        game().Home();
        EXPECT_GT(tournament().entry().score, 0);
        // GetUserRank counts from zero while the button counts from one, so rank 0 reads "1".
        EXPECT_EQ(game().TextOf(button + "/RankText"), std::to_string(tournament().GetUserRank(true) + 1));
        EXPECT_THAT(TakeActions(), ElementsAre("started", "joined"));

        // Above every bot, which in a league of no stars ends with what it entered the board with.
        tournament().entry().score = 10;
        // Taken before the end, so that the prize can be measured across the restart below.
        const int before = coins();
        // The launch is one hour into a window of 48, so 47.5 hours more makes 48.5, just past the
        // end.
        game().Skip(47.5 * HOUR);
        game().WaitFor(screen, [&] { return game().top() == screen; });
        // Stops at the first change of the coins, while the overlay is still up, so that the
        // restart falls between the payment and the end of its animation.
        TapUntil([&] { return coins() != before; });
        EXPECT_EQ(tournament().entry().finalRank, 0);
        game().Restart();
        game().Home();
        // Exactly one prize: the claim was saved before the game was killed, and it is not offered
        // a second time after the restart.
        EXPECT_EQ(coins(), before + prize);
        EXPECT_EQ(tournament().status(), Status::NO_EVENT_AVAILABLE);
        EXPECT_FALSE(game().IsVisible(button));

        // Two days less half an hour, and then five days, lead to the same weekday at 8:30. The
        // next window opened at 8:00, so it has been running for half an hour.
        game().Skip(5 * 24 * HOUR);
        game().Home();
        game().WaitFor("the next tournament", [&] { return game().IsVisible(button); });
        // Leagues count from zero and a new player is in league 2, so first place moves the player
        // up to 3. The score starts again from nothing.
        EXPECT_EQ(tournament().entry().league, 3);
        EXPECT_EQ(tournament().entry().score, 0);
    }
};

// The win-streak tournament is switched off so that its own popup and reports cannot mix with
// those expected here.
TEST_F(TournamentPlay, TheStarTournamentFromUnlockToTheNextLeague)
{
    Launch(MONDAY, 5,
        Json::Object(
            {{"starTournament.minimumLevel", 6}, {"starTournament.leagueStars3", 0}, {"winStreak.enabled", false}}));
    // The lambda names its return type because a pointer to stars() itself, which returns the
    // derived manager, would not convert to the parameter's type.
    PlayThrough([]() -> TournamentManager& { return stars(); }, "StarTournamentButton", "starTournamentScreen", 500);
}

// The same path in the other half of the week, with the star tournament switched off and a first
// prize of 600.
TEST_F(TournamentPlay, TheWinStreakTournamentFromUnlockToTheNextLeague)
{
    Launch(WEDNESDAY, 5,
        Json::Object(
            {{"winStreak.minimumLevel", 6}, {"winStreak.leagueStars3", 0}, {"starTournament.enabled", false}}));
    PlayThrough([]() -> TournamentManager& { return streak(); }, "WinStreakButton", "winStreakScreen", 600);
}

// Follows the personal chests through three states: two reached at once, one whose reward table is
// empty, and the same one after its table is filled. The saved lastStarsCollected decides what is
// still owed, so it may move only when something was paid.
TEST_F(TournamentPlay, OnlyTheHigherOfTwoChestsIsPaidAndAnEmptyOneWaitsForTheNextVisit)
{
    Launch(MONDAY);
    // Drops the reports of the launch, so that the list below holds the chest's alone.
    TakeActions();
    int opened = 0;
    Tracked listener;
    stars().OnPersonalRewardCollected.Subscribe(&listener, [&](int) { ++opened; });
    const int before = coins();
    stars().entry().showedTutorial = true;
    // One jump to 40 passes the first two chests together. Only "tier2" is reported and 50 coins
    // are paid, with nothing added for the first.
    stars().entry().score = 40;
    TapUntil([&] { return coins() != before; });
    game().Home();
    EXPECT_EQ(coins(), before + 50);
    EXPECT_THAT(TakeActions(), ElementsAre("tier2"));
    EXPECT_EQ(opened, 1);

    // A gift whose table yields nothing is not opened: nothing is paid, counted, reported or recorded as seen.
    RewardManager::instance().LoadRemote(R"({"starTournamentChest3": []})");
    // Reaches the third chest while its table is empty.
    stars().entry().score = 75;
    game().Until("starTournamentScreen");
    game().Home();
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen") << "the empty gift does not call the player back";
    EXPECT_EQ(coins(), before + 50);
    // Still 40 and not 75: moving it now would mark the third chest as collected and lose it for
    // the player.
    EXPECT_EQ(game().SavedProfile()["starTournament"]["lastStarsCollected"].asInt(), 40);
    EXPECT_TRUE(game().IsVisible("StarTournamentProgressBarContainer"));
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(TakeActions(), testing::IsEmpty());

    // The next visit offers it again, and pays it once its table holds something.
    RewardManager::instance().LoadRemote(R"({"starTournamentChest3": [[{"type": "coin", "amount": 70}]]})");
    game().Tap("StarTournamentButton");
    TapUntil([&] { return coins() != before + 50; });
    game().Home();
    // The 50 of the second chest and the 70 of the third make 120, so the second was not paid
    // again.
    EXPECT_EQ(coins(), before + 120);
    EXPECT_EQ(game().SavedProfile()["starTournament"]["lastStarsCollected"].asInt(), 75);
    EXPECT_THAT(TakeActions(), ElementsAre("tier3"));
    EXPECT_EQ(opened, 2);
}

// Starts 25 hours into the star tournament with a score of 8, too low for a rank prize.
TEST_F(TournamentPlay, TheOwnRowIsPinnedWhileOutOfViewAndAnUnplacedPlayerIsPaidNothing)
{
    Launch(MONDAY.AddHours(24), 3, Json::Object({{"starTournament.personalChestsTarget", Json::Array({5})}}));
    stars().entry().showedTutorial = true;
    stars().entry().score = 8;
    game().Tap("StarTournamentButton");
    game().Until("starTournamentScreen");
    EXPECT_FALSE(game().IsVisible("Chests"));
    EXPECT_TRUE(game().IsVisible("UserElementBottom"));
    // Each drag covers 500 units, and twelve of them carry the list past the player's own row. The
    // pinned copy then changes from the bottom edge to the top one.
    for (int drag = 0; drag < 12; ++drag)
        game().Drag({200, 900}, {200, 400});
    game().Wait(2);
    EXPECT_TRUE(game().IsVisible("UserElementTop"));
    EXPECT_FALSE(game().IsVisible("UserElementBottom"));
    game().Home();

    const int before = coins();
    // With the 25 hours before it this makes 49, one hour past the end. It is then Wednesday 9:00,
    // when the win streak has begun, so its popup may come first and is closed below.
    game().Skip(24 * HOUR);
    game().WaitFor("the result", [&] {
        if (game().top() == "winStreakStarted")
            game().Back();
        // The status shows that the result is already settled, with no overlay to tap, since there
        // is nothing to pay.
        return game().top() == "starTournamentScreen" && stars().status() == Status::NO_EVENT_AVAILABLE;
    });
    EXPECT_EQ(game().TextOf("TimerText"), "Finished");
    EXPECT_TRUE(game().CanTap("ContinueButton"));
    EXPECT_EQ(coins(), before);
}

// Without bots the player is alone on the board, so the rank and the reported values do not depend
// on generated scores.
TEST_F(TournamentPlay, ALateJoinAgainstNoBotsIsFirstAndItsStarsAreReportedOnce)
{
    Launch(MONDAY.AddHours(20), 4, Json::Object({{"starTournament.botCount", 0}}));
    game().TakeEvents();
    WinALevel();
    ASSERT_GT(stars().entry().score, 0);
    EXPECT_EQ(stars().GetUserRank(true), 0);

    const Json events = game().TakeEvents();
    // Keyed by the event's name, so of several reports with the same name the last one stays.
    Json reports = Json::Object({});
    for (const Json& event : events.items())
        reports.Set(event["name"].asString(), event["params"]);
    EXPECT_EQ(reports["levelEnded"]["tournamentProgress"].asInt(), stars().entry().score);
    // The fallback of -1 makes a missing value fail, where a plain zero would look like the
    // expected one.
    EXPECT_EQ(reports["tournament"]["tournamentTarget"].asInt(-1), 0);
    EXPECT_EQ(reports["tournament"]["tournamentTimeGroup"].asInt(), 2);
    // The day, month and year on which the tournament began, not those of the win, which comes on
    // the 15th.
    EXPECT_EQ(reports["tournament"]["tournamentID"].asString(), "14122026");
}

// The first win brings 2 points and the one begun at crown level 3 brings 6, which makes 8.
TEST_F(TournamentPlay, AWinScoresByTheCrownThatItBeganWithAndTheNewRankWaitsForItsPoints)
{
    Launch(WEDNESDAY.AddHours(24), 3, Json::Object({{"crownRush.unlockLevel", 3}}));
    streak().entry().showedTutorial = true;
    WinALevel();
    game().Home();
    EXPECT_EQ(streak().entry().score, 2);
    const std::string oldRank = game().TextOf("WinStreakButton/RankText");

    // Set before the level begins, as the crown at that moment decides the points.
    CrownRushManager::instance().CheatSetLevel(3);
    WinALevel();
    game().WaitFor("the points", [&] { return game().IsVisible("WinStreakButton/CounterText"); });
    EXPECT_EQ(game().TextOf("WinStreakButton/CounterText"), "+6");
    // While the "+6" is shown the button keeps the old rank, although the score behind it has
    // already changed. The new rank appears once the home screen is idle again.
    EXPECT_EQ(game().TextOf("WinStreakButton/RankText"), oldRank);
    game().Home();
    EXPECT_LT(std::stoi(game().TextOf("WinStreakButton/RankText")), std::stoi(oldRank));
    EXPECT_EQ(streak().entry().score, 8);

    game().Tap("WinStreakButton");
    game().Until("winStreakScreen");
    EXPECT_TRUE(game().IsVisible("Slot05On"));
    EXPECT_FALSE(game().IsVisible("Slot04On"));
}

// The pinned row doubles as the way to the nickname editor, and confirming returns to the same
// tournament screen, which must show the new name at once.
TEST_F(TournamentPlay, TheOwnRowEditsTheNicknameAndPlayLeadsOnToALevel)
{
    Launch(MONDAY.AddHours(24), 13);
    stars().entry().showedTutorial = true;
    game().Tap("StarTournamentButton");
    game().Until("starTournamentScreen");
    TapWhenThere("UserElementBottom/BackgroundPlayer");
    game().Until("nickname");
    // Emptied first, so that the typed name is not added to whatever the field holds.
    game().Tap("ClearButton");
    game().Type("Marisol");
    game().Tap("ConfirmButton");
    game().Until("starTournamentScreen");
    EXPECT_EQ(game().TextOf("UserElementBottom/NameText"), "Marisol");

    game().Tap("PlayButton");
    game().Until("preGame");
}

// Puts the player at exact places on a crowded board and checks which prize the pinned row shows.
TEST_F(TournamentPlay, TheWinStreakKeepsEveryRowsPrizeContainerAndTheStarTournamentOnlyItsFirstTen)
{
    // The rank counts from zero. An empty prize means that no place's picture may be visible, even
    // where the container itself is.
    struct Place {
        int rank;
        bool hasContainer;
        std::string_view prize;
    };
    struct Board {
        DateTime now;
        std::string_view id;
        TournamentManager& (*tournament)();
        std::string button;
        std::vector<Place> places;
    };
    // Each pair lies on both sides of a limit. In the star tournament rank 9 is the tenth place
    // and still has a container, and rank 10 is the eleventh and has none. The win streak keeps
    // the container at place 121, but empty.
    const Board boards[]{
        {WEDNESDAY.AddHours(24), "winStreak", []() -> TournamentManager& { return streak(); }, "WinStreakButton",
            {{120, true, ""}, {49, true, "SixthPlace"}}},
        {MONDAY.AddHours(24), "starTournament", []() -> TournamentManager& { return stars(); }, "StarTournamentButton",
            {{10, false, ""}, {9, true, "FourthPlace"}}},
    };
    for (const Board& board : boards) {
        const std::string other = board.id == "winStreak" ? "starTournament" : "winStreak";
        // Enough bots, whose scores lie far apart, and personal chests out of reach.
        Json config = Json::Object({{std::string(board.id) + ".botCount", 150}, {other + ".enabled", false},
            {"starTournament.personalChestsTarget", Json::Array({1'000'000, 2'000'000, 3'000'000})}});
        // Set for all five leagues, so that it holds whichever one the player is in.
        for (int league = 1; league <= 5; ++league)
            config.Set(fmt::format("{}.leagueStars{}", board.id, league), 5000);
        Launch(board.now, 13, config);
        TournamentManager& tournament = board.tournament();
        tournament.entry().showedTutorial = true;
        // GetPlayers lists the highest score first, so an index into this list is also a rank
        // among the bots.
        std::vector<int> scores;
        for (const StandingsRow& row : tournament.GetPlayers()) {
            if (!row.isUser)
                scores.push_back(row.score);
        }
        for (const auto& [rank, hasContainer, prize] : board.places) {
            SCOPED_TRACE(fmt::format("{} at place {}", board.id, rank + 1));
            // First among those of its score, just below a higher one.
            ASSERT_GT(std::ssize(scores), rank);
            // A tie puts the player ahead of the bots with that score, so the place is exact only
            // if the bot above scores strictly more. For rank 9, nine bots stay above and the
            // player is tenth.
            ASSERT_GT(scores[rank - 1], scores[rank]);
            tournament.entry().score = scores[rank];
            ASSERT_EQ(UserRankIn(tournament.GetPlayers()), rank);
            game().Tap(board.button);
            game().Until(tournament.rules().screen);
            ASSERT_TRUE(game().IsVisible("UserElementBottom/BackgroundPlayer"));
            EXPECT_EQ(game().TextOf("UserElementBottom/RankText"), std::to_string(rank + 1));
            EXPECT_EQ(game().IsVisible("UserElementBottom/RewardContainer"), hasContainer);
            for (const char* part :
                {"FirstPlace", "SecondPlace", "ThirdPlace", "FourthPlace", "FifthPlace", "SixthPlace"}) {
                EXPECT_EQ(game().IsVisible(fmt::format("UserElementBottom/RewardContainer/{}", part)), part == prize)
                    << part;
            }
            if (hasContainer) {
                game().Tap("UserElementBottom/RewardContainer");
                game().Wait(0.5f);
                EXPECT_TRUE(game().IsVisible("UserElementBottom/Toast/Bubble"));
                // The bubble opens for an empty container too, but then holds no reward.
                EXPECT_EQ(game().IsVisible("UserElementBottom/Toast/RewardElement1"), !prize.empty());
            }
            // Leaves the screen, so that the next place is read from a newly opened one.
            game().Home();
        }
    }
}

// Time that passes in the background without a connection costs the game its trusted clock. The
// tournament is then still known to be running, but it takes no points until the time is known
// again.
TEST_F(TournamentPlay, OfflineTheButtonStaysButAWinScoresNothing)
{
    Launch(WEDNESDAY);
    game().SetOnline(false);
    game().Pause();
    game().Skip(2 * HOUR);
    game().Resume();
    game().WaitFor("the clock to be lost", [] { return streak().status() == Status::OFFLINE; });
    WinALevel();
    game().Home();
    EXPECT_TRUE(game().IsVisible("WinStreakButton/OfflineConatiner"));
    // It is Wednesday 11:00, three hours after the star tournament ended.
    EXPECT_FALSE(game().IsVisible("StarTournamentButton"));
    EXPECT_TRUE(streak().IsWinStreakKnownAsActive());
    EXPECT_EQ(streak().entry().score, 0);
}

} // namespace
} // namespace rummage
