/*
 * Plays the star sale through the driver: stars won in levels climb a ladder of tiers, and a
 * promotion bought once unlocks the coins of the tiers reached. The tests start either from a
 * fresh player or from a saved event with a chosen number of stars, then move the clock around the
 * event's start and end. While the event runs, cards are claimed one by one; afterwards a reminder
 * pays a buyer or may lead a player who has not bought to a last offer. Wallet, saved progress and
 * reported events are compared before and after these steps.
 */
#include "app/windows/PopupManager.h"
#include "base/JSONUtils.h"
#include "engine/io/Files.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "platform/store/TestStore.h"
#include "profile/sales/ProfileStarSale.h"
#include "tests/scenarios/storesales/SaleScenario.h"
#include "tests/support/TempDir.h"

namespace rummage {
namespace {

using Status = StarSaleStatus;

/// The event of 2026-12-21 11:00 to 2026-12-28 11:00 UTC; the driver's first day lies in the week off before it.
const DateTime EVENT_START = DateTime(2026, 12, 21, 11, 0, 0);
// A little over a day into the event, so a player who starts here joins it while it is running.
const DateTime EVENT_DAY = DateTime(2026, 12, 22, 12, 0, 0);
/// The week after that event, and the event before the driver's first day.
const DateTime WEEK_OFF = DateTime(2026, 12, 29, 12, 0, 0);
/// The first player's ladder: 3, 6, 10 and 15 stars pay 100, 150, 200 and 300 coins.
constexpr int FIRST_TIERS_COINS = 100 + 150 + 200;

// Asked for on each call, as some tests restart the game or build several drivers.
StarSaleManager& Sale()
{
    return StarSaleManager::instance();
}

// Reads the live progress, so a check sees what the last step of the game has written.
ProfileStarSale& Saved()
{
    return Profile::instance().starSale();
}

/// The right side has room for its button, and no other offer's or event's popup takes its turn at home.
Json WithoutOtherSales()
{
    return Json::Object({{"flashSale.enabled", false}, {"removeAdsSale.enabled", false},
        {"customEndlessSale.enabled", false}, {"chainSale.enabled", false}, {"generalStoreSale.midweekEnabled", false},
        {"generalStoreSale.weekendEnabled", false}, {"starTournament.enabled", false}});
}

/// A player in the event that began at `start`, with `stars` won in it.
DriverOptions Player(int stars, bool bought = false, DateTime start = EVENT_START, DateTime now = EVENT_DAY)
{
    Json profile = PlayerAtLevel(30);
    // The end follows from the start, so a test can move the whole event by passing another start.
    // Equal current and previous stars mean there is no progress left to show, and the popup and
    // tutorial flags keep both from opening by themselves.
    profile.Set("starSale",
        Json::Object({{"startTime", JSONUtils::EncodeDate(start)},
            {"endTime", JSONUtils::EncodeDate(start.AddDays(StarSaleManager::EVENT_DURATION_DAYS))},
            {"engagementTier", "ftd"}, {"currentStars", stars}, {"previousStars", stars}, {"isEventRunning", true},
            {"hasPopupBeenForceShown", true}, {"tutorialShown", true}, {"boughtPromotion", bought}}));
    return {.profile = profile, .now = now, .config = WithoutOtherSales()};
}

// Needs the home screen with the sale's button. The extra second lets the popup settle before its
// cards or buttons are used.
void OpenPopup(Driver& game)
{
    TapWhenThere(game, "StarSaleButton");
    game.Until("starSalePopup");
    game.Wait(1);
}

/// Closes what the home screen opens before the reminder, until it opens.
void UntilReminder(Driver& game)
{
    game.Wait(2);
    // Stops as soon as the reminder shows, because another Back would close it. After eight other
    // windows the loop gives up, and the wait below decides whether the reminder came.
    for (int closed = 0; closed < 8 && !game.IsVisible("starSalePopup"); ++closed) {
        game.Back();
        game.Wait(2);
    }
    game.Until("starSalePopup");
}

/// Scrolls the ladder back to its first tier.
void ScrollToTheTop()
{
    // The popup must be open, since its object is used without a check. The first cards have to be
    // in view before a test can tap them, and the ladder may stand further down after opening.
    PopupManager::instance()
        .GetPopup("starSalePopup")
        ->object()
        .Find("CardsScroll")
        ->Get<ScrollView>()
        ->setOffset(Vec2(0));
}

// Taking the events also empties the list, so a second call returns just what was reported since
// the first. The order of the reports is kept.
std::vector<std::string> ChallengeActions(Driver& game)
{
    std::vector<std::string> actions;
    const Json events = game.TakeEvents();
    for (const Json& event : events.items()) {
        // Other challenges, such as the holiday one, report under the same name.
        if (event["name"] == "challenge" && event["params"]["challengeName"] == "starUnlock")
            actions.push_back(event["params"]["challengeAction"].asString());
    }
    return actions;
}

// A new player joins an event that began before the game did. The first win reaches one tier,
// which lights the button's icon; the second brings the ladder to at least its second tier and
// opens the popup, once for the event.
TEST(StarSale, WonStarsClimbTheLadderAndTheOfferOpensByItselfOnceAtItsTier)
{
    Driver game({.profile = PlayerAtLevel(30), .now = EVENT_DAY, .config = WithoutOtherSales()});
    game.Home();
    EXPECT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().startDateUtc(), EVENT_START) << "joins the event that runs";
    // Takes the start out of the events as well, which is why the first action read at the end of
    // the test is tier1.
    EXPECT_EQ(ChallengeActions(game), std::vector<std::string>{"started"});
    EXPECT_TRUE(game.IsVisible("StarSaleButton"));

