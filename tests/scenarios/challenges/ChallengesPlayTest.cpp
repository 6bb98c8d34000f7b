/*
 * Runs the pearl, warm-up and weekly challenges from unlock to payout on a simulated clock, mostly
 * from a profile one level short of the unlock. A typical test launches with one challenge on,
 * wins a level to unlock it, waits for its popup, then edits the saved entry to reach a late state
 * without playing up to it. Coins are compared before and after a claim, and again after a
 * restart, to show that a reward is saved when it is paid and not paid again. Event ends are
 * reached by skipping the clock to a fixed date.
 */
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeHomePanel.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/events/ProfileChallenges.h"
#include "tests/driver/EndedEvents.h"
#include "tests/driver/Player.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

/// At level 7, where no booster unlocks, with the challenges that are switched on unlocked by the next win.
class ChallengesPlay : public ChallengeTest {
protected:
    /// The Saturday of the first pearl event and of the dated weekly challenge "seaStars".
    static inline const DateTime SATURDAY{2026, 12, 19, 12};

    // Hides the base Launch, hence the qualified call inside. The sale switches are written over
    // the caller's config, so a test can't turn those sales on through it. Home is asked for
    // twice, with a second between, to deal with what may open in that time.
    void Launch(DateTime now, Json config)
    {
        config.SetAll(Json::Object(
            {{"flashSale.enabled", false}, {"endlessSale.enabled", false}, {"customEndlessSale.enabled", false}}));
        ChallengeTest::Launch(7, config, now);
        game().Home();
        game().Wait(1);
        game().Home();
    }

    // Goes through the profile singleton at each call, so it can be compared across a Restart.
    static int coins() { return player().coins; }

    /// Opens the board of the Saturday's event with `balance` pearls, and leaves it open till a second past the end.
    void OpenThePearlBoardTillPastItsEnd(int balance)
    {
        Launch(SATURDAY,
            Json::Object({{"pearlChallengeRedesign.enabled", true}, {"pearlChallengeRedesign.minimumLevel", 8}}));
        WinALevel();
        WaitForPopup("pearlChallengeRedesignStart");
        ProfilePearlChallengeRedesign& saved = PearlChallengeRedesignManager::entry();
        // Both flags must be set before the board opens, or a tutorial would stand in front of it.
        saved.isTutorialShown = saved.isScrollTutorialShown = true;
        saved.pearlsCollected = balance;
        TapWhenThere("ButtonPlay");
        WaitForPopup("pearlChallengeRedesign");
        ASSERT_EQ(PearlChallengeRedesignManager::instance().status(), PearlChallengeStatus::ACTIVE);
        // The distance is taken from the current clock because the win and the popups have already
        // used some time. From Saturday 12:00 to Monday 11:00:01 is 47 hours and a second, less
        // what was played.
        game().Skip((DateTime(2026, 12, 21, 11, 0, 1) - Clock::utcNow()).totalSeconds());
        game().Wait(2);
        EXPECT_THAT(CountdownsOnEndedEvents(game()), testing::IsEmpty());
    }

    // Waits until the popup is on top, pressing the level's continue button on the way. The check
    // for "game" matters: the warm-up popup has a ContinueButton too, and pressing that would
    // close the popup being waited for.
    void WaitForPopup(std::string_view popup)
    {
        game().WaitFor(popup, [&] {
            if (game().top() == "game" && game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() == popup;
        });
    }
};

TEST_F(ChallengesPlay, ThePearlBoardFromItsUnlockToTheFinalChestWithNothingPaidTwice)
{
    Launch(
        SATURDAY, Json::Object({{"pearlChallengeRedesign.enabled", true}, {"pearlChallengeRedesign.minimumLevel", 8}}));
    // A lambda rather than a stored reference, so that the manager is looked up again after each
    // Restart.
    const auto pearls = []() -> PearlChallengeRedesignManager& { return PearlChallengeRedesignManager::instance(); };
    EXPECT_EQ(pearls().status(), PearlChallengeStatus::LOCKED);

    WinALevel();
    WaitForPopup("pearlChallengeRedesignStart");
    // The board opens on its first row, which the scroll tutorial would take out of reach.
    PearlChallengeRedesignManager::entry().isScrollTutorialShown = true;
    TapWhenThere("ButtonPlay");
    WaitForPopup("pearlChallengeRedesign");
    const std::string skip = "PearlChallengeTutorialOverlay/SkipButton";
    game().WaitFor("the tutorial", [&] { return game().CanTap(skip); });
    // Taps whenever the button accepts it and stops when it is no longer visible. A button that is
    // shown but can't be tapped yet keeps the wait going.
    game().WaitFor("the tutorial read", [&] {
        if (game().CanTap(skip))
            game().Tap(skip);
        return !game().IsVisible(skip);
    });
    EXPECT_TRUE(PearlChallengeRedesignManager::entry().isTutorialShown);

    // The first row: its third purchase pays the row, even if the game is killed at once.
    PearlChallengeRedesignManager::entry().pearlsCollected = 648;
    const int before = coins();
    for (const char* card : {"Card01", "Card02", "Card03"}) {
        TapWhenThere(std::string(card) + "/PurchaseButton");
        // The first two purchases get time to settle. The third gets a tenth of a second, so the
        // restart below lands before its reward could finish animating. The comparison is with a
        // std::string so that it compares text, not pointers.
        game().Wait(card == std::string("Card03") ? 0.1f : 1.5f);
    }
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 25 + 50);
    EXPECT_EQ(pearls().NumberOfItemsPurchasedInRow(1), 3);
    // The three cards cost 38 pearls together, so 610 are left after the restart.
    EXPECT_EQ(PearlChallengeRedesignManager::entry().pearlsCollected, 648 - 38);

