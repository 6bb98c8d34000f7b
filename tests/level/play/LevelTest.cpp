/*
 * Plays levels from start to end and checks what an attempt leaves in the level, the saved
 * progress and the analytics reports. A test typically writes the progress, configuration and
 * hooks that a level reads as it starts, then calls Start, Play or Resume, picks items or sets the
 * clock, and looks at the outcome. Picks and the timer need frames to take effect, which is why
 * RunFor stands between such an action and its check. The profile is shared state, so what one
 * level leaves there is what the next Start in the same test finds.
 */
#include "tests/level/play/LevelFixture.h"

#include "engine/scene/Time.h"
#include "level/LevelHooks.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/economy/ProfileChests.h"
#include "profile/purchases/ProfilePurchases.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using LevelTest = LevelFixture;
using State = Level::State;

// Notes each step together with the saved level at that moment. OnVictory listeners find the
// levelEnded report already made while savedLevel is still 4; the unlock hooks run after the
// advance and see 5, so whatever opens at a certain level is judged by the new one.
TEST_F(LevelTest, VictoryScoresReportsAdvancesAndUnlocksInThatOrder)
{
    progress().savedLevel = 4;
    progress().winInARow = 2;
    const int stars = Profile::instance().chests().starsLeftToCollect;
    Configure("game.levelCompleteStarsThresholds.easy.star3", 80);
    std::vector<std::string> steps;
    const auto note = [&](std::string step) { steps.push_back(fmt::format("{} {}", step, progress().savedLevel)); };
    Level::OnVictory.Subscribe(
        level.get(), [&] { note(fmt::format("won, {} report", reports->byName["levelEnded"].size())); });
    // Filled in the reverse of the order expected below, so that the order of the calls cannot
    // come from the order of filling.
    LevelHooks::unlocks.Fill("seasonPass", [&] { note("seasonPass"); });
    LevelHooks::unlocks.Fill("starTournament", [&] { note("starTournament"); });

    Start();
    // Starting takes the streak to 0, and the win brings the old one back with one added: 2 + 1 =
    // 3.
    EXPECT_EQ(progress().winInARow, 0);
    // With 50.5 of 100 seconds left the level scores 50. That is short of the 80 set above for the
    // third star, so it earns two, and starsLeftToCollect falls by 2.
    level->setTimeRemaining(50.5f);
    Win();

    EXPECT_THAT(steps, testing::ElementsAre("won, 1 report 4", "starTournament 5", "seasonPass 5"));
    EXPECT_EQ(progress().attempts, 0);
    EXPECT_EQ(progress().winInARow, 3);
    EXPECT_EQ(Profile::instance().chests().starsLeftToCollect, stars - 2);
    const Json& report = reports->byName["levelEnded"].at(0);
    const Json expected = Json::Object({{"levelResult", "victory"}, {"levelScore", 50}, {"levelStarScore", 2},
        {"levelGoalsCollected", 3}, {"levelBoardCleared", true}, {"winInARow", 3}, {"totalFirstTryWins", 1},
        {"levelAverageFps", 60}, {"levelElements", "{}"}});
    // Compares the listed members alone; the report may carry others.
    for (const auto& [key, value] : expected.members())
        EXPECT_EQ(report[key], value) << key;
    EXPECT_FALSE(report.Has("boosterFailures"));
}

// Counters at INT32_MAX have no room for another win, so they must come out of it unchanged, in
// the profile as well as in the report, where firstTimeWins appears as totalFirstTryWins.
TEST_F(LevelTest, CountsOfWinsAtTheirLargestStayThere)
{
    // As a damaged save or a server's reply may leave them.
    Profile::instance().server().firstTimeWins = INT32_MAX;
    // Has to be set before Start, which holds the streak at 0 while the level runs. The win must
    // then restore INT32_MAX without adding its one.
    progress().winInARow = INT32_MAX;
    Profile::instance().previousPurchases().purchases.emplace_back();
    Profile::instance().segmentation().totalLevelsAmountSinceLastPurchase = INT32_MAX;
    Start();
    Win();
    EXPECT_EQ(Profile::instance().server().firstTimeWins, INT32_MAX);
    EXPECT_EQ(progress().winInARow, INT32_MAX);
    EXPECT_EQ(Profile::instance().segmentation().totalLevelsAmountSinceLastPurchase, INT32_MAX);
    const Json& report = reports->byName["levelEnded"].at(0);
    EXPECT_EQ(report["totalFirstTryWins"], Json(INT32_MAX));
    EXPECT_EQ(report["winInARow"], Json(INT32_MAX));
}