    EXPECT_FALSE(OpensAfterAWin(game, "starSalePopup")) << "one tier is not yet enough for the offer";
    EXPECT_GT(Saved().currentStars, 0);
    EXPECT_TRUE(game.IsVisible("StarSaleButton/NotificationIcon")) << "a tier has become claimable";
    EXPECT_TRUE(OpensAfterAWin(game, "starSalePopup"));
    EXPECT_GE(Sale().GetCurrentTier(), 2);
    // Equal values are how the profile marks progress as shown.
    EXPECT_EQ(Saved().previousStars, Saved().currentStars) << "the popup has shown the progress";
    game.Home();
    EXPECT_FALSE(game.IsVisible("StarSaleButton/NotificationIcon")) << "the popup has shown the tiers";
    EXPECT_FALSE(OpensAfterAWin(game, "starSalePopup")) << "once an event";
    const std::vector<std::string> actions = ChallengeActions(game);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), "tier1");
}

// Ten stars reach the tiers at 3, 6 and 10 but not the one at 15, so three cards pay 100 + 150 +
// 200 = 450 coins and the fourth stays closed.
TEST(StarSale, ThePromotionUnlocksTheCardsAndEachTierPaysOnce)
{
    Driver game(Player(10));
    game.Home();
    OpenPopup(game);
    ScrollToTheTop();
    int coins = Coins();
    // Tapped before the purchase on purpose: the tier is reached, but without the promotion it
    // must not pay.
    game.Tap("StarSaleCard1");
    game.Wait(1);
    EXPECT_EQ(Coins(), coins) << "padlocked";

    Buy(game, "BuyButton");
    game.Wait(2);
    EXPECT_TRUE(Saved().boughtPromotion);
    EXPECT_EQ(LastTransaction(game)["saleName"], "starsOffer");
    for (const char* card : {"StarSaleCard1", "StarSaleCard2", "StarSaleCard3"}) {
        TapWhenThere(game, std::string(card) + "/ClaimButton");
        game.Wait(1);
    }
    coins += FIRST_TIERS_COINS;
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(game.IsVisible("StarSaleCard4/ClaimButton")) << "not reached";
    // A second tap on a claimed card must not pay again; the restart below checks the same from
    // the saved profile.
    game.Tap("StarSaleCard1");
    game.Wait(1);
    EXPECT_EQ(Coins(), coins);

    game.Restart();
    game.Home();
    OpenPopup(game);
    ScrollToTheTop();
    EXPECT_FALSE(game.IsVisible("StarSaleCard1/ClaimButton"));
    EXPECT_EQ(Coins(), coins);
}

// The promotion has to be recorded from the payment itself, since the popup in which it was bought
// is gone by the time the payment clears.
TEST(StarSale, APromotionWhosePaymentClearsAtTheNextStartIsRecordedThen)
{
    Driver game(Player(3));
    game.Home();
    OpenPopup(game);
    // Holds the confirmed payment back until the game starts again.
    TestStore::faults().defer = true;
    TapAndSettle(game, "BuyButton");
    TapAndSettle(game, "TestStoreSheet/BuyButton");
    EXPECT_FALSE(Saved().boughtPromotion);
    game.Restart();
    game.Home();
    EXPECT_TRUE(Saved().boughtPromotion);
}

// The clock stands a day after the event's end, in the week off. Unclaimed tiers keep the event in
// its extended state; closing the reminder pays them and ends it, so the next start has nothing
// left to pay or show.
TEST(StarSale, AfterTheEventABuyerIsPaidOnClosingItsReminder)
{
    Driver game(Player(10, true, EVENT_START, WEEK_OFF));
    UntilReminder(game);
    // Read once the reminder is open and before it is closed, because closing it is the step that
    // pays.
    const int coins = Coins();
    EXPECT_EQ(Sale().status(), Status::EXTENDED);
    game.Wait(2);
    game.Tap("ExitButton");
    game.Wait(2);
    EXPECT_EQ(Coins(), coins + FIRST_TIERS_COINS);
    EXPECT_EQ(Sale().status(), Status::NON_ACTIVE);
    game.Restart();
    game.Home();
    EXPECT_EQ(Coins(), coins + FIRST_TIERS_COINS);
    EXPECT_FALSE(game.IsVisible("starSalePopup"));
}

