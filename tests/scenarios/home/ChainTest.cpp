/*
 * Checks the chain of steps that the home screen asks one by one when it comes to rest: popups,
 * rewards, updates and the ways on to a level or another screen. Most tests replace what a feature
 * put into a slot of HomeHooks with a fake that notes its name, then compare the notes with the
 * expected order. Slots are replaced after the features have been installed and before the home
 * screen asks them. The last suite uses no fakes: it asks the real steps at several stages of the
 * game and expects them all to pass.
 */
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/Fader.h"
#include "backend/VersionUpdateManager.h"
#include "economy/counters/CoinCounter.h"
#include "engine/Application.h"
#include "features/services/socialprompts/SocialPageManager.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/economy/ProfileLives.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "tests/scenarios/home/HomeTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

// Home screen tests that keep a log. `m_shown` is both the record that the tests compare and the
// memory by which PopupOnce knows that it has had its turn.
class HomeChain : public HomeTest {
protected:
    /// A step that opens a popup the first time that it is asked.
    auto PopupOnce(std::string name)
    {
        // The name is captured by value because the step outlives this call. `this` is captured
        // too, so the step may only be asked while the fixture lives.
        return [this, name](HomePanel&) {
            // Clearing `m_shown` makes every such step due again, which one test uses on purpose.
            if (std::ranges::count(m_shown, name) > 0)
                return false;
            m_shown.push_back(name);
            // The popup is the same one for every name; only the log tells the steps apart.
            PopupManager::instance().Show("quitConfirmation");
            return true;
        };
    }

    /// Every step of the intro's rewards is a feature's. The album's chest from its diamond shop waits in the save,
    /// here one of 100 coins, and is the one that these tests play.
    static DriverOptions WithBoughtChest(Json config = Json::Object())
    {
        DriverOptions options;
        options.profile = PlayerAtLevel(3);
        options.profile.Set("collection",
            Json::Object({{"eventId", -1}, {"unclaimedDuplicateShopeReward", "facebookLikeUs"},
                {"unclaimedDuplicateShopeRewardTier", 1}}));
        // Other chests would play in the same intro and mix their rewards with the one under test.
        options.config = config.Set("chests.starChestEnabled", false).Set("chests.levelChestEnabled", false);
        return options;
    }

    /// Puts `fake` in place of what a built feature fills this step of the unskippable row with, once the features
    /// have been installed and before the home screen asks.
    template <class Fake>
    void StandIn(std::string_view slot, Fake fake)
    {
        // An occupied slot is the sign that the features are installed. Waiting for it runs the
        // game on, so the tests register their FillOnceInstalled callbacks before they call this.
        game().WaitFor("the features", [&] { return HomeHooks::unskippablePopups.Find(slot) != nullptr; });
        HomeHooks::unskippablePopups.Clear(slot);
        HomeHooks::unskippablePopups.Fill(slot, std::move(fake));
    }

    // Names in the order in which things happened. Some tests also add claimed rewards or opened
    // addresses, so that one list shows the order among them.
    std::vector<std::string> m_shown;
};

TEST_F(HomeChain, PopupsDueTogetherComeOneAtATimeInItsOrderAndOnlyOnTheHomeTab)
{
    Launch();
    HomeHooks::autoPopups.Fill("collectiblesPanelRequest", PopupOnce("collectiblesPanel"));
    // Every slot of the chain is filled now; the invitations and the holiday challenge's intro make room for fakes.
    FillOnceInstalled([this] {
        HomeHooks::autoPopups.Clear("inviteFriends");
        HomeHooks::autoPopups.Fill("inviteFriends", PopupOnce("inviteFriends"));
        HomeHooks::autoPopups.Clear("holidayChallengeStart");
        // Acts on the first ask and passes from then on: std::exchange returns the old true once
        // and leaves false behind.
        HomeHooks::autoPopups.Fill("holidayChallengeStart", [isDue = true](HomePanel&) mutable {
            return std::exchange(isDue, false) ? StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP : StepAnswer::PASSED;
        });
    });
    StandIn("pictureEventRemainingRewards", PopupOnce("remainingRewards"));
    game().Until("quitConfirmation");
    // The first popup is left open for a second, and the other steps, though due, must wait for it
    // to close.
    game().Wait(1);
    EXPECT_THAT(m_shown, ElementsAre("remainingRewards"));
    game().Home();
    EXPECT_THAT(m_shown, ElementsAre("remainingRewards", "inviteFriends", "collectiblesPanel"));
    // The fakes that answer with a plain true bring the skip about, even though another step in
    // the same chain acted without it.
    EXPECT_TRUE(FacebookLikeUsManager::instance().isSkippedThisTime());

    SwipeLeft();
    // All three popups are due again from here, so the empty list after a second proves that the
    // chain rests on the other tab.
    m_shown.clear();
    game().Wait(1);
    EXPECT_THAT(m_shown, ElementsAre());
    game().Home();
    EXPECT_EQ(m_shown.size(), 3u);
}