// A win in a challenge level goes to its own event and its own report. The saved level and the
// streak stay at 4 and 2, the unlock hooks are not called, and yet the attempts return to 0 as
// after any other win.
TEST_F(LevelTest, AChallengeLevelMovesNoProgressAndLeavesTheStreakAsItFoundIt)
{
    progress().savedLevel = 4;
    progress().winInARow = 2;
    progress().attempts = 1;
    // The hook below captures this by reference, so resetting it later changes what the next Play
    // is given.
    std::optional<LevelProperties> file = WithGoals({{"new_apple", 3}});
    LevelHooks::challengeLevels.Fill("holidayChallenge", [&] { return std::optional(ChallengeLevel{file, 7}); });
    LevelHooks::unlocks.Fill("seasonPass", [] { ADD_FAILURE() << "a challenge level unlocks nothing"; });
    const int &victories = Times(Level::OnVictory), &challengeVictories = Times(Level::OnVictoryChallengeLevel);

    // Start would pass properties of its own. Without them Play has to find its level itself,
    // which is what brings the challenge hook in.
    ASSERT_TRUE(level->Play(gameArea()));
    Step();
    EXPECT_EQ(level->mode(), LevelMode::HOLIDAY_CHALLENGE);
    EXPECT_EQ(level->challengeNumber(), 7);
    // Starting a challenge level adds no attempt to the one already counted.
    EXPECT_EQ(progress().attempts, 1);
    EXPECT_EQ(reports->byName["holidayLevelStarted"].size(), 1u);
    EXPECT_FALSE(reports->byName["holidayLevelStarted"].at(0).Has("levelBundle"));
    EXPECT_TRUE(reports->byName["levelStarted"].empty());
    Win();

    EXPECT_EQ(progress().savedLevel, 4);
    EXPECT_EQ(progress().winInARow, 2) << "a won challenge level keeps the streak, adding nothing";
    EXPECT_EQ(progress().attempts, 0);
    EXPECT_EQ(victories, 0);
    EXPECT_EQ(challengeVictories, 1);
    ASSERT_EQ(reports->byName["holidayLevelEnded"].size(), 1u);
    EXPECT_FALSE(reports->byName["holidayLevelEnded"].at(0).Has("winInARow"));

    // A file that cannot be read starts no attempt.
    file.reset();
    EXPECT_FALSE(level->Play(gameArea()));
    EXPECT_EQ(level->mode(), LevelMode::HOLIDAY_CHALLENGE);
}

// After the victory a match of three bananas and a full tray, raised by hand, both arrive late.
// Each event must have been raised once, and savedLevel is 1, not 2.
TEST_F(LevelTest, OnceClearedNeitherAFullTrayNorAnotherMatchChangesTheOutcome)
{
    const int &cleared = Times(Level::OnCleared), &victories = Times(Level::OnVictory);
    Start();
    Win();
    for (int i = 0; i < 3; ++i)
        Pick("new_banana");
    RunFor(2);
    Collector::OnFull.Raise(level->collector());

    EXPECT_EQ(level->state(), State::VICTORY);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(progress().savedLevel, 1);
}

// Win selects its three apples before it runs any frame, so they are under way when the level next
// acts on its clock. The check is the one inside Win, which demands VICTORY.
TEST_F(LevelTest, ItemsInTheAirWhenTimeRunsOutStillWin)
{
    Start();
    level->CheatTimeUp();
    Win();
}

