/*
 * Plays the season pass and the level pass through the driver, from unlocking to the last chance,
 * and checks that rewards and purchases are paid once. The fixture's helpers bring the game to a
 * known point: one set launches and unlocks a pass, another taps through whatever is on top until
 * a screen or popup shows, and a third carries a purchase through the test store's sheet. The
 * tests then act by taps or straight on the managers, and read the outcome from managers, profile,
 * events or save. A restart before the closing checks shows that the outcome was saved and is not
 * paid again.
 */
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "economy/rewards/RewardRow.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"
#include "tests/driver/EndedEvents.h"
#include "tests/scenarios/challenges/ChallengeTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace rummage {
namespace {

// Both managers are fetched anew at each call, so no test holds a reference to one across a
// Restart.
class PassesPlay : public ChallengeTest {
protected:
    static SeasonPassManager& season() { return SeasonPassManager::instance(); }
    static LevelPassManager& levelPass() { return LevelPassManager::instance(); }

    /// Taps until the screen of that id is on top, answering what the chain opens on the way.
    void OpenScreen(std::string_view button, std::string_view screen)
    {
        // The condition acts as well as checks: each pass makes at most one tap and returns false,
        // so the next pass looks again at what that tap brought to the top.
        game().WaitFor(screen, [&] {
            const std::string top = game().top();
            if (top == screen)
                return true;
            // This has to come before the general branches below, so that the popup is declined
            // even if it also has a ContinueButton or CloseButton.
            if (top == "seasonStartPopup")
                game().Tap("DeclineButton");
            else if (top == "mainScreen" && game().CanTap(button))
                game().Tap(button);
            else if (top == "mainScreen")
                game().TapAt(Display::CanvasToPixel(Vec2(0)));
            else if (top != "mainScreen" && game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            else if (top != "mainScreen" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            return false;
        });
        // A first visit sweeps the track, explains it and offers the premium pass.
        game().Wait(4.5f);
        // The first visit ends on the main screen, not on the pass: the walk runs into the sale,
        // which is declined, and ExitButton leaves. A caller that needs the pass screen itself
        // must have had that visit already, which is why EnterSeason makes it.
        if (screen == "seasonPassScreen" && !Profile::instance().seasonPass().showedTutorial) {
            WalkSeasonTutorial();
            game().Until("seasonPassSalePopup");
            game().Tap("DeclineButton");
            game().Wait(1);
            game().Tap("ExitButton");
            game().Until("mainScreen");
        } else if (game().CanTap("SkipButton")) {
            game().Tap("SkipButton");
        }
        game().Wait(1);
    }

    /// The season's first visit points at the first free reward, the missions and the premium perks, a tap each.
    void WalkSeasonTutorial()
    {
        // The order here is the order in which the walk shows them, as the loop below expects step
        // after step.
        const std::vector<std::string> steps
            = {"RewardCard1/FreeRewardContainer/TutorialFreeReward", "TutorialMissions/TutorialMissionsTooltip",
                "RewardCard1/PremiumRewardContainer/TutorialFirstRewardTooltip"};
        for (const std::string& step : steps) {
            // Exactly one tooltip may show at a time. At the second step, for instance, the
            // missions tooltip must be visible while the free reward before it and the premium one
            // after it are both hidden.
            for (const std::string& other : steps)
                EXPECT_EQ(game().IsVisible(other), other == step) << other << " at the step of " << step;
            // A tap anywhere goes on, and presses no button of the screen.
            game().Tap("ExitButton");
            game().Wait(0.5f);
            // ExitButton normally leads to the main screen, so being there now would mean that the
            // tap had reached the button instead of only moving the walk on.
            EXPECT_NE(game().top(), "mainScreen");
        }
        EXPECT_EQ(game().top(), "seasonPassSalePopup") << "the walk ends with the premium offer";
        EXPECT_TRUE(Profile::instance().seasonPass().showedTutorial);
        EXPECT_FALSE(game().IsVisible("SeasonPassTutorialOverlay")) << "the walk stands in for the shared explanation";
    }

    /// Enters the season at its first day, by the win that unlocks it; the home panel then leads to its screen.
    void EnterSeason()
    {
        // Starting at level 19 with a minimum of 20, a single win reaches the minimum, so the
        // season begins during the test and on its first day.
        Launch(19, Json::Object({{"seasonPass.enabled", true}, {"seasonPass.minimumLevel", 20}}));
        game().Home();
        WinALevel();
        game().WaitFor("the season", [&] { return season().isPassActive(); });
        ASSERT_FALSE(Profile::instance().seasonPass().showedTutorial);
        // This visit uses up the tutorial and its offer, so later calls to OpenScreen end on the
        // pass screen.
        OpenScreen("SeasonPassButton", "seasonPassScreen");
        game().Home();
    }

    /// Opens the game on a Thursday and waits for Friday's level pass.
    void EnterLevelPass(Json config)
    {
        // Set after the caller's values, so these two hold whatever the caller passed. The season
        // stays off to keep its popups out of the level pass tests.
        config.Set("levelPass.enabled", true).Set("seasonPass.enabled", false);
        Launch(20, config, DateTime(2026, 12, 17, 12));
        game().Home();
        game().Skip(24 * HOUR);
        game().Home();
        // The launch is at noon on Thursday, so the skip lands at noon on Friday. The later skips
        // towards Monday count from here.
        game().WaitFor("the pass", [&] { return levelPass().status() == LevelPassStatus::ACTIVE; });
    }

    /// Taps away what the home panel shows until `popup` is on top.
    void UntilPopup(std::string_view popup)
    {
        // The wanted popup is tested for before anything is tapped; otherwise the CloseButton
        // branch could close the very popup being waited for.
        game().WaitFor(popup, [&] {
            const std::string top = game().top();
            if (top == popup)
                return true;
            if (game().CanTap("SkipButton"))
                game().Tap("SkipButton");
            else if (top == "seasonStartPopup")
                game().Tap("DeclineButton");
            else if (top == "mainScreen")
                game().TapAt(Display::CanvasToPixel(Vec2(0)));
            else if (game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            return false;
        });
    }

    // Pays from an offer that is already on top, accepts the feedback and returns once `popup` has
    // left the top.
    void BuyFromOffer(std::string_view popup)
    {
        TapWhenThere("Frame/BuyButton");
        // The sheet comes up some time after the tap, so its button is pressed from inside the
        // wait. ConfirmButton becoming tappable is the sign that the purchase has been answered.
        game().WaitFor("the purchase", [&] {
            if (game().CanTap("TestStoreSheet/BuyButton"))
                game().Tap("TestStoreSheet/BuyButton");
            return game().CanTap("ConfirmButton");
        });
        game().Tap("ConfirmButton");
        // Only the offer's absence is awaited, because what lies beneath it depends on where it
        // was opened: the pass screen for Buy, the home screen for a last chance.
        game().WaitFor("the offer to close", [&] { return game().top() != popup; });
    }

    /// What the player holds, as the save has it.
    Json Wallet()
    {
        // Read from the save and not from memory. Without lastLogin, two dumps taken in different
        // runs can be compared as text, and a difference means that something else about the
        // player changed.
        Json player = game().SavedProfile()["player"];
        player.Remove("lastLogin");
        return player;
    }

    /// Turns the pages of the carousel under `window` until that page shows, and buys it.
    void PayFor(const Object& window, std::string_view page)
    {
        const std::string buyButton = fmt::format("{}/SaleBuyButton", page);
        // The page must exist in the window even while it is out of view, since its grandparent,
        // the carousel's view, gives the point where the drag starts. Each failed pass drags 390
        // pixels to the left and lets the carousel settle for a second before looking again.
        game().WaitFor(buyButton, [&] {
            const Object& view = *window.Find(page)->parent()->parent();
            const Vec2 pixel = Display::CanvasToPixel(view.Get<RectTransform>()->worldRect().center());
            if (!game().CanTap(buyButton))
                game().Drag(pixel, pixel - Vec2(390, 0));
            game().Wait(1);
            return game().CanTap(buyButton);
        });
        game().Tap(buyButton);
        game().WaitFor("the purchase", [&] {
            if (game().CanTap("TestStoreSheet/BuyButton"))
                game().Tap("TestStoreSheet/BuyButton");
            return !game().IsVisible("TestStoreSheet");
        });
        game().Wait(2);
    }

    // Needs the pass screen open, as ActivateButton is pressed there to bring up the offer.
    void Buy(std::string_view popup)
    {
        TapWhenThere("ActivateButton");
        game().Until(popup);
        BuyFromOffer(popup);
    }
};

TEST_F(PassesPlay, ASeasonIsClimbedClaimedSideBySideAndBoughtWithNothingPaidTwice)
{
    EnterSeason();

    // These tokens bring the season to tier index 2, so tiers 0 and 1 can be claimed. Cards count
    // from one and the manager from zero: RewardCard2 is tier 1.
    season().AddTokens(25);
    OpenScreen("SeasonPassButton", "seasonPassScreen");
    game().WaitFor("the progress", [&] { return !season().isProgressChanged; });
    EXPECT_EQ(season().CurrentTierIndex(), 2);

    const int coins = player().coins;
    TapWhenThere("RewardCard1/FreeRewardContainer/ClaimButton");
    EXPECT_TRUE(season().IsFreeClaimed(0));
    const int afterClaim = player().coins;
    EXPECT_GT(afterClaim, coins);
    EXPECT_FALSE(game().CanTap("RewardCard1/FreeRewardContainer/ClaimButton"));
    EXPECT_FALSE(game().CanTap("RewardCard2/PremiumRewardContainer/ClaimButton")) << "locked without premium";
    game().Tap("RewardCard2/PremiumRewardContainer/LockedIcon");
    game().Wait(0.3f);
    EXPECT_TRUE(game().IsVisible("RewardCard2/PremiumRewardContainer/ActivateTooltip"))
        << "the lock says how to open it";
    game().Restart();
    game().Home();
    // Equality covers both mistakes at once: a claim lost in the restart would leave fewer coins,
    // and one paid again would leave more.
    EXPECT_EQ(player().coins, afterClaim);
    EXPECT_TRUE(season().IsFreeClaimed(0));

    OpenScreen("SeasonPassButton", "seasonPassScreen");
    Buy("seasonPassSalePopup");
    EXPECT_TRUE(season().HasPremiumPass());
    game().WaitFor(
        "the premium claim", [&] { return game().CanTap("RewardCard2/PremiumRewardContainer/ClaimButton"); });
    EXPECT_FALSE(game().IsVisible("RewardCard2/PremiumRewardContainer/LockedIcon"));
    // The offer's closing drew every card again, and still one press pays once.
    game().TakeEvents();
    // The events so far have just been taken, so the rewardReceived events counted below come from
    // this press alone.
    game().Tap("RewardCard2/PremiumRewardContainer/ClaimButton");
    game().Wait(1);
    const Json events = game().TakeEvents();
    const auto grants = std::ranges::count_if(
        events.items(), [](const Json& event) { return event["name"].asString() == "rewardReceived"; });
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(season().IsPremiumClaimed(1));
    EXPECT_FALSE(season().IsFreeClaimed(1)) << "one side only";
    EXPECT_TRUE(season().IsPremiumClaimed(0)) << "the first tier's perks come with the pass";
    // Tier 0 came with the purchase and tier 1 was just pressed. The season stands at index 2, so
    // no finished tier has a premium side left.
    EXPECT_FALSE(season().HasPremiumRewardsPending());
    game().Restart();
    game().Home();
    EXPECT_TRUE(season().HasPremiumPass());
    EXPECT_TRUE(season().IsPremiumClaimed(1));
    EXPECT_TRUE(season().IsPremiumClaimed(0));
}

TEST_F(PassesPlay, ThePremiumSeasonPassIsSoldFromTheStoresCarousel)
{
    EnterSeason();
    Profile::instance().seasonPass().showedTutorial = true;
    game().Home();
    TapWhenThere("ShopButton");
    // The store's carousel lies under the main screen, so the search starts from there; the loss
    // popup's test passes that popup's own object instead.
    PayFor(MainScreen::instance().object(), "SeasonPassBundle");
    EXPECT_TRUE(season().HasPremiumPass());
    game().Restart();
    game().Home();
    EXPECT_TRUE(season().HasPremiumPass());
    EXPECT_FALSE(game().CanTap("SeasonPassBundle/SaleBuyButton"));
}

TEST_F(PassesPlay, ThePremiumLevelPassIsSoldFromALossPopupsCarousel)
{
    EnterLevelPass(Json::Object({{"game.isFreeOOTandOOSEnabled", false}}));
    game().Play();
    game().FillTray();
    game().Until("collectorFull");
    // The popup is looked up only after it is known to be on top, since the result is dereferenced
    // at once.
    PayFor(PopupManager::instance().GetPopup("collectorFull")->object(), "LevelPassBundle");
    EXPECT_TRUE(levelPass().HasPremiumPass());
    game().Restart();
    game().Home();
    EXPECT_TRUE(levelPass().HasPremiumPass());
}

TEST_F(PassesPlay, ASeasonsEndPaysWhatWasLeftOnceAndItsLastChanceSellsThePremiumRewards)
{
    EnterSeason();
    season().AddTokens(65);
    // Index 4 means that tiers 0 to 3 are finished. None of them is claimed by hand, so the
    // season's end has all four to pay.
    ASSERT_EQ(season().CurrentTierIndex(), 4);
    const int coins = player().coins;

    // Two hours past the season's end, within its last chance. The season's screen, left open, leads home by itself,
    // where the end plays out.
    OpenScreen("SeasonPassButton", "seasonPassScreen");
    // 27.5 days are 660 hours, and with the two extra the clock moves 662 hours in one step while
    // the pass screen is still open.
    game().Skip(27.5 * 24 * HOUR + 2 * HOUR);
    game().WaitFor("the way home", [&] { return game().top() != "seasonPassScreen"; });
    UntilPopup("seasonPassSaleLastChancePopup");
    EXPECT_GT(player().coins, coins) << "the free rewards of the four tiers";
    EXPECT_FALSE(season().lastChanceRewards().empty());
    const int afterEnd = player().coins;
    // Taken after the end has paid the free rewards, so the difference from the wallet after
    // buying is due to the purchase. The whole wallet is compared because premium rewards need not
    // be coins.
    const Json before = Wallet();
    BuyFromOffer("seasonPassSaleLastChancePopup");
    EXPECT_TRUE(season().lastChanceRewards().empty());
    const Json bought = Wallet();
    EXPECT_NE(bought.Dump(), before.Dump()) << "the premium rewards are the purchase's";

    game().Restart();
    game().Home();
    EXPECT_EQ(Wallet().Dump(), bought.Dump());
    EXPECT_GE(player().coins, afterEnd);
    EXPECT_FALSE(season().IsLastChanceActive());
}

TEST_F(PassesPlay, AnEndedLevelPassPaysItsFreeRewardsAndSellsItsPremiumOnesOnce)
{
    EnterLevelPass(Json::Object());
    // One tier's worth of wins finishes tier 0 and no more. Nothing is claimed, so its premium
    // side is left for the last chance.
    for (int win = 0; win < LevelPassManager::LEVELS_PER_TIER; ++win) {
        WinALevel();
        game().Home();
    }
    ASSERT_FALSE(levelPass().GetLastChanceRewards().empty());

    // The window ends on Monday at 11:00, a little less than three days on; the last chance lasts an hour.
    game().Skip(3 * 24 * HOUR - 0.5 * HOUR);
    // Noon on Friday plus 71.5 hours is 11:30 on Monday, half an hour into the last chance. The
    // wins played since Friday noon push this later, so together they must take less than the
    // remaining half hour.
    UntilPopup("levelPassSaleLastChancePopup");
    EXPECT_TRUE(levelPass().IsFreeClaimed(0)) << "the free rewards came first";
    const Json before = Wallet();
    BuyFromOffer("levelPassSaleLastChancePopup");
    const Json bought = Wallet();
    EXPECT_NE(bought.Dump(), before.Dump()) << "the premium rewards are the purchase's";

    game().Restart();
    game().Home();
    EXPECT_EQ(Wallet().Dump(), bought.Dump());
    EXPECT_NE(levelPass().status(), LevelPassStatus::LAST_CHANCE);
}

TEST_F(PassesPlay, ALastChanceThatEndsUnderTheStoresSheetWaitsForItsAnswerAndThenCloses)
{
    EnterLevelPass(Json::Object());
    for (int win = 0; win < LevelPassManager::LEVELS_PER_TIER; ++win) {
        WinALevel();
        game().Home();
    }
    game().Skip(3 * 24 * HOUR - 0.5 * HOUR);
    UntilPopup("levelPassSaleLastChancePopup");
    TapWhenThere("Frame/BuyButton");
    game().WaitFor("the store's sheet", [&] { return game().CanTap("TestStoreSheet/CloseButton"); });

    // The sheet stands in front of the offer, which keeps the purchase's answer in hand until the player gives one.
    game().Skip(2 * HOUR);
    // The clock now stands well beyond the last chance's hour. Eight more seconds give the offer
    // time to close, so finding it still on top shows that it is being held.
    game().Wait(8);
    EXPECT_EQ(game().top(), "levelPassSaleLastChancePopup");
    EXPECT_THAT(CountdownsOnEndedEvents(game()), testing::IsEmpty());
    // Closing the sheet counts as a failed purchase. Once that is confirmed, the offer has its
    // answer and goes without another tap.
    game().Tap("TestStoreSheet/CloseButton");
    game().Until("purchaseFailed");
    game().Tap("ConfirmButton");
    game().WaitFor("the ended offer to close", [&] { return game().top() != "levelPassSaleLastChancePopup"; });
    EXPECT_NE(game().top(), "purchaseFailed");
    EXPECT_FALSE(levelPass().HasPremiumPass());
}

TEST_F(PassesPlay, AnOwnerOpensTheSecretChestsBeyondTheLastTierOnceEach)
{
    EnterSeason();
    // Fills every tier first, so that the tokens added after the purchase count towards the secret
    // chests alone.
    season().AddTokens(season().TotalTokensInPass());
    season().UpdateLastProgressShown();
    OpenScreen("SeasonPassButton", "seasonPassScreen");
    Buy("seasonPassSalePopup");
    season().AddTokens(2 * season().SecretBonusTokens());
    season().UpdateLastProgressShown();
    ASSERT_EQ(season().GetUnclaimedSecretBonusesCount(), 2);
    game().Restart();
    OpenScreen("SeasonPassButton", "seasonPassScreen");

    const int number = Profile::instance().seasonPass().currentSecretBonusNumber;
    // Two chests are finished and unclaimed, so the one being earned is the third. The grant below
    // carries this number, although it pays for the first two.
    ASSERT_EQ(number, 3);
    game().TakeEvents();
    TapWhenThere("EndRewardCard/ActiveContainer/ClaimButton");
    game().WaitFor("the chests", [&] {
        if (game().CanTap("RewardOverlayContainer"))
            game().Tap("RewardOverlayContainer");
        else
            game().TapAt(Display::CanvasToPixel(Vec2(0)));
        return season().GetUnclaimedSecretBonusesCount() == 0;
    });
    // Both chests in one grant, named by the chest being earned.
    std::vector<std::string> actions;
    const Json events = game().TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"].asString() == "rewardReceived" && event["params"]["rewardSource"].asString() == "seasonPass")
            actions.push_back(event["params"]["challengeAction"].asString());
    }
    // A single entry proves the single grant: chests paid one by one would have left two.
    EXPECT_THAT(actions, testing::ElementsAre("SecretBonus3"));
    game().Restart();
    game().Home();
    EXPECT_EQ(season().GetUnclaimedSecretBonusesCount(), 0);
    EXPECT_FALSE(season().CanClaimCurrentSecretBonus());
}

TEST_F(PassesPlay, TheLevelPassOpensOnFridayFillsATierFromWinsAndClaimsItAllOnce)
{
    EnterLevelPass(Json::Object());
    for (int win = 0; win < LevelPassManager::LEVELS_PER_TIER; ++win) {
        WinALevel();
        game().Home();
    }
    EXPECT_EQ(levelPass().CurrentTierIndex(), 1);
    OpenScreen("LevelPassButton", "levelPassScreen");
    game().WaitFor("the progress", [&] { return !levelPass().isProgressChanged; });
    ASSERT_TRUE(levelPass().hasRewardsPending());

    const int coins = player().coins;
    TapWhenThere("ClaimAllButton");
    game().WaitFor("the claim", [&] { return levelPass().IsFreeClaimed(0); });
    // The rewards float off their card, as a claim of that side alone would show them, and no overlay stops play.
    EXPECT_TRUE(game().IsVisible("RewardCard1/FreeRewardContainer/RewardFeedbackContainer/RewardReceiveFeedback"));
    EXPECT_EQ(game().top(), "levelPassScreen");
    EXPECT_FALSE(game().CanTap("ClaimAllButton"));
    EXPECT_FALSE(levelPass().hasRewardsPending());
    const int after = player().coins;
    game().Restart();
    game().Home();
    EXPECT_TRUE(levelPass().IsFreeClaimed(0));
    EXPECT_EQ(player().coins, after);
    // The tier's free reward need not be coins, so an unchanged count is allowed here.
    EXPECT_GE(after, coins);
}

TEST_F(PassesPlay, ALevelPassCardListsItsChestsAndExplainsItsLockByTaps)
{
    EnterLevelPass(Json::Object());
    for (int win = 0; win < LevelPassManager::LEVELS_PER_TIER; ++win) {
        WinALevel();
        game().Home();
    }
    OpenScreen("LevelPassButton", "levelPassScreen");
    game().WaitFor("the progress", [&] { return !levelPass().isProgressChanged; });
    // The short wait lets a tooltip finish opening or closing before its visibility is checked.
    const auto tap = [&](std::string_view path) {
        game().Tap(path);
        game().Wait(0.3f);
    };

    // The first tier has a free side: both sides are chests, and each lists its own rewards.
    const std::string premiumChest = "RewardCard1/PremiumRewardContainer/ChestContainer/TooltipRewards";
    tap("RewardCard1/PremiumRewardContainer");
    ASSERT_TRUE(game().IsVisible(premiumChest));
    const Object& screen = ScreenManager::instance().GetCurrentScreen()->object();
    EXPECT_EQ(Ref(screen.Find(premiumChest + "/Bubble/Rewards"))->Get<RewardRow>()->elements().size(),
        levelPass().PremiumRewards(0).size());
    // The bar and tracker time their motions by the screen's own names of them.
    EXPECT_GT(
        Ref(screen.Find("ProgressionContainer "))->Get<Animator>()->LengthOf("LevelPassScreenProgressBarFeedback"), 0);
    for (const std::string_view motion :
        {"LevelPassScreenProgressionTrackerOut", "LevelPassScreenProgressionTrackerIn"})
        EXPECT_GT(Ref(screen.Find("ProgressionTrackerContainer"))->Get<Animator>()->LengthOf(motion), 0) << motion;
    EXPECT_FALSE(game().IsVisible("RewardCard1/PremiumRewardContainer/ActivateTooltip"));
    tap("RewardCard1/FreeRewardContainer");
    EXPECT_TRUE(game().IsVisible("RewardCard1/FreeRewardContainer/ChestContainer/TooltipRewards"));

    // The second has none: it shows its reward, and its lock says how to open it, closing the other card's chest.
    EXPECT_TRUE(game().IsVisible("RewardCard2/PremiumRewardContainer/RewardElement"));
    tap("RewardCard2/PremiumRewardContainer/LockIcon");
    EXPECT_TRUE(game().IsVisible("RewardCard2/PremiumRewardContainer/ActivateTooltip"));
    EXPECT_FALSE(game().IsVisible(premiumChest)) << "one card's tooltip at a time";

    // An owner's tier still under way is only waited for.
    Buy("levelPassSalePopup");
    ASSERT_TRUE(levelPass().HasPremiumPass());
    game().Wait(4);
    // One tier of wins leaves tier 1, the second card, unfinished. With the pass owned there is no
    // lock to explain, so the tap must bring up no tooltip.
    tap("RewardCard2/PremiumRewardContainer");
    EXPECT_FALSE(game().IsVisible("RewardCard2/PremiumRewardContainer/ActivateTooltip"));
    EXPECT_FALSE(game().IsVisible("RewardCard2/PremiumRewardContainer/LockIcon"));
}

} // namespace
} // namespace rummage