// The saved event lies a whole cycle back while a new one is already running. The old one has to
// be paid and ended first: starting the new event resets the stars and the promotion that the
// payment depends on.
TEST(StarSale, ARemindedEventOfAnEarlierCycleEndsAsItsRewardsArePaidAndTheNewOneStarts)
{
    const DateTime earlier = EVENT_START.AddDays(-StarSaleManager::EVENT_CYCLE_DAYS);
    Driver game(Player(10, true, earlier, EVENT_DAY));
    UntilReminder(game);
    EXPECT_TRUE(Sale().IsShowingPreviousEventRewards());
    const int coins = Coins();
    // Clears what was reported up to the reminder, leaving the end of the old event and the start
    // of the new one, in that order.
    game.TakeEvents();
    game.Tap("ExitButton");
    game.Wait(2);
    EXPECT_EQ(Coins(), coins + FIRST_TIERS_COINS);
    EXPECT_EQ(ChallengeActions(game), (std::vector<std::string>{"ended", "started"}));
    EXPECT_EQ(Sale().status(), Status::ACTIVE);
    EXPECT_EQ(Sale().startDateUtc(), EVENT_START);
    EXPECT_EQ(Saved().currentStars, 0);
    EXPECT_FALSE(Saved().boughtPromotion);
}

// Ten stars make three tiers, and the event ends quietly; fifteen make four, and closing the
// reminder leads to the last chance popup. It offers the coins of the four tiers, 450 + 300 = 750.
TEST(StarSale, ANonBuyerWithFourTiersIsOfferedTheLastChance)
{
    {
        // The inner block ends this driver before the next one is built.
        Driver game(Player(10, false, EVENT_START, WEEK_OFF));
        game.Home();
        EXPECT_EQ(Sale().status(), Status::NON_ACTIVE) << "three tiers are not enough";
        EXPECT_FALSE(Saved().isEventRunning);
    }
    Driver game(Player(15, false, EVENT_START, WEEK_OFF));
    UntilReminder(game);
    const int coins = Coins();
    game.Wait(2);
    game.Tap("ExitButton");
    game.Until("starSaleLastChancePopup");
    EXPECT_EQ(game.TextOf("CoinsAmountText"), std::to_string(FIRST_TIERS_COINS + 300));
    // The path names the popup, as the reminder has a BuyButton as well.
    BuyAndCloseThanks(game, "starSaleLastChancePopup/BuyButton");
    game.Wait(2);
    EXPECT_FALSE(game.IsVisible("starSalePopup"));
    EXPECT_EQ(Coins(), coins + FIRST_TIERS_COINS + 300);
    EXPECT_EQ(Sale().status(), Status::NON_ACTIVE);
}

// The two cases differ in what the ladder reached: with 0 stars there is nothing to unlock, so the
// finished popup has no buy button, while 10 stars leave three tiers to sell.
TEST(StarSale, AnEventThatEndsUnderThePopupShowsTheCoinsWonAndSellsOnlyWhatTheLadderReached)
{
    // The popup is opened 30 seconds before this moment, and skipping 40 seconds carries the clock
    // past it with the popup still open.
    const DateTime end = EVENT_START.AddDays(StarSaleManager::EVENT_DURATION_DAYS);
    for (const auto& [stars, sells] : {std::pair{0, false}, {10, true}}) {
        Driver game(Player(stars, false, EVENT_START, end.AddSeconds(-30)));
        game.Home();
        OpenPopup(game);
        ASSERT_TRUE(game.IsVisible("starSalePopup/IncompleteContainer/TimerText"));
        game.Skip(40);
        game.Wait(3);
        EXPECT_TRUE(game.IsVisible("starSalePopup/CompleteContainer/AmountText")) << stars << " stars";
        EXPECT_FALSE(game.IsVisible("starSalePopup/IncompleteContainer/TimerText")) << stars << " stars";
        EXPECT_EQ(game.IsVisible("starSalePopup/BuyButton"), sells) << stars << " stars";
        // The finished popup shows the total won in place of the ladder's cards.
        EXPECT_FALSE(game.IsVisible("StarSaleCard1")) << stars << " stars";
    }
}

// The data holds a ladder for low alone, while the player's tier is ftd. Without a ladder a win
// adds no stars, and the popup must still open, just without cards.
TEST(StarSale, ALadderMissingFromTheDataCountsNothing)
{
    const TempDir overlay;
    Files::WriteAt(overlay.path() / "features/sales/offers/JSON/StarSale.json",
        R"({"engagement": {"low": {"discount": 10, "storeProductID": "starSalePromotion2", "tiersTarget": [2],
            "tiersRewards": ["starSale_low1"], "biEvents": ["starSaleTier1"]}}})");
    // The event is already saved as running, so the missing ladder is met in the middle of an
    // event and not at its start.
    DriverOptions options = Player(0);
    options.dataOverlay = overlay.path();
    Driver game(options);
    game.Home();
    game.Play();
    game.Win();
    game.Home();
    EXPECT_EQ(Saved().currentStars, 0) << "the first player's ladder is missing";
    EXPECT_EQ(Sale().GetCurrentTier(), 0);
    OpenPopup(game);
    EXPECT_FALSE(game.IsVisible("StarSaleCard1"));
}

} // namespace
} // namespace rummage
