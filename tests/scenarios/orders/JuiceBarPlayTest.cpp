/*
 * Plays the juice bar event through the real interface, from its unlock to either of its ends, and
 * checks the saved entry beside what the screen shows. The fixture launches a game with fixed
 * settings, and its helpers win levels for fruits and blend orders by taps. Steps that would take
 * long to play are skipped by writing progress straight into the saved entry and saving the
 * profile. Game, screen and profile move on only as the driver runs, so the tests wait for a state
 * before they read or tap, and restart the game to see what was kept.
 */
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/juicebar/JuiceBarScreen.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/driver/Player.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace rummage {
namespace {

using Status = JuiceBarStatus;

constexpr double HOUR = 3600;

class JuiceBarPlay : public testing::Test {
protected:
    /// At level 20 on the Tuesday of a juice bar week, which opens at level 21; every board holds eight fruits.
    void Launch()
    {
        DriverOptions options{.dataDir = m_data.path(), .profile = PlayerAtLevel(20)};
        // One win takes the player from level 20 to 21, so each test can see the event locked
        // first and then unlock it with a single level.
        options.config = Json::Object({{"juiceBar.enabled", true}, {"juiceBar.minimumLevel", 21},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
            {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        // Only the count of eight gets a weight, so a weighted draw has no other result to land
        // on. The loop writes a zero for the other counts too, so that no default weight stays in
        // play.
        for (int count = 0; count <= JuiceBarProperties::MAX_ITEMS_IN_LEVEL; ++count)
            options.config.Set(fmt::format("juiceBar.fruitCountWeight{}", count), count == 8 ? 1 : 0);
        m_game.emplace(std::move(options));
        game().Home();
    }

    // Launch has to run first: until then the optional is empty and must not be dereferenced.
    Driver& game() { return *m_game; }
    static JuiceBarManager& juiceBar() { return JuiceBarManager::instance(); }
    static ProfileJuiceBar& saved() { return JuiceBarManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    static int fruitsHeld()
    {
        int held = 0;
        for (const JuiceBarFruit kind : JuiceBarManager::KINDS)
            held += saved().fruitsHeld(kind);
        return held;
    }

    /// Wins a level by taps, picking up every fruit on its board first.
    void WinPickingFruits()
    {
        game().Home();
        game().Play();
        game().WaitFor(
            "the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
        // The item list is read anew on each pass, as a pick changes the board. The loop ends
        // early when no fruit is left.
        for (int fruit = 0; fruit < 8; ++fruit) {
            const auto items = Level::current()->board().items();
            const auto found = std::ranges::find(items, ItemType::JUICE_BAR_ITEMS, &Item::type);
            if (found == items.end())
                break;
            Player(game()).Pick(**found);
            game().Wait(0.8f);
        }
        game().Wait(1);
        EXPECT_TRUE(game().IsVisible("JuiceBarCounter"));
        // Seven are enough at this point; the first test checks for the full eight in the saved
        // entry after the win.
        EXPECT_GE(juiceBar().levelItemsCollectedTotal(), 7);
        EXPECT_EQ(game().TextOf("JuiceBarCounter/CounterText"), std::to_string(juiceBar().levelItemsCollectedTotal()));
        game().Win();
        // Continue is tapped as often as it comes up, so the number of windows after the win does
        // not matter.
        game().WaitFor("the way home", [&] {
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() != "game";
        });
    }

    /// Blends the order of that slot by a tap on its card, and waits until the screen is idle again.
    void Blend(int slot)
    {
        // Slots count from 0 and card names from 1: slot 1 is MissionCard02.
        TapWhenThere(game(), fmt::format("MissionCard0{}/AddButton", slot + 1));
        game().WaitFor("the blend", [&] {
            // Skipping the overlay inside the wait lets the same helper serve blends with and
            // without a tutorial.
            if (game().CanTap("JuiceBarTutorialOverlayA/SkipButton"))
                game().Tap("JuiceBarTutorialOverlayA/SkipButton");
            return screen() && screen()->state() == JuiceBarScreen::State::IDLE;
        });
    }

    // Null while another screen is current, so callers test the pointer before they ask for its
    // state.
    static JuiceBarScreen* screen()
    {
        return dynamic_cast<JuiceBarScreen*>(ScreenManager::instance().GetCurrentScreen());
    }

private:
    // Declared before the driver so that it is destroyed after it: the game's data directory
    // outlives the game.
    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(JuiceBarPlay, FromItsUnlockThroughTheTutorialToAPrizePaidOnce)
{
    Launch();
    EXPECT_EQ(juiceBar().status(), Status::LOCKED);
    EXPECT_TRUE(juiceBar().shouldShowButtonLocked());
    WinALevel(game());
    game().WaitFor("the start popup", [&] { return game().top() == "juiceBarStartPopup"; });
    EXPECT_EQ(juiceBar().status(), Status::ACTIVE);
    game().Wait(1);
    // The extra second gives a second copy of the popup time to show up in the stack.
    EXPECT_EQ(std::ranges::count(PopupManager::instance().stack().names(), "juiceBarStartPopup"), 1);
    TapWhenThere(game(), "StartButton");
    game().WaitFor("the juice bar", [&] { return screen() && screen()->state() == JuiceBarScreen::State::IDLE; });

    // The first order is the tutorial's, whose fruits come with it; the next card then teaches the speed bonus.
    EXPECT_TRUE(game().IsVisible("MissionCard02/TutorialContainer"));
    // Read before the blend, because afterwards the same slot holds the next order.
    const int tutorialReward = juiceBar().GetOrder(1)->properties.reward;
    Blend(1);
    EXPECT_EQ(saved().currentProgress(), tutorialReward);
    EXPECT_EQ(saved().currentTutorialState, JuiceBarTutorialState::DONE);
    const OrderData* gold = juiceBar().GetOrder(1);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->isSpeedBonus);
    TapWhenThere(game(), "CloseButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });

    // Fruits come on boards only once the event has been seen, and a won level keeps them.
    WinPickingFruits();
    EXPECT_EQ(fruitsHeld(), 8);

    // Enough coins to reach the first tier with the next order, which the screen pays out by itself.
    saved().setCurrentProgress(99);
    // Thirty of each kind, so that the order on the first card can be filled whichever fruits it
    // asks for.
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS)
        saved().fruitsHeld(kind) = 30;
    Profile::Save();
    const int before = coins();
    TapWhenThere(game(), "JuiceBarButton");
    game().WaitFor("the juice bar", [&] { return screen() && screen()->state() == JuiceBarScreen::State::IDLE; });
    // The tutorial's order may already be counted, so the check is on the difference.
    const int ordersBefore = saved().ordersCompleted;
    TapWhenThere(game(), "MissionCard01/AddButton");
    game().WaitFor("the first prize", [&] {
        if (game().CanTap("RewardOverlayContainer/RewardOverlayJuiceBar"))
            game().Tap("RewardOverlayContainer/RewardOverlayJuiceBar");
        return saved().prizesClaimed == 1;
    });
    EXPECT_EQ(saved().ordersCompleted, ordersBefore + 1);
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().prizesClaimed, 1);
    EXPECT_EQ(coins(), before + 50);
    // Prizes are indexed from 0, so this is the one just claimed.
    EXPECT_FALSE(juiceBar().CanClaimPrize(0));
}

TEST_F(JuiceBarPlay, TheLastPrizeClosesTheScreenAndTheEventDoesNotStartAgainThisWeek)
{
    Launch();
    WinALevel(game());
    game().WaitFor("the start popup", [&] { return game().top() == "juiceBarStartPopup"; });
    TapWhenThere(game(), "StartButton");
    game().WaitFor("the juice bar", [&] { return screen() && screen()->state() == JuiceBarScreen::State::IDLE; });
    TapWhenThere(game(), "CloseButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });

    // Four prizes taken, and coins enough for the fifth.
    saved().currentTutorialState = JuiceBarTutorialState::DONE;
    saved().prizesClaimed = 4;
    // Progress already stands at the final goal, so opening the screen is enough and no order is
    // blended.
    saved().setCurrentProgress(saved().finalGoal());
    Profile::Save();
    const int before = coins();
    TapWhenThere(game(), "JuiceBarButton");
    game().WaitFor("the last prize and the way home", [&] {
        if (game().CanTap("RewardOverlayContainer/RewardOverlayJuiceBar"))
            game().Tap("RewardOverlayContainer/RewardOverlayJuiceBar");
        // Both conditions are needed: the main screen is still on top just after the tap, and the
        // coins may arrive while the juice bar is still open.
        return game().top() == "mainScreen" && coins() > before;
    });
    EXPECT_GE(coins(), before + 300);
    const int paid = coins();
    // The screen marked the end as seen, which lets the next check end the event.
    game().Wait(EventCheck::INTERVAL_SECONDS + 1);
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE);
    // The window began on Monday the 14th at 11:00, the day before the launch. Its start is
    // remembered after the event ends.
    EXPECT_EQ(saved().lastEventStartTime, DateTime(2026, 12, 14, 11));
    game().Restart();
    game().Home();
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE);
    EXPECT_EQ(coins(), paid) << "paid once";
}

TEST_F(JuiceBarPlay, AnEventThatEndsWhileItsScreenIsOpenWaitsForTheScreenToLeave)
{
    Launch();
    WinALevel(game());
    game().WaitFor("the start popup", [&] { return game().top() == "juiceBarStartPopup"; });
    TapWhenThere(game(), "StartButton");
    game().WaitFor("the juice bar", [&] { return screen() && screen()->state() == JuiceBarScreen::State::IDLE; });
    const DateTime start = saved().startTime;

    // A day ahead is past the event's end. Only two steps follow, so that the status is read while
    // the screen is still open.
    game().Skip(24 * HOUR);
    game().Step(2);
    EXPECT_EQ(juiceBar().status(), Status::OVER);
    EXPECT_EQ(saved().startTime, start) << "kept while its screen is in view";
    // Nothing is tapped here: the screen goes home by itself.
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    game().Wait(EventCheck::INTERVAL_SECONDS + 1);
    EXPECT_EQ(saved().startTime, DateTime::MIN);
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE);
    // Unlike after the last prize, no start is remembered here, yet the restart below must not
    // bring the event back.
    EXPECT_EQ(saved().lastEventStartTime, DateTime::MIN);
    game().Restart();
    game().Home();
    EXPECT_EQ(juiceBar().status(), Status::NON_ACTIVE) << "no late start in the same window";
}

} // namespace
} // namespace rummage
