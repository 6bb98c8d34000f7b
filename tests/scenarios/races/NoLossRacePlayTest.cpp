/*
 * Plays the no-loss race, in which a set number of wins in a row finishes a race and a lost level
 * puts the count back to zero. The tests drive the buttons and popups, then compare the race's
 * status, its profile entry and the coin balance with what the screens led to. A race is LOCKED
 * below its level, ACTIVE once started, OVER when won and PENDING when it can be started again;
 * the tier moves on with the paid prize. Restarts between these steps show what survives them.
 */
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "profile/economy/ProfileLives.h"
#include "profile/events/ProfileRaces.h"
#include "tests/scenarios/races/RaceTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Status = NoLossRaceStatus;

class NoLossRacePlay : public RaceTest {
protected:
    static NoLossRaceManager& race() { return NoLossRaceManager::instance(); }
    static ProfileNoLossRace& entry() { return NoLossRaceManager::entry(); }

    /// Unlocked at level 6, with races of two and then three wins in a row.
    void Launch(DateTime now = FRIDAY, int level = 5)
    {
        // The targets are indexed by the entry's tieridx, which starts at 0: the first race needs
        // two wins, and the one after a paid prize needs three.
        RaceTest::Launch(now, level,
            Json::Object({{"noLossRace.enabled", true}, {"noLossRace.minimumLevel", 6},
                {"noLossRace.tiersTarget", Json::Array({2, 3})}, {"noLossRace.maxActiveTier", 2}}));
    }

    // Leaves the player out and keeps the order of GetPlayers, so comparing two results also
    // notices opponents that changed places.
    static std::vector<std::string> Opponents()
    {
        std::vector<std::string> names;
        for (const NoLossRacePlayer& player : race().GetPlayers()) {
            if (!player.isUser)
                names.push_back(player.name);
        }
        return names;
    }

    /// Unlocked, from its home button; the player is left on the idle home screen.
    void StartARaceWithItsLives()
    {
        Launch(FRIDAY, 7);
        game().Tap("NoLossRaceButton");
        game().Until("noLossRaceStart");
        game().Tap("StartLivesButton");
        // The lives are handed over in a reward overlay before the race opens, so the race screen
        // on top is the sign that they were claimed.
        TapUntil([&] { return game().top() == "noLossRace"; });
        game().Back();
        game().Home();
    }

    void CloseRaceScreen()
    {
        game().Until("noLossRace");
        game().Tap("CloseButton");
    }
};

TEST_F(NoLossRacePlay, ARaceFromUnlockToItsPrizeAndTheNextTier)
{
    Launch();
    EXPECT_EQ(race().status(), Status::LOCKED);
    WinALevel();
    game().WaitFor("the start popup", [&] { return game().top() == "noLossRaceStart"; });
    EXPECT_TRUE(game().IsVisible("StartLivesButton"));
    EXPECT_FALSE(game().IsVisible("StartButton"));

    // The first race of the weekend brings half an hour of lives, which the back key cannot throw away.
    game().Tap("StartLivesButton");
    game().WaitFor("the lives", [&] { return game().IsVisible("RewardOverlayGeneric"); });
    game().Back();
    // Gives the overlay time to close, had the back key worked; checked at once, it could still be
    // on view.
    game().Wait(0.5);
    EXPECT_TRUE(game().IsVisible("RewardOverlayGeneric"));
    TapUntil([&] { return game().top() == "noLossRace"; });
    EXPECT_GT(Profile::instance().lives().unlimitedEndTime, FRIDAY);
    EXPECT_EQ(race().status(), Status::ACTIVE);
    EXPECT_EQ(game().TextOf("RaceLevelText"), "1");
    const std::vector<std::string> opponents = Opponents();
    ASSERT_EQ(opponents.size(), 4u);
    game().Back();
    game().Until("mainScreen");

    // No level is running here, so this restart must cost nothing, unlike one in the middle of a
    // level.
    game().Restart();
    game().Home();
    EXPECT_EQ(Opponents(), opponents);

    WinALevel();
    game().Home();
    EXPECT_EQ(entry().consecutiveWins, 1);
    // The rank counts from 0 and the button shows it from 1, so a leading player reads as 1.
    EXPECT_EQ(game().TextOf("NoLossRaceButton/RankText"), std::to_string(race().GetUserRank(true) + 1));
    WinALevel();
    game().WaitFor("the finished race", [&] { return game().top() == "noLossRace"; });
    EXPECT_EQ(race().status(), Status::OVER);
    EXPECT_TRUE(entry().isUserWin);

    // The clock is lost before the player closes the won race: it pays all the same, and once.
    game().SetOnline(false);
    game().Wait(1);
    const int before = coins();
    game().Tap("CloseButton");
    TapUntil([&] { return coins() != before; });
    EXPECT_EQ(coins(), before + 150);
    // The restart happens while still offline, so the payment made without the clock has to come
    // back from the saved profile before the connection returns.
    game().Restart();
    game().SetOnline(true);
    game().Home();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_EQ(entry().tieridx, 1);

    game().Tap("NoLossRaceButton");
    game().Until("noLossRaceStart");
    EXPECT_FALSE(game().IsVisible("StartLivesButton"));
    game().Tap("StartButton");
    game().Until("noLossRace");
    EXPECT_EQ(entry().target, 3);
    EXPECT_EQ(game().TextOf("RaceLevelText"), "2");
}