    // The last slot, bought with the board open: the chest is paid with it, before its overlay.
    for (int slot = 3; slot < PearlChallengeRedesignManager::MAX_PURCHASES - 1; ++slot)
        PearlChallengeRedesignManager::entry().itemsPurchased[slot] = true;
    // Slots 0 to 2 were bought above and the loop marks the rest up to the last but one directly
    // in the save, which pays nothing. Card18 is therefore the one purchase left.
    game().Tap("PearlChallengeButton");
    WaitForPopup("pearlChallengeRedesign");
    const int beforeChest = coins();
    TapWhenThere("Card18/PurchaseButton");
    game().WaitFor("the final chest", [&] { return game().top() != "pearlChallengeRedesign"; });
    // 950 coins in one step, checked as soon as something covers the board. The restart that
    // follows must neither lose them nor add to them.
    EXPECT_EQ(coins(), beforeChest + 250 + 200 + 500);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), beforeChest + 250 + 200 + 500);
    EXPECT_EQ(pearls().purchasedCount(), PearlChallengeRedesignManager::MAX_PURCHASES);

    // Monday 11:00 ends it, and the next Friday starts the next.
    game().Skip((DateTime(2026, 12, 21, 11, 1) - Clock::utcNow()).totalSeconds());
    game().Home();
    EXPECT_EQ(PearlChallengeRedesignManager::entry().startTime, DateTime(2026, 12, 25, 11));
    EXPECT_FALSE(game().IsVisible("PearlChallengeButton"));
}

// With nothing to spend there is no reason to hold the event open: the board closes by itself and
// the entry already carries the next Friday's start.
TEST_F(ChallengesPlay, ThePearlBoardLeftOpenPastTheEndWithNoPearlsClosesAndTheEventEnds)
{
    OpenThePearlBoardTillPastItsEnd(0);
    EXPECT_NE(game().top(), "pearlChallengeRedesign");
    EXPECT_EQ(PearlChallengeRedesignManager::instance().status(), PearlChallengeStatus::NON_ACTIVE);
    EXPECT_EQ(PearlChallengeRedesignManager::entry().startTime, DateTime(2026, 12, 25, 11));
}

TEST_F(ChallengesPlay, ThePearlBoardLeftOpenPastTheEndWithPearlsLeftStaysForThemAndSaysItEnded)
{
    OpenThePearlBoardTillPastItsEnd(120);
    ASSERT_EQ(game().top(), "pearlChallengeRedesign");
    // Unspent pearls turn the ended event to EXTENDED instead of NON_ACTIVE, and the board stays
    // on top.
    EXPECT_EQ(PearlChallengeRedesignManager::instance().status(), PearlChallengeStatus::EXTENDED);
    EXPECT_EQ(game().TextOf("TimerContainer/TimerText"), StringManager::GetString("pearlChallengePopupTimerFinished"));
    EXPECT_EQ(game().TextOf("InfoText01"), StringManager::GetString("pearlChallengeRedesignEndedTooltipNotEnough"));
    game().Tap("ExitButton");
    // Leaving with pearls unspent brings up the reminder.
    WaitForPopup("pearlChallengeRedesignReminder");
}

