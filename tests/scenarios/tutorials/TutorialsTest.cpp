/*
 * Covers the tutorials, the hand cursor they show, the booster buttons and the booster
 * introductions, each in a game started at the level that matters. While a tutorial runs it holds
 * the timer and locks most of the board, so the tests mainly check that both are given back
 * however it ends. Completion is recorded by id in the profile, and some tests erase those records
 * to make a tutorial due again.
 */
#include "engine/templates/Templates.h"
#include "engine/ui/pointer/Input.h"
#include "engine/ui/pointer/Mouse.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "level/tutorials/HandCursor.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileTutorials.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rummage {
namespace {

// A player who is about to play that level, with the levels before it won.
DriverOptions AtLevel(int level)
{
    DriverOptions options;
    options.profile = PlayerAtLevel(level);
    return options;
}

// Reads the live profile, not the file that was last saved.
bool IsCompleted(const std::string& id)
{
    return Profile::instance().tutorials().completed.contains(id);
}

// None or one while a tutorial holds the board, and all the items once it has let go. Needs a
// current level.
size_t CountTouchable()
{
    return std::ranges::count_if(Level::current()->board().items(), &Item::interactable);
}

TEST(Tutorials, TheFirstHoldsTheTimerAndCannotBeSkipped)
{
    Driver game;
    game.Play();
    const Level& level = *Level::current();
    // Compared for exact equality below, as the timer may not move at all, not even while the quit
    // question is open.
    const float time = level.timeRemaining();
    game.Wait(3);
    game.Tap("PauseButton");
    EXPECT_EQ(game.top(), "game");
    // Back asks whether to quit instead of ending this tutorial, and the second Back only closes
    // the question.
    game.Back();
    game.Until("quitConfirmation");
    game.Back();
    game.Until("game");
    EXPECT_EQ(level.timeRemaining(), time);

    game.FollowTutorial();
    game.Wait(1);
    EXPECT_LT(level.timeRemaining(), time);
    EXPECT_EQ(game.SavedProfile()["tutorials"]["completed"], Json::Parse(R"(["basicGameplay"])"));
}

// The level opens with one item already in the collector, so that the undo has something to take
// back.
TEST(Tutorials, ABoosterIsTriedForFreeAndPaidForAfterwards)
{
    Driver game(AtLevel(6));
    game.Play();
    game.Wait(1);
    const Level& level = *Level::current();
    EXPECT_EQ(level.collector().count(), 1);
    EXPECT_EQ(CountTouchable(), 0u);
    EXPECT_FALSE(game.CanTap("MagnetButton"));
    EXPECT_EQ(level.timeRemaining(), level.duration());

    game.Tap("UndoButton");
    game.Wait(2);
    EXPECT_EQ(level.collector().count(), 0);
    // Still the full three, so the guided use cost nothing. The magnet used afterwards goes from 3
    // to 2.
    EXPECT_EQ(Profile::instance().player().undo.value(), 3);
    EXPECT_TRUE(IsCompleted("undo"));

    game.Tap("MagnetButton");
    game.Step();
    EXPECT_EQ(game.TextOf("Magnet/BoostAmountText"), "2");
    EXPECT_FALSE(game.CanTap("ShuffleButton"));
    EXPECT_EQ(game.TextOf("Shuffle/LevelText"), "Level 9");
}

// Ends a booster's tutorial and an element's one halfway, and expects the timer, the items and the
// selection's size back to normal in both.
TEST(Tutorials, TheBackKeyEndsOneAndGivesTheLevelBack)
{
    for (const auto& [number, id] : {std::pair{4, "magnet"}, {8, "clock"}}) {
        SCOPED_TRACE(id);
        Driver game(AtLevel(number));
        game.Play();
        game.Wait(2);
        EXPECT_LE(CountTouchable(), 1u);
        game.Back();
        game.Wait(1);

        const Level& level = *Level::current();
        EXPECT_EQ(game.top(), "game");
        EXPECT_TRUE(IsCompleted(id));
        EXPECT_TRUE(level.timerTicking());
        EXPECT_EQ(CountTouchable(), level.board().items().size());
        EXPECT_EQ(level.selection().radius(), 1);
    }
}

// Levels are indexed from zero. The player is at level 10, index 9, but gets the content of index
// 7, level 8, where the clock is normally taught. The win still counts for level 10, and only the
// clock is recorded, although all the records were cleared.
TEST(Tutorials, AMissedOneIsPlayedInPlaceOfALevelThatHoldsItsElement)
{
    Driver game(AtLevel(10));
    game.Home();
    Profile::instance().tutorials().completed.clear();
    game.Play();
    EXPECT_EQ(Level::current()->index(), 9);
    EXPECT_EQ(Level::current()->originalIndex(), 7);
    game.Win();
    EXPECT_EQ(Profile::instance().tutorials().completed, std::set<std::string>{"clock"});
    EXPECT_EQ(Profile::instance().progress().savedLevel, 10);
}

TEST(Tutorials, AMissedLightningBoltStillStrikesTheLockedHeap)
{
    Driver game(AtLevel(45));
    game.Home();
    Profile::instance().tutorials().completed.erase("lightningBolt");
    game.Play();
    // Index 10 is level 11, the one that teaches the lightning bolt.
    ASSERT_EQ(Level::current()->originalIndex(), 10);
    const int items = game.State()["level"]["items"].asInt();
    game.FollowTutorial();
    game.Wait(2);
    // The bolt has to take at least three items even though the tutorial has locked them for the
    // player.
    EXPECT_LE(game.State()["level"]["items"].asInt(), items - 3);
}

// With nothing to remove no strike can signal the end, so the tutorial must release the items
// without one.
TEST(Tutorials, ABoltWithNothingToStrikeDoesNotKeepTheBoardLocked)
{
    DriverOptions options = AtLevel(11);
    options.config = Json::Object().Set("game.elements.lightningBolt.itemsToRemove", 0);
    Driver game(options);
    game.Play();
    game.FollowTutorial();
    EXPECT_EQ(CountTouchable(), Level::current()->board().items().size());
}

// The booster is chosen before level 17, whose own tutorial locks the board at the start. It must
// still be used up on real items, after which the tutorial goes on with its single touchable one.
TEST(Tutorials, TheSuperLightningIsNotWastedOnABoardThatOneHasLocked)
{
    Driver game(AtLevel(17));
    game.Home();
    Profile::instance().player().superLightning.selected = true;
    game.Tap("ButtonPlay");
    game.Until("preGame");
    game.Tap("PlayButton");
    game.Until("game");
    const Level& level = *Level::current();
    const int items = level.board().count();
    game.Wait(8);
    EXPECT_EQ(level.stats().superLightningUsed, 1);
    EXPECT_LT(level.board().count(), items);
    EXPECT_EQ(CountTouchable(), 1u);
    game.Win();
}

TEST(Tutorials, APreGameOneEndsBySelectingItsBoosterAndNeedsOneInStock)
{
    Driver game(AtLevel(12));
    game.Home();
    PreGameBoost& boost = Profile::instance().player().extraTime;
    // The empty stock comes first: it must not complete the tutorial, or the second round would
    // have nothing to show.
    for (const int stock : {0, 1}) {
        boost.count = stock;
        game.Tap("ButtonPlay");
        game.Wait(1.5f);
        // While the tutorial is up it blocks the play button, so a free button means that none is
        // running.
        ASSERT_EQ(game.CanTap("PlayButton"), stock == 0);
        stock == 0 ? game.Back() : game.Tap("ExtraTime");
        game.Wait(1);
        EXPECT_EQ(IsCompleted("extraTime"), stock == 1);
    }
    EXPECT_TRUE(boost.selected);
    EXPECT_TRUE(game.CanTap("PlayButton"));
}

TEST(Tutorials, TheSuperBoostersOnlyShowsItsElementAndComesOnce)
{
    DriverOptions options = AtLevel(25);
    options.config = Json::Object().Set("superBooster.levelsToActivate", 0);
    Driver game(options);
    game.Until("mainScreen");
    game.Show("preGame");
    game.Wait(1.5f);
    // The tutorial only points at the button and does not let it be pressed; the OK button ends
    // it.
    EXPECT_FALSE(game.CanTap("SuperBoosterInfoButton"));
    game.Tap("OkButton");
    game.Wait(1);
    EXPECT_TRUE(IsCompleted("superBooster"));

    game.Home();
    game.Tap("ButtonPlay");
    game.Wait(1.5f);
    EXPECT_TRUE(game.CanTap("PlayButton"));
}

// The real pointer is hidden for as long as the cursor stands in for it, and comes back a frame
// after the cursor is destroyed.
TEST(HandCursor, StandsInForThePointerAndPressesWithIt)
{
    Driver game;
    game.Play();
    const Ref<HandCursor> cursor
        = Templates::Instantiate<HandCursor>("HandCursor", Level::current()->gameplayOverlay());
    cursor->setVisible(true);
    cursor->setStyle(5);
    // A style out of range ends up as 1 instead of being kept.
    EXPECT_EQ(cursor->style(), 1);
    EXPECT_FALSE(Mouse::current().isVisible);

    Input::FingerDown({100, 200});
    game.Step();
    EXPECT_TRUE(game.IsVisible("Down"));
    EXPECT_LT(glm::distance(Vec2(cursor->object().position()), Vec2(100, 200)), 0.1f);
    cursor->object().Destroy();
    game.Step();
    EXPECT_TRUE(Mouse::current().isVisible);
}

// The pack takes all 900 coins and brings three magnets. The level stays paused while the offer is
// open, so shopping costs no time.
TEST(BoosterButtons, AnEmptyOneSellsAPackWhileTheLevelWaits)
{
    Driver game(AtLevel(5));
    game.Play();
    ProfilePlayer& player = Profile::instance().player();
    player.magnets = 0;
    player.coins = 900;
    game.Tap("MagnetButton");
    game.Until("notEnoughBoosters");
    EXPECT_TRUE(Level::current()->paused());

    game.Tap("BuyButton");
    game.Until("game");
    EXPECT_FALSE(Level::current()->paused());
    EXPECT_EQ(game.SavedProfile()["player"]["coins"].asInt(), 0);
    EXPECT_EQ(player.magnets.value(), 3);
}

// The nudge comes between 10 and 14 seconds without a move. With 19 seconds left the freeze would
// be the fitting hint, but it is still locked at level 5, so it may not be the one chosen.
TEST(BoosterButtons, OnlyAStuckPlayerIsNudgedAndOnlyTowardWhatIsUnlocked)
{
    Driver game(AtLevel(5));
    game.Play();
    Level& level = *Level::current();
    // The freeze, which a short time calls for, is owned but still locked.
    level.setTimeRemaining(19);
    game.Wait(10);
    EXPECT_EQ(level.stats().boosterHighlights, 0);
    game.Wait(4);
    EXPECT_EQ(level.stats().boosterHighlights, 1);
}

// Winning level 3 unlocks the magnet for level 4. The count stays at the three that the player
// already had, and the id is saved so that the introduction does not come again.
TEST(BoosterIntro, ComesOnceAndGrantsNothingMore)
{
    Driver game(AtLevel(3));
    game.Play();
    game.Win();
    game.WaitFor("the victory panel", [&] { return game.CanTap("ContinueButton"); });
    game.Wait(3);
    game.Tap("ContinueButton");
    game.Until("boosterUnlocked");
    EXPECT_EQ(game.TextOf("BoosterName"), "Magnet");
    game.Home();
    EXPECT_EQ(Profile::instance().player().magnets.value(), 3);
    EXPECT_EQ(game.SavedProfile()["player"]["shownBoostIntroIds"], Json::Parse(R"(["magnet"])"));
}

} // namespace
} // namespace rummage