TEST_F(HomeChain, AStepThatActsWithoutTheSkipLeavesLikeUsDue)
{
    Launch();
    int stepAsks = 0;
    FillOnceInstalled([&stepAsks] {
        HomeHooks::autoPopups.Clear("holidayChallengeStart");
        HomeHooks::autoPopups.Fill("holidayChallengeStart", [&stepAsks](HomePanel&) {
            // The first ask acts and the later ones pass. A count above 1 shows that the chain
            // came back to the step after it had acted.
            return ++stepAsks == 1 ? StepAnswer::ACTED_WITHOUT_LIKE_US_SKIP : StepAnswer::PASSED;
        });
    });
    game().Home();
    game().Wait(1);
    EXPECT_GT(stepAsks, 1);
    EXPECT_FALSE(FacebookLikeUsManager::instance().isSkippedThisTime());
}

TEST_F(HomeChain, SkippingOnEnterHoldsAllButTheUnskippableUntilALevelIsStarted)
{
    LaunchWith(WithBoughtChest(Json::Object({{"general.skipAutoPopupsOnEnter", true}})));
    FillOnceInstalled([this] {
        HomeHooks::autoPopups.Clear("inviteFriends");
        HomeHooks::autoPopups.Fill("inviteFriends", PopupOnce("inviteFriends"));
    });
    StandIn("pictureEventRemainingRewards", PopupOnce("remainingRewards"));
    game().Home();
    // The invitation is due as well, but it is held back together with the bought chest.
    EXPECT_THAT(m_shown, ElementsAre("remainingRewards"));
    // Rewards go into the same list as popups, so the check below also proves that the chest comes
    // before the invitation.
    HomePanel::OnCollectReward.Subscribe(panel(), [&](const std::string& type) { m_shown.push_back(type); });
    game().Play();
    game().Home();
    EXPECT_THAT(m_shown, ElementsAre("remainingRewards", "diamondCollectibles1", "inviteFriends"));
}

TEST_F(HomeChain, AnIntroRewardHoldsTheSwipeIsFollowedUpAndIsGrantedOnce)
{
    LaunchWith(WithBoughtChest());
    // The swipe has to fall into the reward itself: later it would be allowed, as the end of the
    // test shows.
    WaitForState(HomePanel::State::INTRO_ANIMATION);
    HomePanel::OnCollectReward.Subscribe(panel(), [&](const std::string& type) {
        if (type == "diamondCollectibles1")
            m_shown.push_back("claimed");
    });
    // Read while the reward is still playing, so the 100 coins of the chest are not in it yet.
    const int coins = game().SavedProfile()["player"]["coins"].asInt();
    SwipeLeft();
    EXPECT_EQ(screen().currentPanel(), MainScreen::PanelType::HOME);

    // The interruption comes in the middle of the reward, where a second claim would show as
    // another entry or as 200 coins.
    game().Pause();
    game().Resume();
    game().Home();
    EXPECT_THAT(m_shown, ElementsAre("claimed"));
    EXPECT_EQ(game().SavedProfile()["collection"]["unclaimedDuplicateShopeReward"], Json(""));
    EXPECT_EQ(game().SavedProfile()["player"]["coins"].asInt(), coins + 100);
    // The counter on the screen must have caught up with the save, and the overlay must have left
    // nothing behind.
    EXPECT_EQ(screen().coinCounter()->displayedValue(), coins + 100);
    EXPECT_THAT(panel().overlayParent().children(), ElementsAre());
    SwipeLeft();
    EXPECT_EQ(screen().currentPanel(), MainScreen::PanelType::TEAMS);
}