TEST_F(NoLossRacePlay, AKillOnThePrizeKeepsItForTheNextVisitAndPaysItOnce)
{
    StartARaceWithItsLives();
    WinALevel();
    game().Home();
    WinALevel();
    game().WaitFor("the finished race", [&] { return game().top() == "noLossRace"; });
    const int before = coins();
    TapWhenThere("CloseButton");
    // Closing the won race brings up the chest but pays nothing yet. The test stops between the
    // two, the moment at which a kill could lose the prize or double it.
    game().WaitFor("the prize", [&] { return game().IsVisible("NoLossRaceChest"); });
    // Neither the back key nor the winner's banner can end the won race while its prize waits.
    game().Back();
    game().Wait(0.5);
    EXPECT_TRUE(game().IsVisible("NoLossRaceChest"));
    EXPECT_EQ(race().status(), Status::OVER);

    // The home chain brings the won race back by itself.
    game().Restart();
    game().WaitFor("the finished race again", [&] { return game().top() == "noLossRace"; });
    EXPECT_EQ(coins(), before);
    // The tier is still the old one because it moves together with the payment, which has not been
    // made.
    EXPECT_EQ(entry().tieridx, 0);
    TapWhenThere("CloseButton");
    TapUntil([&] { return coins() != before; });
    EXPECT_EQ(coins(), before + 150);
    EXPECT_EQ(entry().tieridx, 1);
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });

    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 150);
    EXPECT_EQ(entry().tieridx, 1);
    EXPECT_EQ(race().status(), Status::PENDING);
}

TEST_F(NoLossRacePlay, ALossOrAKillSetsTheRunBackAndALostRaceOffersItsStartAgain)
{
    StartARaceWithItsLives();

    WinALevel();
    game().Home();
    EXPECT_EQ(entry().consecutiveWins, 1);
    LoseALevel();
    game().Home();
    EXPECT_EQ(entry().consecutiveWins, 0);
    // Builds the count up again first: the loss above left it at 0, so without this win the 0
    // expected after the kill would prove nothing.
    WinALevel();
    game().Home();
    game().Play();
    game().Restart();
    game().Home();
    EXPECT_EQ(entry().consecutiveWins, 0);

    // The bots get there while the player dawdles.
    game().Skip(30 * HOUR);
    game().WaitFor("the lost race", [&] { return game().top() == "noLossRace"; });
    EXPECT_FALSE(entry().isUserWin);
    EXPECT_EQ(game().TextOf("TimerText"), "Finished");
    const int before = coins();
    TapWhenThere("CloseButton");
    game().WaitFor("the start popup again", [&] { return game().top() == "noLossRaceStart"; });
    EXPECT_EQ(coins(), before);
    // A lost race pays nothing and keeps its tier, so the start popup offers the same two-win race
    // again.
    EXPECT_EQ(entry().tieridx, 0);
    EXPECT_EQ(race().status(), Status::PENDING);
}

} // namespace
} // namespace rummage
