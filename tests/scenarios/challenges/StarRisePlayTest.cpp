/*
 * Takes the star rise event from its announcement through its screen, its milestones and its end
 * to the start of the next one. The tests play through the interface where they can, and change
 * the saved stars or skip the clock to reach states that would take long to play. Saved stars,
 * claimed milestones and the player's rewards are then compared, also after restarts, to show that
 * each reward comes once. The other tests cover an event that ends under an open popup, and the
 * feature left off.
 */
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

namespace rummage {
namespace {

class StarRisePlay : public ChallengeTest {
protected:
    static ProfileStarRise& saved() { return Profile::instance().starRise(); }
};

TEST_F(StarRisePlay, StartsClimbsPaysOnItsScreenAndHandsOverTheRestAfterItsEnd)
{
    Launch(22, Json::Object({{"starRise.enabled", true}, {"starRise.unlockLevel", 20}}));
    game().Until("starRiseStartedPopup");
    TapWhenThere("ButtonPlay");
    game().Until("starRiseScreen");
    EXPECT_TRUE(game().IsVisible("Tooltip")) << "the first visit explains the event";
    const std::vector<CanvasItem> drawn = Canvas::Collect();
    // The first drawn item that belongs to the climber stands for it; the assertion below must
    // come before it is dereferenced.
    const auto climber = std::ranges::find_if(drawn, [](const CanvasItem& item) {
        return item.graphic && item.object->path().find("StarRisePlayerTracker") != std::string::npos;
    });
    ASSERT_NE(climber, drawn.end());
    EXPECT_NE(climber->mask, nullptr) << "the climber rides over the ladder and scrolls out of sight with it";
    EXPECT_FALSE(game().IsVisible("Step1")) << "the rules wait for the info button";
    TapWhenThere("InfoButton");
    game().WaitFor("the rules", [&] { return game().IsVisible("Step1"); });
    game().Wait(2);
    TapWhenThere("SkipButton");
    TapWhenThere("ExitButton");
    game().Until("mainScreen");

    // Two first-try wins of three stars: x1, then x2.
    WinALevel();
    game().Home();
    WinALevel();
    // Three stars at x1 and three at x2: 3 + 6 = 9.
    EXPECT_EQ(saved().currentStars, 9);
    game().Home();

    TapWhenThere("StarRiseButton");
    game().Until("starRiseScreen");
    // The saved previousStars catches up with currentStars on this screen, so reaching 9 marks the
    // climb as done before the claim.
    game().WaitFor("the climb", [&] { return saved().previousStars == 9; });
    const int coins = player().coins;
    TapWhenThere("ClaimButton");
    EXPECT_EQ(player().coins, coins + 25);
    game().Restart();
    game().Home();
    EXPECT_EQ(player().coins, coins + 25);
    EXPECT_TRUE(StarRiseManager::instance().IsClaimed(0));

    // The second milestone is reached but never opened: it comes after the end, once. The screen, left open over the
    // end, leads home by itself.
    saved().currentStars = 20;
    // The stars are set directly in the profile, past the second milestone, and saved before the
    // screen opens.
    Profile::Save();
    const int undo = player().undo;
    game().TakeEvents();
    TapWhenThere("StarRiseButton");
    game().Until("starRiseScreen");
    // Two days take the clock past the event's end while its screen is on top.
    game().Skip(2 * 24 * HOUR);
    game().WaitFor("the way home", [&] { return game().top() != "starRiseScreen"; });
    game().WaitFor("the remaining rewards", [&] { return player().undo == undo + 1; });
    game().Restart();
    game().Home();
    EXPECT_EQ(player().undo, undo + 1);
    EXPECT_EQ(saved().currentStars, 0) << "the next event has started";
    // Still only the 25 coins claimed on the screen: the handover after the end leaves out a
    // milestone that was already claimed.
    EXPECT_EQ(player().coins, coins + 25);
}

TEST_F(StarRisePlay, AnAnnouncementThatOutlivesItsEventGoesByItself)
{
    Launch(22, Json::Object({{"starRise.enabled", true}, {"starRise.unlockLevel", 20}}));
    game().Until("starRiseStartedPopup");
    game().Skip(8 * 24 * HOUR);
    game().WaitFor("the announcement to go", [&] { return game().top() != "starRiseStartedPopup"; });
    // Closing by itself must not act like the play button, which leads to the event's screen.
    EXPECT_NE(game().top(), "starRiseScreen");
}

TEST_F(StarRisePlay, AnEventThatEndedUnderAPopupCountsNothingDownTillTheNextStarts)
{
    Launch(22, Json::Object({{"starRise.enabled", true}, {"starRise.unlockLevel", 20}}));
    game().Home();
    ASSERT_TRUE(game().IsVisible("StarRiseButton/Tag"));
    // The settings hold the home chain, which starts the next event, while the event ends under them.
    game().Show("settings");
    game().Skip(2 * 24 * HOUR);
    game().Wait(1);
    // Without an ended event that has not been replaced yet, the hidden tag below would prove
    // nothing.
    ASSERT_TRUE(StarRiseManager::instance().HasEventEnded());
    EXPECT_FALSE(game().IsVisible("StarRiseButton/Tag")) << game().TextOf("StarRiseButton/Tag/Label");
    // Going home closes the settings, and the chain they held can start the next event.
    game().Home();
    EXPECT_FALSE(StarRiseManager::instance().HasEventEnded());
    ASSERT_TRUE(game().IsVisible("StarRiseButton/Tag"));
    EXPECT_NE(game().TextOf("StarRiseButton/Tag/Label"), "00:00");
}

TEST_F(StarRisePlay, AFeatureThatIsOffNeverHoldsUpTheHome)
{
    Launch(22, Json::Object());
    game().Home();
    EXPECT_EQ(game().top(), "mainScreen");
    EXPECT_FALSE(game().IsVisible("StarRiseButton"));
    // An end date still at its minimum shows that no event was started in the profile.
    EXPECT_EQ(saved().endDate, DateTime::MIN);
}

} // namespace
} // namespace rummage