TEST_F(HomeChain, AnEmptyRewardStillEndsAndAMoveThatOpensNothingFadesBackIn)
{
    Launch();
    FillOnceInstalled([] {
        HomeHooks::screenMoves.Clear("decorationEvent");
        // Two ways for a move to open nothing: here the check before opening refuses, and below
        // the screen's name is not a known one.
        HomeHooks::screenMoves.Fill("decorationEvent", {.screen = "game", .beforeOpening = [] { return false; }});
        HomeHooks::screenMoves.Clear("communityCollection");
        HomeHooks::screenMoves.Fill("communityCollection", {.screen = "unlisted"});
    });
    game().Home();
    panel().PlayRewardOverlay(RewardOverlay::CHEST, {},
        {.rewardName = "empty", .endCallback = {&panel(), [&](const std::string& name) { m_shown.push_back(name); }}});
    // No step lies between the call and this check, so with no rewards to show the callback has
    // already run.
    EXPECT_THAT(m_shown, ElementsAre("empty"));
    EXPECT_FALSE(panel().locksSwipe());

    for (const char* move : {"decorationEvent", "communityCollection"}) {
        panel().MoveToScreen(move);
        EXPECT_TRUE(Fader::instance().showing());
        WaitForState(HomePanel::State::IDLE);
        // A tap that can reach the play button proves that the fader no longer covers the screen.
        EXPECT_TRUE(game().CanTap("ButtonPlay")) << move;
    }
}

TEST_F(HomeChain, AMoveBegunInThePreGamePopupReopensItOnTheWayBack)
{
    Launch(Json::Object({{"tutorials.inGameEnabled", false}}), 5);
    FillOnceInstalled([] {
        HomeHooks::screenMoves.Clear("communityCollection");
        HomeHooks::screenMoves.Fill("communityCollection", {.screen = "unlisted"});
    });
    game().Home();
    // The last argument marks the move as begun in the popup, so the popup comes back although the
    // move opened nothing.
    panel().MoveToScreen("communityCollection", {}, true);
    game().Until("preGame");
    game().Tap("CloseButton");
    // Without the mark the popup must stay closed. This also shows that the mark of the first move
    // is used up.
    panel().MoveToScreen("communityCollection");
    WaitForState(HomePanel::State::IDLE);
    game().Wait(1);
    EXPECT_EQ(game().top(), "mainScreen");
}

TEST_F(HomeChain, AMandatoryUpdateComesBackUntilItIsFetched)
{
    Launch();
    game().Home();
    Tracked listener;
    Application::OnOpenUrl.Subscribe(listener, [&](const std::string& url) { m_shown.push_back(url); });
    VersionUpdateManager::instance().SimulateMandatory();
    game().Until("mandatoryUpdate");
    // Closing is no way out: the popup returns, and the game neither quits nor opens the store.
    game().Tap("CloseButton");
    game().Until("mandatoryUpdate");
    EXPECT_FALSE(Application::isQuitting());
    game().Tap("ConfirmButton");
    // Exactly one address, so closing the popup earlier has opened none.
    EXPECT_THAT(m_shown, ElementsAre(testing::StartsWith("https://")));
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(HomeChain, ASuggestedUpdateThatIsDeclinedStaysAway)
{
    Launch();
    game().Home();
    // Empties the event log, so that the two reports counted below are the showing of the popup
    // and the refusal.
    game().TakeEvents();
    VersionUpdateManager::instance().SimulateSuggested();
    game().Until("suggestedUpdate");
    game().Tap("CloseButton");
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen");
    const auto reports = TakeEvents("uiInteraction");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["uiName"], Json("suggestedUpdate"));
    EXPECT_EQ(reports[1]["uiName"], Json("cancel"));
    EXPECT_EQ(reports[1]["uiLocation"], Json("suggestedUpdate"));
}

TEST_F(HomeChain, ANewPlayersLayoutStepPutsGiftsOffForOnePass)
{
    Launch(Json::Object({{"game.isNeedToShowNewRearrangementTutorial", true}}));
    // The tutorial is put in first but expected last, so the order below comes from the chain and
    // not from the order of filling.
    StandIn("pictureEventTutorial", PopupOnce("pictureEventTutorial"));
    StandIn("pictureEventRemainingRewards", PopupOnce("remainingRewards"));
    game().Home();
    EXPECT_THAT(m_shown, ElementsAre("remainingRewards", "pictureEventTutorial"));
}