// The event waits for an open board to close before it ends, so that its pearls can still be spent.
TEST_F(ChallengesPlay, ABoardLeftOpenPastItsEndSaysItIsFinished)
{
    Launch(
        SATURDAY, Json::Object({{"pearlChallengeRedesign.enabled", true}, {"pearlChallengeRedesign.minimumLevel", 8}}));
    WinALevel();
    WaitForPopup("pearlChallengeRedesignStart");
    PearlChallengeRedesignManager::entry().isScrollTutorialShown = true;
    PearlChallengeRedesignManager::entry().isTutorialShown = true;
    // The balance must not be zero, or the board would close at the end of the event and there
    // would be no timer text to read.
    PearlChallengeRedesignManager::entry().pearlsCollected = 40;
    TapWhenThere("ButtonPlay");
    WaitForPopup("pearlChallengeRedesign");
    game().Skip((DateTime(2026, 12, 21, 11, 1) - Clock::utcNow()).totalSeconds());
    game().Wait(2);
    EXPECT_EQ(game().top(), "pearlChallengeRedesign");
    EXPECT_EQ(game().TextOf("TimerContainer/CountdownPill/TimerText"), "Finished");
}

TEST_F(ChallengesPlay, TheInLevelPearlCounterShowsEachPearlOnceItHasLanded)
{
    Launch(
        SATURDAY, Json::Object({{"pearlChallengeRedesign.enabled", true}, {"pearlChallengeRedesign.minimumLevel", 8}}));
    WinALevel();
    WaitForPopup("pearlChallengeRedesignStart");
    // Confirms the start popup instead of playing from it, so the board and its tutorials never
    // open before the level.
    TapWhenThere("ButtonConfirm");
    game().Home();
    game().Play();
    Level& level = *Level::current();
    const auto items = level.board().items();
    const auto pearl = std::ranges::find(items, ItemType::PEARL, &Item::type);
    ASSERT_NE(pearl, items.end());
    ASSERT_TRUE(Player(game()).Pick(**pearl));
    // The level's count comes first and the label is read a moment later, since the text follows
    // the count.
    game().WaitFor("the pearl", [&] { return level.pearlsCollected() == 1; });
    game().Wait(0.1f);
    EXPECT_EQ(game().TextOf("PearlCounterText"), "1");
}

TEST_F(ChallengesPlay, AWarmUpChestIsClaimedFromItsButtonOnceAndTheEventComesBackWithItsPopup)
{
    Json config = Json::Object({{"warmUpChallenge.enabled", true}, {"warmUpChallenge.minimumLevel", 8}});
    // Targets of 3, 6, 9 and so on, so that the 4 items collected below fill the first tier and
    // fall short of the second.
    for (int tier = 1; tier <= WarmUpChallengeManager::NUM_OF_TIERS; ++tier)
        config.Set(fmt::format("warmUpChallenge.targetTier{}", tier), tier * 3);
    Launch(DateTime(2026, 12, 15, 12), config);
    const auto warmUp = []() -> WarmUpChallengeManager& { return WarmUpChallengeManager::instance(); };

    WinALevel();
    WaitForPopup("warmUpChallengeSnowPopup");
    TapWhenThere("ContinueButton");
    game().Home();
    EXPECT_TRUE(game().IsVisible("WarmUpChallengeButton"));

    warmUp().CollectItems(4);
    const int before = coins();
    game().Tap("WarmUpChallengeButton");
    // Read straight after the tap, with no wait between: the tier is counted and the coins paid
    // before the overlay has played, so the restart can't lose or repeat them.
    EXPECT_EQ(WarmUpChallengeManager::entry().tiersRewarded, 1) << "counted as the overlay opens";
    EXPECT_EQ(coins(), before + 50);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(WarmUpChallengeManager::entry().tiersRewarded, 1);
    EXPECT_FALSE(warmUp().atLeastOneChestAvailable());

    // The next week's event is another, with progress of its own and its popup.
    game().Skip((DateTime(2026, 12, 22, 11, 1) - Clock::utcNow()).totalSeconds());
    // A week after the Tuesday launch the popup opens without another win, as the challenge is
    // already unlocked.
    WaitForPopup("warmUpChallengeMittenPopup");
    EXPECT_EQ(WarmUpChallengeManager::entry().lastEventID, "mitten01");
    EXPECT_EQ(WarmUpChallengeManager::entry().tiersRewarded, 0);
}