// Pausing the level and stopping its timer are separate switches, and a second under either costs
// no time. Running out stops the engine's clock as well: timeScale is 0 until Revive sets it to 1
// again.
TEST_F(LevelTest, TimeRunsOnlyInUnpausedPlayAndARevivePutsItBack)
{
    Start();
    level->setPaused(true);
    RunFor(1);
    level->setPaused(false);
    level->setTimerTicking(false);
    RunFor(1);
    EXPECT_EQ(level->timeRemaining(), 100);

    level->setTimerTicking(true);
    level->setTimeRemaining(1);
    RunFor(1.1f);
    EXPECT_EQ(level->state(), State::DEFEAT_TIME_UP);
    EXPECT_EQ(level->timeRemaining(), 0);
    EXPECT_EQ(Time::timeScale(), 0);

    // With true as its second argument the revive enters the total, but not the count that leaves
    // out free and video revives.
    level->Revive(30, true);
    EXPECT_EQ(level->state(), State::GAME_ON);
    EXPECT_FLOAT_EQ(level->timeRemaining(), 30.95f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(level->stats().totalRevives(), 1);
    EXPECT_EQ(level->stats().totalRevivesWithoutFreeAndVideoRevives(), 0);
}

TEST_F(LevelTest, RevivePricesAndExtraTimeFollowTheirRounds)
{
    Configure("game.revive.priceIt3", 777);
    Configure("timeUpExtraTime.initialAttempt", 2);
    Configure("timeUpExtraTime.finalAttempt", 4);
    Configure("timeUpExtraTime.secondsToAdd", 5);
    // No level is won here, so each Start adds an attempt. Extra time begins with attempt 2 and
    // grows by 5 seconds up to attempt 4: attempts 1 to 5 give 0, 5, 10, 15 and 15.
    for (const int seconds : {0, 5, 10, 15, 15}) {
        Start();
        EXPECT_EQ(Level::GetExtraTimeForCurrentLevelAttempts(), seconds);
    }
    // Rounds count from 0 and the keys from 1, so round 2 reads priceIt3. Rounds 3 and -1 have no
    // price and give 0.
    EXPECT_EQ(level->GetPrice(2), 777);
    EXPECT_EQ(level->GetPrice(3), 0);
    EXPECT_EQ(level->GetPrice(-1), 0);
    // Five attempts on the same day make one day.
    EXPECT_EQ(progress().playedUniqueDaysAttemptsCount, 1);
}

TEST_F(LevelTest, DurationIsRoundedToFiveSecondsAndHasAFloor)
{
    LevelProperties properties = WithGoals({{"new_apple", 30}});
    // Starts a new level for each value, since the duration is worked out as a level starts.
    const auto durationOf = [&](float seconds) {
        properties.duration = seconds;
        Start(properties);
        return level->duration();
    };
    // A half goes to the even multiple: 62.5 is 12.5 fives and becomes 12 of them, 67.5 is 13.5
    // and becomes 14.
    EXPECT_EQ(durationOf(62.5f), 60);
    EXPECT_EQ(durationOf(67.5f), 70);
    Configure("game.levelTimeCapValue", 4);
    // The floor lifts 60 seconds to 120, which is 4 for each of the 30 apples.
    EXPECT_EQ(durationOf(60), 120);
}

// The multiplier of 0 takes the duration away, and the cap has to be off because its floor would
// give it back. A score that is a share of the duration must then be 0 rather than the result of a
// division by zero.
TEST_F(LevelTest, ALevelOfNoDurationScoresNothing)
{
    Configure("game.levelTimeMultiplier", 0);
    Configure("game.levelTimeCapEnabled", false);
    Start();
    Win();
    EXPECT_EQ(level->score(), 0);
}

TEST_F(LevelTest, FactorsEaseABoardUnlessItIsShaped)
{
    progress().savedLevel = 6;
    progress().attempts = 9;
    Configure("game.superEaseMultiplier", 0.5f);
    Configure("game.goalItemsMultiplier", 2);
    LevelHooks::startModifiers.Fill("welcomeBack", [](const Level&, LevelStartModifiers& modifiers) {
        modifiers.itemsMultiplier *= 0.5f;
        modifiers.assist += 0.75f;
    });
    LevelProperties properties = WithGoals({{"new_apple", 3}});
    properties.superEase = 5;
    properties.assist = 50;

    Start(properties);
    EXPECT_FLOAT_EQ(level->totalItemsCountMultiplier(), 0.4f * 0.5f);
    EXPECT_EQ(level->stats().assist, 1);
    EXPECT_EQ(level->goals().total(), 6);

    properties.shape = {"circle"};
    Start(properties);
    EXPECT_EQ(level->totalItemsCountMultiplier(), 1);
    EXPECT_EQ(level->goals().total(), 3);
}

TEST_F(LevelTest, TheEasyFileFollowsEnoughLostAttempts)
{
    progress().savedLevel = 14;
    ASSERT_TRUE(level->Play(gameArea()));
    // The limit comes from the loaded level, hence the Play before it. The file is chosen by the
    // attempts made so far, before the new one is added: at one below the limit Play still takes
    // the normal file, and the attempt it adds makes the next Play take the easy one.
    progress().attempts = level->ease() - 1;
    level->Play(gameArea());
    EXPECT_EQ(progress().difficulty, LevelDifficulty::NORMAL);
    level->Play(gameArea());
    EXPECT_EQ(progress().difficulty, LevelDifficulty::EASY);
}

// savedLevel counts from 0 and the files from 1, so 2 leads to Level0003. Its content is valid
// JSON but a list, and Play must fail before it touches the attempts or the state.
TEST_F(LevelTest, ALevelThatCannotBeLoadedCountsNoAttempt)
{
    AddAsset("Levels/Normal/Level0003.json", "[]");
    progress().savedLevel = 2;
    ExpectedErrors errors;
    EXPECT_FALSE(level->Play(gameArea()));
    EXPECT_EQ(progress().attempts, 0);
    EXPECT_EQ(level->state(), State::INITIAL);
}

// Counts are added up by id, scaled, then raised to a multiple of three. Apples: 5 + 3 = 8, halved
// 4, padded to 6, with 2 in the chest of shape 1 and the other 4 loose in shape 0. Placeholders do
// not merge: 1 becomes 3, 9 becomes 4.5 and then 6, and both receive a real id.
TEST_F(LevelTest, GoalsMergeByIdAndArePaddedToTriples)
{
    Goals goals;
    goals.Load({{{"new_apple", 5, ItemContainer::SMALL_CHEST, 1}, {"?", 1}, {"new_apple", 3}, {"?", 9}}}, 0.5f);

    ASSERT_EQ(goals.items().size(), 3u);
    const GoalItem& apples = goals.items()[0];
    EXPECT_EQ(apples.total, 6);
    EXPECT_EQ(apples.containersPerShape.at(1).at(ItemContainer::SMALL_CHEST), 2);
    EXPECT_EQ(apples.containersPerShape.at(0).at(ItemContainer::NONE), 4);
    EXPECT_EQ(goals.items()[1].total, 3);
    EXPECT_EQ(goals.items()[2].total, 6);
    EXPECT_NE(goals.items()[1].id, "?");
}

// The fourth apple finds its goal complete and counts as junk. Undo takes back a pick without
// reopening the goal, so the 3 remaining are the grapes, and the statistics keep both counts.
TEST_F(LevelTest, AFinishedGoalStaysFinishedAndFurtherItemsAreJunk)
{
    Start(WithGoals({{"new_apple", 3}, {"new_grape", 3}}));
    for (int i = 0; i < 4; ++i)
        Pick("new_apple");
    RunFor(1);
    level->collector().Undo();
    EXPECT_EQ(level->goals().remaining(), 3);
    EXPECT_EQ(level->stats().goalItemsCollected, 3);
    EXPECT_EQ(level->stats().junkItemsCollected, 1);
}

// The selected boost is paid from its count and deselected. The other is used without being
// selected because its unlimited time is running, and its count stays at 2. That time, set to 30
// hours, is cut to 24 at most. The hold on the timer ends between 3.7 and 3.8 seconds after the
// start.
TEST_F(LevelTest, PreGameBoostsArePaidForAndHoldTheTimer)
{
    Configure("game.preGameBoosts.stopTimerWhenActive", true);
    progress().savedLevel = 40;
    ProfilePlayer& player = Profile::instance().player();
    player.extraTime.selected = true;
    player.extraTime.count = 1;
    player.superLightning.count = 2;
    player.superLightning.unlimitedEndTime = DateTime::Now() + TimeSpan::FromHours(30);

    Start();
    EXPECT_FALSE(player.extraTime.selected);
    EXPECT_EQ(player.extraTime.count, 0);
    EXPECT_EQ(player.superLightning.count, 2);
    EXPECT_LE(player.superLightning.unlimitedEndTime, DateTime::Now() + TimeSpan::FromHours(24));
    EXPECT_EQ(progress().boostersUsed, 2);
    EXPECT_EQ(reports->byName["powerUpUsed"].size(), 2u);
    RunFor(3.7f);
    EXPECT_EQ(level->state(), State::PREGAME_BOOSTS_DELAY);
    RunFor(0.1f);
    EXPECT_EQ(level->state(), State::GAME_ON);
}

TEST_F(LevelTest, TheFirstLevelIsRestoredAndReportedUntilAMatchIsMade)
{
    ASSERT_TRUE(level->Resume(gameArea()));
    RunFor(1);
    EXPECT_EQ(level->state(), State::GAME_ON);
    EXPECT_EQ(level->board().count(), 9);
    EXPECT_NEAR(level->board().items()[0]->object().position().x, -2, 0.5f);
    EXPECT_EQ(level->timeRemaining(), 600);
    EXPECT_EQ(progress().attempts, 0);

    for (int i = 0; i < 3; ++i)
        Pick("new_apple");
    RunFor(1);
    // Resuming after the match puts all 9 goals back, but leaves a single levelStarted report for
    // both calls.
    level->Resume(gameArea());
    EXPECT_EQ(level->goals().remaining(), 9);
    EXPECT_EQ(reports->byName["levelStarted"].size(), 1u);

    // A position that is not made of numbers spoils the saved board. Resume still succeeds, but
    // the level begins with its intro instead of going straight on in GAME_ON.
    progress().savedGame.Edit("board").Edit("items").Edit(0).Set("position", "a,b,c");
    ASSERT_TRUE(level->Resume(gameArea()));
    EXPECT_EQ(level->state(), State::INTRO);
}

TEST_F(LevelTest, ALevelInPlaySurvivesBeingSaved)
{
    LevelProperties properties = WithGoals({{"new_apple", 6}});
    properties.badge = LevelBadge::HARD;
    Start(properties);
    level->board().AddItem("clock", ItemPlacement::FLOOR);
    Pick("new_apple");
    // Spending and earning are not set off against each other: coinsSpent is 200, not 100.
    Profile::instance().player().coins -= 200;
    Profile::instance().player().coins += 100;
    RunFor(0.5f);
    // Saved as 10, so that a resumed level does not end almost at once.
    level->setTimeRemaining(4);
    const Json saved = progress().savedGame = level->Serialize();
    EXPECT_EQ(saved["timeRemaining"], 10);
    EXPECT_EQ(saved["stats"]["coinsSpent"], 200);
    EXPECT_EQ(saved["stats"]["elements"], Json::Parse(R"({"clock": {"count": 1, "interactions": 0}})"));

    // Another level is played in between, so that values matching the save must have come from it
    // and not from the level still in memory.
    Start();
    level->Resume(gameArea());
    const Json again = level->Serialize();
    for (const char* key : {"badge", "duration", "goals", "collector", "stats"})
        EXPECT_EQ(again[key], saved[key]) << key;
    // Five apples and the clock; the sixth apple was picked and is restored with the collector.
    EXPECT_EQ(level->board().count(), 6);
}

} // namespace
} // namespace rummage