TEST_F(HomeChain, LosingTheLastLifeOffersMoreOnceAndARefillLeadsOnToTheLevel)
{
    Launch(Json::Object(), 13);
    game().Home();
    // With one life left, giving up the level uses the last one. The coins are there to pay for
    // the refill later.
    Profile::instance().lives().count = 1;
    Profile::instance().player().coins = 5000;
    game().Play();
    game().Tap("PauseButton");
    game().Until("pause");
    game().Tap("QuitButton");
    game().Until("levelQuitConfirmation");
    game().Tap("ConfirmButton");
    game().Until("levelFailed");
    game().Tap("CloseButton");
    game().Until("getMoreLives");
    game().Tap("CloseButton");
    // Time enough for a second offer to appear; once declined, it must not come again on this
    // visit.
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen");

    // Arriving from a level again makes the offer due once more. This time it is accepted, and the
    // refill brings the count to 5 and leads on to the next level's popup.
    Revisit({{"backFromLevel", true}});
    game().Until("getMoreLives");
    game().Tap("RefillLivesButton");
    game().Until("preGame");
    EXPECT_EQ(game().SavedProfile()["lives"]["count"].asInt(), 5);
}

TEST_F(HomeChain, AStreakIsCelebratedAndLeadsOnToTheNextLevel)
{
    // At level 28 a minimum of 100 keeps the popup before a level away, so the celebration leads
    // directly into the game.
    Launch(Json::Object({{"game.preGamePopup.minimumLevel", 100}}), 28);
    game().Home();
    // If the popup that introduces the streak were still to come, it would stand in the way of the
    // celebration.
    ASSERT_TRUE(Profile::instance().superBooster().isStartPopupShown);
    // Sets the streak to its target directly instead of winning that many levels.
    Profile::instance().superBooster().winsCounter = SuperBoosterManager::instance().levelsTargetToActivate();
    Revisit();
    game().WaitFor("the celebration", [] { return panel().IsOverlayActive(); });
    EXPECT_TRUE(game().IsVisible("LevelPanel/SuperBoosterContainer"));
    game().Wait(4);
    game().Back();
    game().Until("game");
    EXPECT_THAT(panel().overlayParent().children(), ElementsAre());
}

TEST_F(HomeChain, TheBackKeyAsksBeforeQuitting)
{
    Launch();
    game().Home();
    game().Back();
    game().Until("quitConfirmation");
    // The second press of the key closes the question and does not confirm it, so quitting takes a
    // tap on the button.
    game().Back();
    game().Until("mainScreen");
    EXPECT_FALSE(Application::isQuitting());
    game().Back();
    game().Until("quitConfirmation");
    game().Tap("ConfirmButton");
    EXPECT_TRUE(Application::isQuitting());
}

/// A player at some stage of the game, some days after the first launch.
struct Stage {
    // The values below are given by position, so the order of these fields matters: swapping the
    // two flags would still compile.
    int level;
    bool isOffline;
    bool hasJustWon;
    int daysLater;
};

class SettledChain : public testing::TestWithParam<Stage> { };

// A step that answers that it acted without showing anything would do so in every frame, and hold back every step
// below it and the buttons' idle animations.
TEST_P(SettledChain, HasNothingLeftThatActsOnceTheHomeTabIsAtRest)
{
    const Stage stage = GetParam();
    Driver game({.profile = PlayerAtLevel(stage.level),
        .now = DateTime(2026, 12, 15, 12, 0, 0).AddDays(stage.daysLater),
        .offline = stage.isOffline});
    game.Home();
    if (stage.hasJustWon) {
        game.Play();
        game.Win();
        game.Home();
    }
    // Steps that are really due get their turn during this time; afterwards only one that acts
    // without end would still act.
    game.Wait(3);
    // Each step is called directly, outside the chain, so one that acts cannot hide those below
    // it. The first that does not pass ends the test with its name.
    for (const auto& step : HomeHooks::autoPopups)
        ASSERT_EQ(step.value(HomePanel::instance()).kind, StepAnswer::PASSED) << step.name;
}

// The stages run from a new player to one at level 250 after 700 days, with two of them offline
// and two fresh from a win.
INSTANTIATE_TEST_SUITE_P(Stages, SettledChain,
    testing::Values(Stage{1, false, false, 0}, Stage{13, false, true, 0}, Stage{40, true, false, 0},
        Stage{104, false, true, 100}, Stage{250, true, false, 700}));

} // namespace
} // namespace rummage