TEST_F(ChallengesPlay, TheWeeklyPanelUnlocksClaimsAFullTierAfterAWinAndPaysItOnce)
{
    Json config = Json::Object({{"weeklyChallenge.enabled", true}, {"weeklyChallenge.minimumLevel", 8}});
    // The bound is inclusive because a weight exists for each count from 0 to the maximum. With
    // every weight at zero, the level won later adds no items to the tier.
    for (int count = 0; count <= WeeklyChallengeManager::MAX_ITEMS_COUNT; ++count)
        config.Set(fmt::format("weeklyChallenge.itemCountWeight{}", count), 0);
    Launch(SATURDAY, config);
    EXPECT_TRUE(WeeklyChallengeManager::instance().locked());
    // While locked, the panel names the level that opens it; at level 7 that is the next one.
    EXPECT_EQ(game().TextOf("LockedText"), "Weekly challenges open at level 8");

    WinALevel();
    WaitForPopup("weeklyChallengeTiers");
    EXPECT_EQ(WeeklyChallengeManager::entry().currentChallengeId, "seaStars");
    EXPECT_TRUE(WeeklyChallengeManager::entry().showedFTUE);
    TapWhenThere("CloseButton");
    game().Home();

    // A level with no goal items, so that only the full tier is claimed.
    WeeklyChallengeManager::entry().tierItemsCollected = 7;
    WeeklyChallengeManager::entry().didGenerateItemsOnNewChallenge = true;
    const int before = coins();
    WinALevel();
    game().Home();
    EXPECT_EQ(WeeklyChallengeManager::entry().currentTier, 1);
    EXPECT_EQ(coins(), before + 25);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 25);
    // The claim takes 5 of the 7 items and carries 2 over to the next tier. Another number here
    // would mean that the level added items or that the tier was claimed again.
    EXPECT_EQ(WeeklyChallengeManager::entry().tierItemsCollected, 2);
}

TEST_F(ChallengesPlay, AWeeklyUnlockLeftHalfwayPlaysInFullOnTheNextVisit)
{
    Launch(SATURDAY, Json::Object({{"weeklyChallenge.enabled", true}, {"weeklyChallenge.minimumLevel", 8}}));
    WinALevel();
    game().WaitFor("the unlock", [] { return WeeklyChallengeHomePanel::isShowingFTUE(); });
    // Leaves in the middle of the unlock animation. The showing flag must drop at once, and the
    // introduction must not count as seen, or it would not play again on return.
    game().Show("itemsPacksScreen");
    EXPECT_FALSE(WeeklyChallengeHomePanel::isShowingFTUE());

    // Back on the home screen, the unlock starts over and plays through into the tiers.
    game().Back();
    WaitForPopup("weeklyChallengeTiers");
    EXPECT_TRUE(WeeklyChallengeManager::entry().showedFTUE);
    TapWhenThere("CloseButton");
    game().Home();
    EXPECT_TRUE(game().IsVisible("WeeklyChallengeButton"));
    EXPECT_FALSE(game().IsVisible("WeeklyChallengeLockedButton"));
}

TEST_F(ChallengesPlay, AnUnlockedPanelWaitingForItsIntroductionNeverNamesTheUnlockLevel)
{
    // Offline, no challenge can start, so the introduction waits and the panel keeps its locked look.
    const Json config = Json::Object({{"weeklyChallenge.enabled", true}, {"weeklyChallenge.minimumLevel", 5}});
    // Calls the base Launch directly because the fixture's own takes no level or offline flag.
    // Level 104 is far past the minimum of 5, so the locked look can't come from the level.
    ChallengeTest::Launch(104, config, SATURDAY, true);
    game().Home();
    ASSERT_FALSE(WeeklyChallengeManager::instance().locked());
    ASSERT_TRUE(WeeklyChallengeManager::instance().shouldShowFTUE());
    ASSERT_TRUE(game().IsVisible("WeeklyChallengeLockedButton"));
    // The plain title, where a locked panel would say at which level it opens.
    EXPECT_EQ(game().TextOf("LockedText"), "Weekly Challenge");
}

TEST_F(ChallengesPlay, ChallengesThatAreOffNeverHoldUpTheHomeChain)
{
    // No enabled switch is given here. The minimum level of 1 is already met, so the level is not
    // what keeps the weekly challenge away.
    Launch(SATURDAY, Json::Object({{"weeklyChallenge.minimumLevel", 1}}));
    EXPECT_FALSE(WeeklyChallengeManager::entry().showedFTUE);
    WinALevel();
    game().Home();
    // The chain after a win must run through to the idle home screen, with no challenge started
    // and no button left behind.
    EXPECT_EQ(game().top(), "mainScreen");
    EXPECT_TRUE(WeeklyChallengeManager::entry().currentChallengeId.empty());
    EXPECT_FALSE(game().IsVisible("WeeklyChallengeButton"));
    EXPECT_FALSE(game().IsVisible("PearlChallengeButton"));
    EXPECT_FALSE(game().IsVisible("WarmUpChallengeButton"));
}

} // namespace
} // namespace rummage
