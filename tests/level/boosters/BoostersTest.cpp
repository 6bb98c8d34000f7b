/*
 * Plays short levels on the shared fixture and checks what each use of a booster does to the
 * board, the tray, the player's stock and the level's counters. A test lays out goals and junk
 * with StartWith(), taps items with Pick() or PickAll(), calls one of the level's Use methods and
 * lets game time pass with RunFor(). Settings and stock are put in place before the step that
 * reads them, and the waits end just short of a duration or just past it.
 */
#include "level/boosters/AutoHint.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/stats/LevelStats.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSettings.h"
#include "tests/level/boosters/BoosterFixture.h"

namespace rummage {
namespace {

using BoostersTest = BoosterFixture;

TEST_F(BoostersTest, OnlyAPaidUseThatActsIsSpentAndReported)
{
    StartWith({{GOAL, 9}});
    player().shuffles = 0;
    EXPECT_FALSE(level->UseShuffle(false));

    player().shuffles = 2;
    EXPECT_TRUE(level->UseShuffle(false));
    // Still returns true, but does not act: the stock stays as it is and shuffleFailCount rises
    // instead of shufflesUsed.
    EXPECT_TRUE(level->UseShuffle(false)) << "cooling down";
    RunFor(2);
    // The free use acts, as the SHUFFLING state shows, yet adds nothing to shufflesUsed or the
    // reports and leaves the stock at 2 - 1 = 1.
    EXPECT_TRUE(level->UseShuffle(true));

    EXPECT_EQ(OnBoard(GOAL)[0]->state(), Item::State::SHUFFLING);
    EXPECT_EQ(player().shuffles.value(), 1);
    EXPECT_EQ(level->stats().shufflesUsed, 1);
    EXPECT_EQ(level->stats().shuffleFailCount, 1);
    ASSERT_EQ(reports->byName["powerUpUsed"].size(), 1u);
    EXPECT_EQ(reports->byName["powerUpUsed"][0]["powerUpName"], Json("shuffle"));
}

TEST_F(BoostersTest, CountsAtTheirLargestStayThereWhenABoosterIsSpent)
{
    // As a damaged save may leave them.
    progress().boostersUsed = INT32_MAX;
    progress().savedLevel = 40;
    player().extraTime.selected = true;
    player().extraTime.count = 1;
    StartWith({{GOAL, 9}});
    // Starting the level spends the selected booster. One more than INT32_MAX would overflow a
    // signed int, so the total has to stay where it is.
    EXPECT_EQ(player().extraTime.count, 0);
    EXPECT_EQ(progress().boostersUsed, INT32_MAX);

    // As a damaged saved game may leave them.
    level->stats().shufflesUsed = INT32_MAX;
    level->stats().shuffleFailCount = INT32_MAX;
    player().shuffles = 2;
    EXPECT_TRUE(level->UseShuffle(false));
    EXPECT_TRUE(level->UseShuffle(false)) << "cooling down";
    EXPECT_EQ(player().shuffles.value(), 1);
    EXPECT_EQ(progress().boostersUsed, INT32_MAX);
    EXPECT_EQ(level->stats().shufflesUsed, INT32_MAX);
    EXPECT_EQ(level->stats().shuffleFailCount, INT32_MAX);
}

TEST_F(BoostersTest, TheMagnetFinishesTheKindThatTheTrayHasMostOfAndCanWin)
{
    StartWith({{GOAL, 3}, {OTHER, 3}}, {{JUNK, 3}});
    PickAll({OTHER, GOAL, GOAL, JUNK});
    // The tray has two GOAL, one OTHER and one JUNK, so the third GOAL is fetched. The other two
    // close up into the first slots, 4 + 1 = 5 items are collected, and two OTHER are still
    // wanted.
    level->UseMagnet(true);
    EXPECT_EQ(level->collector().itemIds(), (std::set<std::string>{OTHER, JUNK}));
    EXPECT_EQ(level->collector().slots()[1]->item()->id(), JUNK);
    EXPECT_EQ(level->goals().remaining(), 2);
    EXPECT_EQ(level->stats().levelItemsCollected, 5);

    // OTHER and JUNK now tie at one each, and OTHER is taken because it is a goal. That wins the
    // level with two of the three JUNK left on the board.
    level->UseMagnet(true);
    RunFor(1.5f);
    EXPECT_EQ(level->state(), Level::State::VICTORY);
    EXPECT_EQ(level->board().count(), 2);
}

TEST_F(BoostersTest, AMagnetThatCannotMakeThreeChangesNothing)
{
    StartWith({{GOAL, 3}});
    PickAll({GOAL});
    // With one GOAL in the tray and one held, a single free one remains, and 1 + 1 makes no set.
    // The held one still counts as on the board.
    OnBoard(GOAL)[0]->Grab();
    // Times() hands out a reference to a running count, so it is taken before the act and read
    // after it.
    const int& uses = Times(Magnet::OnUsed);
    level->UseMagnet(true);
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(level->stats().magnetFailCount, 1);
    EXPECT_EQ(level->collector().count(), 1);
    EXPECT_EQ(Count(GOAL), 2);
}

TEST_F(BoostersTest, WithNoGoalInReachTheMagnetSendsThreeKeysOfTheChest)
{
    StartWith({{GOAL, 3, ItemContainer::SMALL_CHEST}}, {{"chestKeyS", 2}});
    level->UseMagnet(true);
    EXPECT_EQ(level->stats().magnetFailCount, 1);

    level->board().AddItem("chestKeyS", ItemPlacement::FLOOR);
    level->UseMagnet(true);
    RunFor(3);
    EXPECT_EQ(Count("chestKeyS"), 0);
    EXPECT_EQ(Count(GOAL), 3);
    // They went through the tray, and count once, as tapped ones do.
    EXPECT_EQ(level->stats().levelItemsCollected, 3);
}

TEST_F(BoostersTest, UndoReturnsTheLastItemAndItsCount)
{
    StartWith({{GOAL, 3}});
    level->UseUndo(true);
    EXPECT_EQ(level->stats().undoFailCount, 1);
    PickAll({JUNK, GOAL});
    level->UseUndo(true);
    EXPECT_EQ(Count(GOAL), 3);
    EXPECT_EQ(level->goals().remaining(), 3);
}

TEST_F(BoostersTest, AFreezeHoldsTheTimerNeitherStacksNorRunsWhilePausedAndIsSaved)
{
    Configure("game.boosts.freezeTime.duration", 3);
    Start();
    const int& ends = Times(FreezeTime::OnDone);
    const float held = level->timeRemaining();
    level->UseFreezeTime(true);
    RunFor(1);
    level->UseFreezeTime(true);
    EXPECT_EQ(level->stats().freezeTimeFailCount, 1);
    level->setPaused(true);
    RunFor(3);
    level->setPaused(false);

    progress().savedGame = level->Serialize();
    level->Clear();
    level->Resume(gameArea());
    // One second before the pause and 1.9 after it make 2.9 of the 3, so the timer has not moved.
    // The next 1.1 reach 4.0: the freeze ends at 3 and the timer then runs for one second.
    RunFor(1.9f);
    EXPECT_EQ(level->timeRemaining(), held);
    RunFor(1.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(level->timeRemaining(), held - 1, 0.1f);
}

TEST_F(BoostersTest, AHintComesOnceAfterAPauseOnThreeOfAKindThatFitTheTray)
{
    Configure("game.autoHint.minimumLevel", 1);
    Configure("game.autoHint.delay", 4);
    Configure("game.autoHint.hintGoalItemsEnabled", false);
    std::vector<std::string> hinted;
    AutoHint::OnActivated.Subscribe(*level, [&](const AutoHint::Items& items) {
        for (const Item* item : items)
            hinted.push_back(item->id());
    });
    StartWith({{GOAL, 9}}, {{JUNK, 3}, {OTHER, 2}});
    Pick(GOAL);
    RunFor(3.5f);
    EXPECT_TRUE(hinted.empty()) << "the move began the wait anew";
    // Now 4.5 seconds have passed since the move, more than the delay of 4. Goal items are
    // switched off for hints and OTHER has just two, which leaves JUNK.
    RunFor(1);
    EXPECT_EQ(hinted, std::vector<std::string>(3, JUNK));
    EXPECT_TRUE(level->board().Find("Hint"));
    RunFor(6);
    EXPECT_FALSE(level->board().Find("Hint"));

    Profile::instance().settings().general.hints = false;
    Pick(GOAL);
    RunFor(5);
    Profile::instance().settings().general.hints = true;
    // The tray then holds two GOAL, two OTHER and a palmTree, so the three JUNK no longer fit and
    // the wait brings no second hint.
    PickAll({OTHER, OTHER, "palmTree"});
    RunFor(5);
    EXPECT_EQ(level->stats().hintShownCounter, 1);
}

} // namespace
} // namespace rummage
